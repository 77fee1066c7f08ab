/*
 * Exercises folders, file writing and whole-file reading on the real file system, below one root
 * that is removed before and after each test. Failures are provoked with a regular file in a
 * folder's place, a missing file and a folder read as a file, and their messages must name the
 * path.
 */
#include "FL/File.hpp"
#include "FL/FileContents.hpp"
#include "FL/Folder.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

class File : public testing::Test {
protected:
	void SetUp () override
	{
		// The process id keeps test processes running at the same time apart. The root is only
		// cleared here, not created, so each test makes what it needs.
		root = std::filesystem::temp_directory_path () / ("fl-" + std::to_string (::getpid ()));
		std::filesystem::remove_all (root);
	}
	void TearDown () override { std::filesystem::remove_all (root); }

	static std::string Read (const std::filesystem::path& path)
	{
		std::ifstream stream (path, std::ios::binary);
		std::stringstream content;
		content << stream.rdbuf ();
		return content.str ();
	}

	std::filesystem::path root;
};

TEST_F (File, FolderIsCreatedWithItsParents)
{
	// Three levels are missing here, the root included.
	FL::Folder folder (FL::Location (root / "a b#c" / "HomeScreenWebApp"));
	EXPECT_TRUE (folder.IsValid ());
	EXPECT_TRUE (std::filesystem::is_directory (root / "a b#c" / "HomeScreenWebApp"));

	FL::Folder absent (FL::Location (root / "absent"), FL::Folder::OnMissing::Fail);
	EXPECT_FALSE (absent.IsValid ());
	EXPECT_FALSE (std::filesystem::exists (root / "absent"));
}

TEST_F (File, WritingReplacesLongerEarlierContent)
{
	// Braces are needed: with parentheses this line would declare a function named folder.
	FL::Folder folder {FL::Location (root)};
	{
		FL::File file (folder, FL::Name ("WebApp.html"));
		ASSERT_TRUE (file.Open (FL::File::OpenMode::WriteEmpty).IsOK ());
		// 27 is the full length of the text. Without truncation, the later five bytes would leave
		// "shorth longer first version".
		ASSERT_TRUE (file.WriteBin ("a much longer first version", 27).IsOK ());
	}
	{
		FL::File file (folder, FL::Name ("WebApp.html"));
		ASSERT_TRUE (file.Open (FL::File::OpenMode::WriteEmpty).IsOK ());
		ASSERT_TRUE (file.WriteBin ("short", 5).IsOK ());
	}
	EXPECT_EQ (Read (root / "WebApp.html"), "short");
}

TEST_F (File, FailuresNameThePath)
{
	std::filesystem::create_directories (root);
	std::ofstream (root / "blocker") << "a file where a folder should be";
	FL::Folder folder (FL::Location (root / "blocker" / "HomeScreenWebApp"));
	EXPECT_FALSE (folder.IsValid ());
	EXPECT_TRUE (folder.GetStatus ().GetErrorMessage ().Contains ("blocker/HomeScreenWebApp"));

	// A file in an invalid folder can still be constructed; it carries the failure, and opening
	// and writing report errors in turn.
	FL::File file (folder, FL::Name ("WebApp.html"));
	EXPECT_FALSE (file.GetStatus ().IsOK ());
	EXPECT_FALSE (file.Open (FL::File::OpenMode::WriteEmpty).IsOK ());
	KR::ErrorStatus write = file.WriteBin ("x", 1);
	EXPECT_FALSE (write.IsOK ());
	EXPECT_TRUE (write.GetErrorMessage ().Contains ("WebApp.html"));
}

// The one whole-file read: every byte (NUL bytes too), or the reason with the path and the code.
TEST_F (File, ReadsAWholeFileOrSaysWhy)
{
	std::filesystem::create_directories (root / "folder");
	// The 307200 bytes start with a NUL and end in a different letter, so a read that stops at the
	// NUL or loses the tail is noticed.
	std::string bytes (300UL * 1024, 'b');
	bytes[0] = '\0';
	bytes.back () = 'e';
	std::ofstream (root / "whole.bin", std::ios::binary) << bytes;
	std::string read = "earlier content";
	ASSERT_TRUE (FL::ReadFileContents (FL::Location (root / "whole.bin"), read).IsOK ());
	EXPECT_EQ (read, bytes);

	// Linux lets a folder be opened for reading and fails only the read itself, so the two cases
	// fail at different steps. In both, the earlier content must be gone.
	const std::pair<const char*, int> failures[] = {{"missing.json", ENOENT}, {"folder", EISDIR}};
	for (const auto& [name, code] : failures) {
		read = "earlier content";
		KR::ErrorStatus status = FL::ReadFileContents (FL::Location (root / name), read);
		EXPECT_EQ (status.GetErrorCode (), code) << name;
		EXPECT_TRUE (status.GetErrorMessage ().Contains ((root / name).string ().c_str ()))
			<< status.GetErrorMessage ().ToUtf8 ();
		EXPECT_EQ (read, "") << name;
	}
}

}
