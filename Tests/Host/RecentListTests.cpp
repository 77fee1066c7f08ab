// The recent list's edits on values alone: no folder, no file, no lock. Each case starts from a
// list and its pins, runs a few edits written as steps, and compares the order, the pins and what
// the last edit answered.
#include "Recent/RecentList.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Host::RecentEntry;
using Host::RecentList;

// Empty pieces are dropped, so an empty text gives no words at all and a doubled separator does no
// harm.
std::vector<std::string> Words (const std::string& text, char separator = ' ')
{
	std::vector<std::string> words;
	std::istringstream stream (text);
	for (std::string word; std::getline (stream, word, separator);)
		if (!word.empty ())
			words.push_back (word);
	return words;
}

// NameOf undoes this: "A" becomes "/projects/A.planora", whose stem is "A" again. That lets the
// cases speak of bare names while the list itself works on paths.
std::filesystem::path PathOf (const std::string& name)
{
	return "/projects/" + name + ".planora";
}

std::string NameOf (const std::filesystem::path& path)
{
	return path.stem ().string ();
}

RecentEntry Entry (const std::string& name)
{
	RecentEntry entry;
	entry.path = PathOf (name);
	entry.name = KR::UniString (name);
	return entry;
}

std::vector<std::filesystem::path> Paths (const std::string& names)
{
	std::vector<std::filesystem::path> paths;
	for (const std::string& name : Words (names, ','))
		paths.push_back (PathOf (name));
	return paths;
}

// "p1 p2 ... pN": N projects, the most recent first.
std::string Numbered (int first, int last)
{
	std::string names;
	// Numbered (1, 3) gives "p1 p2 p3". A first number above the last one gives an empty text.
	for (int i = first; i <= last; ++i)
		names += (names.empty () ? "p" : " p") + std::to_string (i);
	return names;
}

// Turns the comma-separated names inside a step into the blank-separated form that Make reads.
std::string Spaces (std::string names)
{
	std::replace (names.begin (), names.end (), ',', ' ');
	return names;
}

// Needed where a long list becomes part of a step: Run splits its steps at blanks, so a blank
// between two names would cut the step in two.
std::string Commas (std::string names)
{
	std::replace (names.begin (), names.end (), ' ', ',');
	return names;
}

// Both texts are separated by blanks. The list is filled through Replace, the same call the
// "stored" step makes, so a starting list is subject to the same rules as one that was read.
RecentList Make (const std::string& entries, const std::string& pins)
{
	std::vector<RecentEntry> stored;
	for (const std::string& name : Words (entries))
		stored.push_back (Entry (name));
	std::vector<std::filesystem::path> pinned;
	for (const std::string& name : Words (pins))
		pinned.push_back (PathOf (name));
	RecentList list;
	list.Replace (std::move (stored), pinned);
	return list;
}

// Joins with single blanks and none at the end, the form the cases are written in, so the texts
// can be compared directly. An empty list gives an empty text.
std::string Order (const RecentList& list)
{
	std::string names;
	for (const RecentEntry& entry : list.GetEntries ())
		names += (names.empty () ? "" : " ") + NameOf (entry.path);
	return names;
}

std::string Pins (const RecentList& list)
{
	std::string names;
	for (const auto& pin : list.GetPins ())
		names += (names.empty () ? "" : " ") + NameOf (pin);
	return names;
}

// Steps, separated by blanks: "use:A" (record the use of A), "add:A,B", "remove:A",
// "restore:A,B", "pin:A,B", "unpin:A,B", "stored:A,B/B" (what another host stored: entries, then
// pins after the slash). Gives what the last step answered (true for those that answer nothing).
bool Run (RecentList& list, const std::string& steps)
{
	// Stands when there are no steps to run.
	bool answer = true;
	for (const std::string& step : Words (steps)) {
		// A step without a colon yields its whole text both as kind and as names: find gives npos,
		// and npos + 1 wraps to 0. A misspelt kind therefore reaches the failure at the end, but a
		// bare "use" would record a project called "use".
		std::string kind = step.substr (0, step.find (':'));
		std::string names = step.substr (step.find (':') + 1);
		// Reset for each step, so that a refusal earlier in the row does not show in the answer:
		// "remove:X use:A" gives true even if X was not listed.
		answer = true;
		if (kind == "use") {
			list.RecordUse (Entry (names));
		} else if (kind == "add") {
			std::vector<RecentEntry> entries;
			for (const std::string& name : Words (names, ','))
				entries.push_back (Entry (name));
			list.Add (std::move (entries));
		} else if (kind == "remove") {
			answer = list.Remove (PathOf (names));
		} else if (kind == "restore") {
			answer = list.Restore (Paths (names));
		} else if (kind == "pin" || kind == "unpin") {
			answer = list.SetPinned (Paths (names), kind == "pin");
		} else if (kind == "stored") {
			// "A,B/B" splits into the entries "A,B" and the pin "B". Without a slash the entries
			// are the whole text and there are no pins.
			std::string entries = names.substr (0, names.find ('/'));
			std::string pins = names.find ('/') == std::string::npos ? "" : names.substr (names.find ('/') + 1);
			// What was stored meets Replace twice: once here in Make, then on the list under test,
			// which gets the entries and pins the other list holds.
			RecentList stored = Make (Spaces (entries), Spaces (pins));
			list.Replace (stored.GetEntries (), stored.GetPins ());
		} else {
			ADD_FAILURE () << "unknown step " << step;
		}
	}
	return answer;
}

// The answer belongs to the last step only. It defaults to true, so a case names it just where
// that step is expected to change nothing.
struct EditCase {
	const char* what;
	std::string entries;
	std::string pins;
	std::string steps;
	std::string expectedOrder;
	std::string expectedPins;
	bool expectedAnswer = true;
};

// Uses EXPECT throughout, so one failing case does not hide the ones after it, and the trace names
// the case. The steps have to run before the order and the pins are read, since they edit the list
// in place.
void Check (const std::vector<EditCase>& cases)
{
	for (const EditCase& edit : cases) {
		SCOPED_TRACE (edit.what);
		RecentList list = Make (edit.entries, edit.pins);
		EXPECT_EQ (Run (list, edit.steps), edit.expectedAnswer);
		EXPECT_EQ (Order (list), edit.expectedOrder);
		EXPECT_EQ (Pins (list), edit.expectedPins);
	}
}

// As many projects as the list holds, p1 the most recent and p50 the oldest. One more entry is
// enough to force something out.
const std::string full = Numbered (1, 50);

TEST (HostRecentList, RecordingAUsePutsTheProjectOnTop)
{
	// With p50 pinned, N makes fifty-one entries. The lowest one without a pin is p49, so that one
	// goes and p50 stays last.
	Check ({
		{"a new project on an empty list", "", "", "use:N", "N", ""},
		{"a new project above the others", "A B", "", "use:N", "N A B", ""},
		{"a known project moves up, listed once", "A B C", "", "use:C", "C A B", ""},
		{"the top project stays where it is", "A B C", "", "use:A", "A B C", ""},
		{"a pinned project keeps its pin and the pins their order", "A B C", "C A", "use:C", "C A B", "C A"},
		{"a full list loses its oldest project", full, "", "use:N", "N " + Numbered (1, 49), ""},
		{"a pin keeps the oldest project; the next oldest goes", full, "p50", "use:N", "N " + Numbered (1, 48) + " p50",
		 "p50"},
		{"a known project of a full list takes nothing off", full, "", "use:p50", "p50 " + Numbered (1, 49), ""},
		// Pins are never broken to make room: the project just used is the one that does not fit.
		{"every place pinned", full, full, "use:N", full, full},
	});
}

// What an entry tells besides its path and name; empty texts stand for nothing.
struct Details {
	std::string type;
	std::string thumbnail;
	std::string planImage;
	std::string client;
	std::int64_t lastUsed = 0;
	bool isRecovery = false;
};

RecentEntry EntryWith (const std::string& name, const Details& details)
{
	RecentEntry entry = Entry (name);
	entry.type = KR::UniString (details.type);
	entry.thumbnail = details.thumbnail;
	// An empty text must leave the images and the metadata empty. A single blank element would
	// count as something the use brought along.
	if (!details.planImage.empty ())
		entry.planImages = {details.planImage};
	if (!details.client.empty ())
		entry.metadata = {{"Client", KR::UniString (details.client)}};
	entry.lastUsed = details.lastUsed;
	entry.isRecovery = details.isRecovery;
	return entry;
}

// Puts a whole entry on one line, so that one comparison covers each detail. The bars stay when a
// part is empty, which keeps a lost value from looking like a shifted one.
std::string Described (const RecentEntry& entry)
{
	std::string text = entry.type.ToUtf8 () + " | " + entry.thumbnail.string () + " |";
	for (const auto& image : entry.planImages)
		text += " " + image.string ();
	text += " |";
	for (const auto& [key, value] : entry.metadata)
		text += " " + key.ToUtf8 () + "=" + value.ToUtf8 ();
	return text + " | " + std::to_string (entry.lastUsed) + (entry.isRecovery ? " recovery" : "");
}

TEST (HostRecentList, AProjectUsedAgainKeepsWhatTheListKnewUnlessItBringsItsOwn)
{
	// The recovery mark is set here so that the first case can show it going: that use has no
	// mark, and its expected text ends at "200".
	const Details known {"Planora project", "/a.png", "/a-plan.png", "City", 100, true};
	struct Case {
		const char* what;
		Details used;
		std::string expected;
	} cases[] = {
		{"brings nothing: keeps all the list knew; the time and the recovery mark are this use's",
		 {"", "", "", "", 200},
		 "Planora project | /a.png | /a-plan.png | Client=City | 200"},
		{"brings its own of everything",
		 {"Archive", "/new.png", "/new-plan.png", "Town", 300, true},
		 "Archive | /new.png | /new-plan.png | Client=Town | 300 recovery"},
		{"each part on its own: new metadata, the rest kept",
		 {"", "", "", "Town", 400},
		 "Planora project | /a.png | /a-plan.png | Client=Town | 400"},
	};
	for (const Case& use : cases) {
		SCOPED_TRACE (use.what);
		RecentList list;
		// A starts second, so the order checked below also shows that the use moved it up.
		list.Replace ({Entry ("B"), EntryWith ("A", known)}, {});
		list.RecordUse (EntryWith ("A", use.used));
		EXPECT_EQ (Order (list), "A B");
		EXPECT_EQ (Described (list.GetEntries ().front ()), use.expected);
	}
}

TEST (HostRecentList, AddingAppendsBelowWhileThereIsRoom)
{
	// Adding pushes nothing out, unlike recording a use: with forty-nine entries X takes the
	// fiftieth place and Y is left out.
	Check ({
		{"below the others, in the given order", "A", "", "add:B,C", "A B C", ""},
		{"a known project is left where it is", "A B", "", "add:C,A", "A B C", ""},
		{"a full list takes no more", Numbered (1, 49), "", "add:X,Y", Numbered (1, 49) + " X", ""},
	});
}

TEST (HostRecentList, RemovedProjectsComeBackToTheirPlacesWithTheirPins)
{
	// In the overfilling case, removing p1 and using N leaves fifty entries. Restoring p1 makes
	// fifty-one, and p49 goes because p50 is pinned. A project used again after its removal comes
	// back unpinned, and the later restore answers false without bringing the old pin back.
	Check ({
		{"removing drops the entry and its pin", "A B C", "B C", "remove:B", "A C", "C"},
		{"removing what is not listed is no change", "A B", "A", "remove:X", "A B", "A", false},
		{"back between its neighbours", "A B C", "", "remove:B restore:B", "A B C", ""},
		{"back with its pin at its place among the pins", "A B C", "A B C", "remove:B restore:B", "A B C", "A B C"},
		{"several removed, restored in one call, each at its place", "A B C D", "D B",
		 "remove:B remove:D remove:A restore:A,B,D", "A B C D", "D B"},
		{"undone one by one, the last removed first", "A B C D", "", "remove:B remove:C restore:C restore:B", "A B C D",
		 ""},
		{"the top one goes back on top", "A B C", "", "remove:A use:N restore:A", "A N B C", ""},
		{"beside the neighbour it had above when the list changed since", "A B C", "", "remove:B use:C restore:B",
		 "C A B", ""},
		{"beside the one below when the one above is gone too", "A B C", "", "remove:B remove:A restore:B", "B C", ""},
		{"a path never removed is ignored", "A B", "", "remove:A restore:X", "B", "", false},
		{"restoring twice brings it back once", "A B", "", "remove:A restore:A restore:A", "A B", "", false},
		{"one used again since is not doubled", "A B", "A", "remove:A use:A restore:A", "A B", "", false},
		{"what another host stored meanwhile keeps what can be restored", "A B C", "B",
		 "remove:B stored:A,C,D restore:B", "A B C D", "B"},
		{"a restore that overfills the list trims the oldest", full, "p50", "remove:p1 use:N restore:p1",
		 "p1 N " + Numbered (2, 48) + " p50", "p50"},
	});
}

TEST (HostRecentList, PinsKeepTheOrderTheyWereMadeIn)
{
	// A selection answers true as soon as one of its paths changes something. For "pin:C,X,B,A"
	// with B pinned, X is not listed and B already has its place, so C and A follow in the order
	// given: B C A.
	Check ({
		{"the first pinned first", "A B C", "", "pin:C pin:A", "A B C", "C A"},
		{"pinning a pinned project is no change", "A B", "A", "pin:A", "A B", "A", false},
		{"an unlisted project is not pinned", "A B", "", "pin:X", "A B", "", false},
		{"unpinning keeps the others' order", "A B C", "A B C", "unpin:B", "A B C", "A C"},
		{"unpinning an unpinned project is no change", "A B", "A", "unpin:B", "A B", "A", false},
		{"a selection pinned at once, unlisted and pinned ones left out", "A B C", "B", "pin:C,X,B,A", "A B C",
		 "B C A"},
		{"a path twice in a selection is pinned once", "A B", "", "pin:B,B", "A B", "B"},
		{"a selection unpinned at once", "A B C", "A B C", "unpin:C,A", "A B C", "B"},
		{"a selection of which nothing changes", "A B", "A", "pin:A,X", "A B", "A", false},
	});
}

TEST (HostRecentList, TheStoredListIsTakenAsItsRulesAllow)
{
	// In "A,B/X,B,B" the pin X has no entry and the second B repeats the first, which leaves one
	// pin. "stored:" has no names at all and so stands for an empty list.
	Check ({
		{"a path listed twice keeps its first place", "", "", "stored:A,B,A", "A B", ""},
		{"pins of unlisted paths and second pins count for nothing", "", "", "stored:A,B/X,B,B", "A B", "B"},
		{"a deleted list takes the pins with it", "A B", "A", "stored:", "", ""},
		{"a list stored with more than the maximum keeps the first ones", "", "", "stored:" + Commas (Numbered (1, 52)),
		 full, ""},
	});
}

}
