/*
 * Writes small files through the atomic writer and checks the result from outside: content, inode
 * numbers and the names left in the folder. The inode tells a file that was replaced from one that
 * was left alone, which the content cannot show when both writes are equal.
 */
#include "FL/AtomicFile.hpp"

#include "Support/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

std::string Read (const std::filesystem::path& path)
{
	std::ifstream stream (path, std::ios::binary);
	std::stringstream content;
	content << stream.rdbuf ();
	return content.str ();
}

// Sorted, because directory iteration has no defined order.
std::vector<std::string> Names (const std::filesystem::path& folder)
{
	std::vector<std::string> names;
	for (const auto& item : std::filesystem::directory_iterator (folder))
		names.push_back (item.path ().filename ().string ());
	std::sort (names.begin (), names.end ());
	return names;
}

// Gives 0 when the file cannot be examined.
ino_t Inode (const std::filesystem::path& path)
{
	struct stat status {};
	return ::stat (path.c_str (), &status) == 0 ? status.st_ino : 0;
}

TEST (AtomicFile, ReplacesTheFileByARenameAndLeavesEqualContentAlone)
{
	Testing::TemporaryFolder root ("atomic");
	// The folder "made" does not exist yet, so the writer has to create it.
	std::filesystem::path file = root.Path () / "made" / "list.json";
	ASSERT_TRUE (FL::WriteFileAtomically (FL::Location (file), "first").IsOK ());
	EXPECT_EQ (Read (file), "first");
	ino_t first = Inode (file);

	ASSERT_TRUE (FL::WriteFileAtomically (FL::Location (file), "first").IsOK ());
	EXPECT_EQ (Inode (file), first);

	// The explicit length of 6 keeps the NUL and the "nd" behind it; without it the string would
	// end after "sec".
	ASSERT_TRUE (FL::WriteFileAtomically (FL::Location (file), std::string ("sec\0nd", 6)).IsOK ());
	EXPECT_EQ (Read (file), std::string ("sec\0nd", 6));
	// Old and new file exist side by side until the rename, so their inodes must differ.
	EXPECT_NE (Inode (file), first);
	EXPECT_EQ (Names (root.Path () / "made"), std::vector<std::string> {"list.json"});
}

TEST (AtomicFile, AFailureNamesThePath)
{
	Testing::TemporaryFolder root ("atomic");
	std::ofstream (root.Path () / "blocker") << "a file, not a folder";
	KR::ErrorStatus status = FL::WriteFileAtomically (FL::Location (root.Path () / "blocker" / "list.json"), "x");
	EXPECT_FALSE (status.IsOK ());
	EXPECT_NE (status.GetErrorMessage ().ToUtf8 ().find ("blocker/list.json"), std::string::npos)
		<< status.GetErrorMessage ().ToUtf8 ();
}

TEST (AtomicFile, OnlyLeftOverTemporaryFilesAreSwept)
{
	Testing::TemporaryFolder root ("atomic");
	// "broken" and "backup" have six letters, just like the swept suffixes "Ab3xQz" and "9QWERT",
	// so length alone cannot decide what goes. The file of another name stays although its suffix
	// matches.
	for (const char* name : {"list.json", "list.json.Ab3xQz", "list.json.9QWERT", "list.json.broken",
							 "list.json.backup", "list.json.broken-2", "other.json.Ab3xQz"})
		std::ofstream (root.Path () / name) << "x";
	FL::RemoveStaleTemporaryFiles (FL::Location (root.Path () / "list.json"));
	EXPECT_EQ (Names (root.Path ()), (std::vector<std::string> {"list.json", "list.json.backup", "list.json.broken",
																"list.json.broken-2", "other.json.Ab3xQz"}));
}

}
