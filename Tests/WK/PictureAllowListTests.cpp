/*
 * Checks the list that hands out short URLs for picture files and later opens the file behind a
 * URL. The fixture lays out a folder of pictures and a folder of secrets; the tests get URLs from
 * Allow or Replace and pass them to Open, which answers with a status, a type, a size and a
 * descriptor. Several tests change the file system between the two steps, because a file that was
 * fine when allowed may be something else when it is opened. A refusal shows as an empty URL from
 * the first step or as status 404 from the second.
 */
#include "WK/PictureAllowList.hpp"

#include "Support/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void WriteFile (const std::filesystem::path& file, const std::string& bytes)
{
	// The temporary stream is closed at the end of this statement, so the bytes are written out
	// before the caller goes on. An existing file is overwritten.
	std::ofstream (file, std::ios::binary) << bytes;
}

// The bytes the answer's descriptor gives, closing it.
std::string ReadAll (WK::PictureAllowList::Answer& answer)
{
	std::string bytes;
	char buffer[256];
	// Both the end of the file (0) and a read error (-1) end the loop, and content longer than the
	// buffer is gathered in pieces.
	for (ssize_t got = 0; (got = ::read (answer.descriptor, buffer, sizeof (buffer))) > 0;)
		bytes.append (buffer, static_cast<std::size_t> (got));
	::close (answer.descriptor);
	// The tests take -1 as "no descriptor", so a closed one cannot be mistaken for an open one.
	answer.descriptor = -1;
	return bytes;
}

class WKPictureAllowList : public testing::Test {
protected:
	void SetUp () override
	{
		std::filesystem::create_directories (pictures);
		std::filesystem::create_directories (secrets);
		WriteFile (pictures / "plan.png", "PNG bytes");
		WriteFile (pictures / "view.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
		// It has the same name as the allowed picture, so a swapped folder still leads to an
		// existing file and a 404 cannot come from a missing one.
		WriteFile (secrets / "plan.png", "secret");
		WriteFile (secrets / "key.txt", "secret");
	}

	// The two paths below are initialised from this member, so it has to be declared before them.
	Testing::TemporaryFolder folder {"pictures"};
	std::filesystem::path pictures = folder.Path () / "pictures";
	std::filesystem::path secrets = folder.Path () / "secrets";
	WK::PictureAllowList list;
};

TEST_F (WKPictureAllowList, AnAllowedPictureIsServedWithItsTypeUnderAShortUrl)
{
	KR::UniString png = list.Allow (pictures / "plan.png");
	KR::UniString svg = list.Allow (pictures / "view.svg");
	EXPECT_TRUE (png.BeginsWith (std::string (WK::PictureScheme) + ":")) << png;
	EXPECT_LT (png.GetByteLength (), 40u);
	EXPECT_NE (png, svg);
	// The extra "." makes the path compare unequal as text, although it names the same file.
	EXPECT_EQ (list.Allow (pictures / "." / "plan.png"), png) << "the same file keeps its URL";

	WK::PictureAllowList::Answer answer = list.Open (png.ToUtf8 ());
	// Fatal, because the reads below need an open descriptor.
	ASSERT_EQ (answer.status, 200);
	EXPECT_EQ (answer.mimeType, "image/png");
	EXPECT_EQ (answer.size, 9u);
	EXPECT_EQ (ReadAll (answer), "PNG bytes");
	answer = list.Open (svg.ToUtf8 ());
	EXPECT_EQ (answer.mimeType, "image/svg+xml");
	// Called only to close the descriptor.
	ReadAll (answer);
}

TEST_F (WKPictureAllowList, OnlyExistingPlainPicturesGetOnTheList)
{
	std::filesystem::create_symlink (secrets / "plan.png", pictures / "link.png");
	std::filesystem::create_directories (pictures / "folder.png");
	// The rows fail for different reasons: no such file, no picture extension, a symbolic link, a
	// folder named like a picture, and an empty path.
	const std::filesystem::path refused[] = {
		pictures / "missing.png", secrets / "key.txt", pictures / "link.png", pictures / "folder.png", {},
	};
	for (const std::filesystem::path& file : refused)
		EXPECT_TRUE (list.Allow (file).IsEmpty ()) << file;
	EXPECT_EQ (list.GetSize (), 0u);
}

TEST_F (WKPictureAllowList, UrlsNotOnTheListAre404)
{
	std::string allowed = list.Allow (pictures / "plan.png").ToUtf8 ();
	// One picture is allowed, so near misses of its real URL can be tried too: text added at the
	// end must not be cut off or resolved into a match.
	const std::string urls[] = {
		"",
		std::string (WK::PictureScheme) + "://local/999",
		std::string (WK::PictureScheme) + "://local/",
		std::string (WK::PictureScheme) + "://local/-1",
		allowed + "/../2",
		allowed + "x",
		"file://" + (pictures / "plan.png").string (),
	};
	for (const std::string& url : urls) {
		WK::PictureAllowList::Answer answer = list.Open (url);
		EXPECT_EQ (answer.status, 404) << url;
		EXPECT_EQ (answer.descriptor, -1) << url;
	}
}

TEST_F (WKPictureAllowList, WhatTakesTheAllowedFilesPlaceLaterIsNotServed)
{
	struct Case {
		const char* name;
		// A plain function pointer takes only lambdas without captures, so the folders come in as
		// parameters.
		void (*replace) (const std::filesystem::path& pictures, const std::filesystem::path& secrets);
	};
	const Case cases[] = {
		{"a link to another file",
		 [] (const std::filesystem::path& pictures, const std::filesystem::path& secrets) {
			 // The old file must go first, since creating a link fails where a name already
			 // exists.
			 std::filesystem::remove (pictures / "plan.png");
			 std::filesystem::create_symlink (secrets / "plan.png", pictures / "plan.png");
		 }},
		{"a link in place of its folder",
		 [] (const std::filesystem::path& pictures, const std::filesystem::path& secrets) {
			 // Here the last part of the path is an ordinary file, and only the folder above it is
			 // a link. A check of the last part alone would miss it.
			 std::filesystem::rename (pictures, pictures.string () + "-old");
			 std::filesystem::create_directory_symlink (secrets, pictures);
		 }},
		{"a pipe, which must not block",
		 [] (const std::filesystem::path& pictures, const std::filesystem::path&) {
			 std::filesystem::remove (pictures / "plan.png");
			 // Opening a pipe for reading normally waits for a writer, so a plain open would hang
			 // the test instead of failing it.
			 ASSERT_EQ (::mkfifo ((pictures / "plan.png").c_str (), 0600), 0);
		 }},
		{"a hard link to a private file",
		 [] (const std::filesystem::path& pictures, const std::filesystem::path& secrets) {
			 std::filesystem::remove (pictures / "plan.png");
			 // A hard link is an ordinary file and not a link to follow; only its identity or its
			 // link count tells it apart.
			 std::filesystem::create_hard_link (secrets / "plan.png", pictures / "plan.png");
		 }},
		{"nothing", [] (const std::filesystem::path& pictures,
						const std::filesystem::path&) { std::filesystem::remove (pictures / "plan.png"); }},
	};
	for (const Case& replacement : cases) {
		SCOPED_TRACE (replacement.name);
		// The replacements move or delete files, so each case gets a folder of its own; the list
		// and the secrets folder are shared.
		Testing::TemporaryFolder scratch {"replaced"};
		std::filesystem::path ownPictures = scratch.Path () / "pictures";
		std::filesystem::create_directories (ownPictures);
		WriteFile (ownPictures / "plan.png", "PNG bytes");
		std::string url = list.Allow (ownPictures / "plan.png").ToUtf8 ();
		// Without a URL, the 404 below would say nothing about the replacement.
		ASSERT_FALSE (url.empty ());
		replacement.replace (ownPictures, secrets);
		WK::PictureAllowList::Answer answer = list.Open (url);
		EXPECT_EQ (answer.status, 404);
		EXPECT_EQ (answer.descriptor, -1);
	}
}

// A name in the project's folder for a file that has another name elsewhere may be a private
// file linked in before the list was made.
TEST_F (WKPictureAllowList, APictureWithASecondNameIsNotServed)
{
	std::filesystem::create_hard_link (secrets / "plan.png", pictures / "linked.png");
	// It does not matter here whether Allow or Open refuses: an empty URL is answered with 404
	// too.
	std::string url = list.Allow (pictures / "linked.png").ToUtf8 ();
	EXPECT_EQ (list.Open (url).status, 404);
	// The control case: this file has one name only and is still served.
	EXPECT_EQ (list.Open (list.Allow (pictures / "plan.png").ToUtf8 ()).status, 200);
}

TEST_F (WKPictureAllowList, ReplacingTheListKeepsTheUrlsOfKeptFilesAndDropsTheOthers)
{
	std::vector<KR::UniString> first = list.Replace ({pictures / "plan.png", pictures / "view.svg"});
	ASSERT_EQ (first.size (), 2u);
	// The missing file comes first on purpose. The result keeps one entry per given path, in
	// order, so the kept picture's URL must be at index 1 and not move up to 0.
	std::vector<KR::UniString> second = list.Replace ({pictures / "missing.png", pictures / "plan.png"});
	ASSERT_EQ (second.size (), 2u);
	EXPECT_TRUE (second[0].IsEmpty ());
	EXPECT_EQ (second[1], first[0]);
	EXPECT_EQ (list.GetSize (), 1u);
	EXPECT_EQ (list.Open (first[1].ToUtf8 ()).status, 404) << "a picture that left the list";

	// A URL that left the list never comes back for another file.
	std::vector<KR::UniString> third = list.Replace ({pictures / "view.svg"});
	// Even the same picture gets a new URL once it has been off the list.
	EXPECT_NE (third[0], first[1]);
	list.Clear ();
	EXPECT_EQ (list.Open (first[0].ToUtf8 ()).status, 404);
}

TEST (WKPictureMimeType, FollowsTheFileNameExtension)
{
	// Letter case does not matter, other extensions give an empty type, and a bare "png" is a name
	// without an extension.
	const std::pair<const char*, const char*> cases[] = {
		{"a.png", "image/png"},
		{"a.PNG", "image/png"},
		{"a.jpg", "image/jpeg"},
		{"a.JPEG", "image/jpeg"},
		{"a.svg", "image/svg+xml"},
		{"a.gif", "image/gif"},
		{"a.webp", "image/webp"},
		{"a.html", ""},
		{"a.svgz", ""},
		{"png", ""},
	};
	for (const auto& [file, type] : cases)
		EXPECT_EQ (WK::PictureAllowList::PictureMimeType (file), type) << file;
}

}
