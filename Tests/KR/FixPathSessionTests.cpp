/*
 * Tests preference sessions against real files: reading, falling back to defaults, writing, and
 * dealing with damaged or missing files. The fixture gives each test its own folder and names a
 * preferences file in it, which the sessions then use without being passed a path. Tests put
 * content there with Write, open a session on a section, and check both the returned code and the
 * value. Where a write is checked, the writing session ends before another one reads the file.
 */
#include "FL/Testing.hpp"
#include "KR/Assert.hpp"
#include "KR/Pref/FixPathSession.hpp"
#include "KR/Pref/PreferencesFile.hpp"
#include "Support/FileContents.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using KRPref::WriteBackMode;

// The preferences file is a setting outside the sessions, so the fixture sets it before each test
// and clears it afterwards.
class FixPathSession : public testing::Test {
protected:
	void SetUp () override
	{
		// The process id and the test name keep test processes that run at the same time out of
		// each other's folders.
		folder = std::filesystem::temp_directory_path () /
				 ("krpref-" + std::to_string (::getpid ()) + "-" +
				  testing::UnitTest::GetInstance ()->current_test_info ()->name ());
		std::filesystem::remove_all (folder);
		std::filesystem::create_directories (folder);
		// The "config" folder is named but not created, so a test that writes without calling
		// Write also covers a missing parent folder.
		file = folder / "config" / "preferences.ini";
		KRPref::SetPreferencesFile (file);
	}
	void TearDown () override
	{
		KRPref::SetPreferencesFile ({});
		std::filesystem::remove_all (folder);
	}
	void Write (const std::string& content)
	{
		std::filesystem::create_directories (file.parent_path ());
		// The stream is a temporary that closes at the end of the statement, so the content is in
		// the file before a session opens it. Earlier content is replaced.
		std::ofstream (file) << content;
	}

	std::filesystem::path folder;
	std::filesystem::path file;
};

TEST_F (FixPathSession, ReadsStoredValues)
{
	Write ("[Onboarding]\nServerType=4\nCustomServer=http://127.0.0.1:8080\n");
	KRPref::FixPathSession session ("Onboarding", false);
	// Neither the stored 4 nor the default 0, so a read that leaves the variable alone would show.
	long type = -99;
	KR::UniString server;
	EXPECT_EQ (session.GetLongValue ("ServerType", type, 0, WriteBackMode::NoWriteBack), KRPref::NoError);
	EXPECT_EQ (type, 4);
	EXPECT_EQ (session.GetStringValue ("CustomServer", server, "", WriteBackMode::NoWriteBack), KRPref::NoError);
	EXPECT_EQ (server, "http://127.0.0.1:8080");
}

TEST_F (FixPathSession, FailedReadsLeaveTheDefaultAndSayWhy)
{
	struct Case {
		const char* name;
		const char* content; // nullptr: no file at all
		KRPref::ErrorCode expected;
	};
	// A number must fill the whole value and fit a long: "3x" is not read as 3, and the long row
	// of nines is not cut down to the largest long.
	const Case cases[] = {
		{"no file", nullptr, KRPref::FileNotFound},
		{"corrupt file", "this is not a key file\n[unclosed\n", KRPref::FileCorrupt},
		{"missing key", "[Onboarding]\nOther=1\n", KRPref::KeyNotFound},
		{"missing section", "[Elsewhere]\nServerType=3\n", KRPref::KeyNotFound},
		{"not a number", "[Onboarding]\nServerType=three\n", KRPref::InvalidValue},
		{"number with junk", "[Onboarding]\nServerType=3x\n", KRPref::InvalidValue},
		{"too large", "[Onboarding]\nServerType=99999999999999999999999\n", KRPref::InvalidValue},
	};
	for (const Case& c : cases) {
		// Each case starts without a file, so "no file" does not depend on its place in the table.
		std::filesystem::remove (file);
		if (c.content != nullptr)
			Write (c.content);
		KRPref::FixPathSession session ("Onboarding", false);
		// Starts at -1 while the default is 7, so finding 7 proves that the failed read assigned
		// the default.
		long value = -1;
		EXPECT_EQ (session.GetLongValue ("ServerType", value, 7, WriteBackMode::NoWriteBack), c.expected) << c.name;
		EXPECT_EQ (value, 7) << c.name;
	}
}

TEST_F (FixPathSession, UnreadableFileKeepsDefaults)
{
	std::filesystem::create_directories (file); // a folder where the file should be
	KRPref::FixPathSession session ("Onboarding", false);
	EXPECT_EQ (session.GetOpenError (), KRPref::FileUnreadable);
	KR::UniString text;
	EXPECT_EQ (session.GetStringValue ("CustomServer", text, "fallback", WriteBackMode::NoWriteBack),
			   KRPref::FileUnreadable);
	EXPECT_EQ (text, "fallback");
	// The refusal names the missing write access, not the open error that the read above returned.
	EXPECT_EQ (session.SetStringValue ("CustomServer", "x"), KRPref::NoWriteAccess);
	EXPECT_TRUE (std::filesystem::is_directory (file)) << "a session that only reads moves nothing";
}

// A damaged or unreadable file must not disable every later write: a writing session keeps it
// aside and starts new preferences from the defaults; one that cannot be put aside fails the write.
TEST_F (FixPathSession, AWritingSessionPutsADamagedFileAsideAndStartsAfresh)
{
	// The null entry stands for the unreadable case, a folder in the file's place.
	const char* const damaged[] = {"this is not a key file\n[unclosed\n", nullptr};
	for (const char* content : damaged) {
		// Clears the file put aside in the previous round too, otherwise the count below would be
		// 2 in the second round.
		std::filesystem::remove_all (file.parent_path ());
		if (content != nullptr)
			Write (content);
		else
			std::filesystem::create_directories (file);
		{
			// The inner scope ends the writing session before the next one opens the file.
			KRPref::FixPathSession session ("Onboarding", true);
			EXPECT_EQ (session.SetLongValue ("ServerType", 2), KRPref::NoError);
		}
		KRPref::FixPathSession later ("Onboarding", false);
		long value = 0;
		EXPECT_EQ (later.GetLongValue ("ServerType", value, 0, WriteBackMode::NoWriteBack), KRPref::NoError);
		EXPECT_EQ (value, 2);
		std::size_t kept = 0;
		for (const auto& item : std::filesystem::directory_iterator (file.parent_path ()))
			kept += item.path ().filename ().string ().starts_with ("preferences.ini.broken-") ? 1 : 0;
		EXPECT_EQ (kept, 1u);
	}

	Write ("[unclosed\n");
	// The failure is switched on only while the session is constructed, which is when the damaged
	// file would be put aside. The later write must still fail, so the session has to remember the
	// error, and the file keeps its content.
	FL::Testing::FailPuttingAside (EACCES);
	KRPref::FixPathSession session ("Onboarding", true);
	FL::Testing::FailPuttingAside (0);
	EXPECT_EQ (session.SetLongValue ("ServerType", 2), KRPref::FileCorrupt);
	EXPECT_EQ (Testing::ReadFile (file), "[unclosed\n");
}

TEST_F (FixPathSession, AWritingSessionWithoutAFileYetReportsNothing)
{
	std::vector<KR::AssertImpl::Report> reports;
	// The reporter refers to the local list, so the previous one is put back before the list goes.
	auto previous = KR::AssertImpl::SetReporter ([&] (const auto& report) { reports.push_back (report); });
	{
		// The scope takes in the session's end, so a report made on closing counts as well.
		KRPref::FixPathSession session ("Onboarding", true);
		EXPECT_EQ (session.SetLongValue ("ServerType", 2), KRPref::NoError);
	}
	KR::AssertImpl::SetReporter (previous);
	for (const auto& report : reports)
		ADD_FAILURE () << report.text;
	EXPECT_TRUE (std::filesystem::is_regular_file (file));
}

TEST_F (FixPathSession, WritesCreateTheFileAndKeepOtherSections)
{
	Write ("# the user's own note\n[Other]\nKeep=yes\n");
	{
		KRPref::FixPathSession session ("Onboarding", true);
		EXPECT_EQ (session.SetLongValue ("ServerType", 2), KRPref::NoError);
		// The value holds a space and an equals sign, so only the first "=" of the line may
		// separate key and value.
		EXPECT_EQ (session.SetStringValue ("CustomServer", "a b=c"), KRPref::NoError);
	}
	KRPref::FixPathSession reread ("Onboarding", false);
	long type = 0;
	KR::UniString server;
	EXPECT_EQ (reread.GetLongValue ("ServerType", type, 0, WriteBackMode::NoWriteBack), KRPref::NoError);
	EXPECT_EQ (type, 2);
	EXPECT_EQ (reread.GetStringValue ("CustomServer", server, "", WriteBackMode::NoWriteBack), KRPref::NoError);
	EXPECT_EQ (server, "a b=c");
	// Read through a session of its own because a session sees just the section it was opened on.
	KRPref::FixPathSession other ("Other", false);
	KR::UniString keep;
	EXPECT_EQ (other.GetStringValue ("Keep", keep, "", WriteBackMode::NoWriteBack), KRPref::NoError);
	EXPECT_EQ (keep, "yes");
}

TEST_F (FixPathSession, WriteBackStoresTheDefaultOnlyWhenAskedAndAllowed)
{
	long value = 0;
	// Each of these sessions is a temporary that ends with its statement, so the file checks see
	// its finished work. Read access with write-back stores nothing, nor does write access without
	// it; only both together store the 1.
	KRPref::FixPathSession (("Onboarding"), false)
		.GetLongValue ("ServerType", value, 1, WriteBackMode::WriteBackDefault);
	EXPECT_FALSE (std::filesystem::exists (file));
	KRPref::FixPathSession ("Onboarding", true).GetLongValue ("ServerType", value, 1, WriteBackMode::NoWriteBack);
	EXPECT_FALSE (std::filesystem::exists (file));
	KRPref::FixPathSession ("Onboarding", true).GetLongValue ("ServerType", value, 1, WriteBackMode::WriteBackDefault);
	KRPref::FixPathSession session ("Onboarding", false);
	// The default is now 0, so the 1 can only come from the file.
	EXPECT_EQ (session.GetLongValue ("ServerType", value, 0, WriteBackMode::NoWriteBack), KRPref::NoError);
	EXPECT_EQ (value, 1);
	EXPECT_EQ (session.SetLongValue ("ServerType", 3), KRPref::NoWriteAccess);
}

TEST_F (FixPathSession, WithoutAFileNamedEveryReadFallsBack)
{
	// Undoes the name given in SetUp. Even a writing session asked to store the default then has
	// nowhere to put it, and the read gives 5 along with the error.
	KRPref::SetPreferencesFile ({});
	KRPref::FixPathSession session ("Onboarding", true);
	long value = 0;
	EXPECT_EQ (session.GetLongValue ("ServerType", value, 5, WriteBackMode::WriteBackDefault),
			   KRPref::NoPreferencesFile);
	EXPECT_EQ (value, 5);
	EXPECT_EQ (session.SetLongValue ("ServerType", 1), KRPref::NoPreferencesFile);
}

}
