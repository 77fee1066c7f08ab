/*
 * Turns tables of made-up projects into files on disk and entries of the recent list. Each row
 * passes through one loop that draws its SVG images, writes a padded project file unless one is
 * already there, and collects a RecentEntry; the whole batch then goes to the store in one call,
 * and one project is pinned last. Apart from the clock, the values come from literals and the
 * row's index, so every run yields the same names, images and sizes. Images are written on each
 * run, while an existing project file keeps its content and times.
 */
#include "Recent/DemoProjectSeeder.hpp"

#include "FL/AtomicFile.hpp"
#include "Projects/ProjectFileFormat.hpp"
#include "Recent/RecentProjectStore.hpp"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace Host {

namespace {

// A rectangle in the units of the 320 by 200 drawing, with x and y at its upper left corner.
// PlanSvg puts the label into the markup unescaped, so it must hold no & or <.
struct Room {
	int x, y, w, h;
	const char* label;
};

// One row of the demo tables. Rows are filled by position in brace lists, so a new field belongs
// at the end with a default, as isShared has; one put in the middle would shift the values after
// it.
struct DemoProject {
	const char* name;
	const char* folder; // below the projects folder
	// Counted back from the moment of seeding. It gives both the entry's lastUsed and the times of
	// the file, so the two agree.
	long ageSeconds;
	bool isRecovery;
	// The entry and its images are still made, but no project file is written for it.
	bool missing;
	const char* colour;
	std::vector<std::pair<const char*, const char*>> metadata;
	std::vector<std::vector<Room>> plans;
	// Bytes of filler after the header, so the sizes in the list differ.
	std::size_t padding;
	bool isShared = false;
};

// The text as XML character data.
std::string Xml (const std::string& text)
{
	// Building a new string in one pass means that the & of an inserted entity is not escaped
	// again. Quotes stay as they are, so the result fits between tags but not inside a quoted
	// attribute.
	std::string escaped;
	for (char c : text) {
		switch (c) {
			case '&': escaped += "&amp;"; break;
			case '<': escaped += "&lt;"; break;
			case '>': escaped += "&gt;"; break;
			default: escaped += c;
		}
	}
	return escaped;
}

// Appends the shapes in painting order: background, outer wall, the rooms, then the caption. The
// outer wall spans 20 to 300 across and 20 to 170 down, which leaves the strip below it for the
// title at y 190.
std::string PlanSvg (const std::vector<Room>& rooms, const char* colour, const std::string& title)
{
	std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 320 200\" width=\"320\" height=\"200\">"
					  "<rect width=\"320\" height=\"200\" fill=\"#f7f5ef\"/>"
					  "<rect x=\"20\" y=\"20\" width=\"280\" height=\"150\" fill=\"none\" stroke=\"#333\" "
					  "stroke-width=\"6\"/>";
	for (const Room& room : rooms) {
		svg += "<rect x=\"" + std::to_string (room.x) + "\" y=\"" + std::to_string (room.y) + "\" width=\"" +
			   std::to_string (room.w) + "\" height=\"" + std::to_string (room.h) + "\" fill=\"" + colour +
			   "\" fill-opacity=\"0.25\" stroke=\"#333\" stroke-width=\"2\"/>";
		// The text is anchored at its middle, so x is the room's centre; the extra 4 lowers the
		// baseline so that letters of size 10 look centred. The room {20, 20, 120, 80} gets its
		// label at 80, 64.
		svg += "<text x=\"" + std::to_string (room.x + room.w / 2) + "\" y=\"" +
			   std::to_string (room.y + room.h / 2 + 4) +
			   "\" font-family=\"sans-serif\" font-size=\"10\" text-anchor=\"middle\" fill=\"#333\">" + room.label +
			   "</text>";
		// A door: a gap in the lower wall with its swing.
		int doorX = room.x + 8;
		// For the room {20, 20, 120, 80} the arc starts at 28, 100 on the lower edge and ends 14
		// to the right and 14 up, at 42, 86.
		int doorY = room.y + room.h;
		svg += "<path d=\"M" + std::to_string (doorX) + " " + std::to_string (doorY) +
			   " a14 14 0 0 1 14 -14\" "
			   "fill=\"none\" stroke=\"#777\" stroke-width=\"1\"/>";
	}
	svg += "<text x=\"20\" y=\"190\" font-family=\"sans-serif\" font-size=\"11\" fill=\"#555\">" + Xml (title) +
		   "</text></svg>";
	return svg;
}

// A house front in which later shapes cover earlier ones, so the sky and ground come first and the
// name last. Only the wall colour and the name differ between projects. The colour is wrapped in a
// std::string because two C strings cannot be joined with +.
std::string ThumbnailSvg (const char* colour, const std::string& name)
{
	return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 320 200\" width=\"320\" height=\"200\">"
		   "<defs><linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
		   "stop-color=\"#bcd7ef\"/>"
		   "<stop offset=\"1\" stop-color=\"#eef5fb\"/></linearGradient></defs>"
		   "<rect width=\"320\" height=\"200\" fill=\"url(#sky)\"/><rect y=\"160\" width=\"320\" height=\"40\" "
		   "fill=\"#9cbf8a\"/>"
		   "<polygon points=\"70,160 70,80 160,50 250,80 250,160\" fill=\"" +
		   std::string (colour) +
		   "\"/><polygon points=\"60,84 160,40 260,84 160,58\" fill=\"#5a4a42\"/>"
		   "<rect x=\"95\" y=\"100\" width=\"26\" height=\"24\" fill=\"#e9f2f9\"/><rect x=\"147\" y=\"100\" "
		   "width=\"26\" "
		   "height=\"24\" fill=\"#e9f2f9\"/><rect x=\"199\" y=\"100\" width=\"26\" height=\"24\" fill=\"#e9f2f9\"/>"
		   "<rect x=\"148\" y=\"130\" width=\"24\" height=\"30\" fill=\"#5a4a42\"/>"
		   "<text x=\"12\" y=\"22\" font-family=\"sans-serif\" font-size=\"14\" fill=\"#234\">" +
		   Xml (name) + "</text></svg>";
}

// Enough further projects that the Recent page's grid, table, filter and sorting have something
// to show: varied clients, architects, phases, ages, sizes and plans.
void AddMoreDemoProjects (std::vector<DemoProject>& demos, const std::vector<std::vector<Room>>& layouts)
{
	// Holds only what is written by hand; age, storeys, plans, size and sharing are worked out
	// from the row's index below. Moving a row therefore changes those values for it.
	struct More {
		const char* name;
		const char* client;
		const char* architect;
		const char* phase;
		const char* colour;
	};
	const More more[] = {
		{"Old Mill Lofts", "Mill Lane Developments", "Atelier Brun", "Concept", "#b5835a"},
		{"Station Square", "City of Riverside", "Studio Meridian", "Tender", "#8a8fb5"},
		{"Lakeside Pavilion", "Lakeside Parks Trust", "Nordlicht Architects", "Construction", "#5f9ea0"},
		{"Maple Street Clinic", "Northern Health Board", "Atelier Brun", "Design development", "#c27c7c"},
		{"Granary Apartments", "Mill Lane Developments", "Studio Meridian", "Construction", "#c9a35f"},
		{"Quarry Visitor Centre", "Stonebridge Heritage", "Nordlicht Architects", "Concept", "#9b9b7a"},
		{"Elm Court Care Home", "Northern Health Board", "Hart & Vale", "Tender", "#a387b5"},
		{"Bridge Street Market", "City of Riverside", "Hart & Vale", "Design development", "#d08c4a"},
		{"Northgate Sports Hall", "Hillside District", "Studio Meridian", "Construction", "#6b9bd1"},
		{"Canal Side Studios", "Harbour Estates", "Atelier Brun", "Concept", "#7fae8e"},
		{"St Anne's Primary Extension", "Hillside District", "Hart & Vale", "Tender", "#e0a96d"},
		{"Foundry Works Offices", "Harbour Estates", "Nordlicht Architects", "Design development", "#8c7b70"},
		{"Orchard Row Terraces", "Courtyard Cooperative", "Studio Meridian", "Construction", "#9fbf6a"},
		{"Museum of Light", "Stonebridge Heritage", "Atelier Brun", "Concept", "#d9c36a"},
		{"Westfield Fire Station", "City of Riverside", "Hart & Vale", "Construction", "#c8553d"},
		{"Dune House", "Private client", "Nordlicht Architects", "Design development", "#d6b98c"},
		{"Pier Head Hotel", "Harbour Estates", "Studio Meridian", "Tender", "#4f7cac"},
		{"Kestrel Barn Conversion", "Private client", "Atelier Brun", "Concept", "#a67b5b"},
		{"University Library Annex", "Riverside University", "Hart & Vale", "Design development", "#7a8fa6"},
		{"Greenway Bus Depot", "City of Riverside", "Nordlicht Architects", "Tender", "#6e8b3d"},
		{"Observatory Hill Cafe", "Lakeside Parks Trust", "Studio Meridian", "Construction", "#b0786a"},
		{"Riverside Boathouse", "Lakeside Parks Trust", "Atelier Brun", "Concept", "#5b8a9a"},
		{"Chapel Yard Workshops", "Stonebridge Heritage", "Hart & Vale", "Design development", "#9a7f6b"},
		{"Harbour Offices Phase 2", "Harbour Estates", "Studio Meridian", "Concept", "#6f8fb5"},
		{"Willow Lane Nursery", "Hillside District", "Nordlicht Architects", "Construction", "#8fbf9f"},
		{"Tower Road Laboratories", "Riverside University", "Hart & Vale", "Tender", "#7d7fa8"},
		{"Sunnybank Housing", "Courtyard Cooperative", "Atelier Brun", "Design development", "#c4a484"},
	};
	const char* storeys[] = {"1", "2", "3", "4", "6", "9", "12"};
	long age = 30L * 86400;
	for (std::size_t i = 0; i < std::size (more); ++i) {
		const More& project = more[i];
		DemoProject demo {project.name, "", age, false, false, project.colour, {}, {}, 0};
		// Each step is at least two days, so the rows run from newest to oldest and the list,
		// which appends them as given, starts out in order of use. The first project is 30 days
		// old, the second 32 days, the third 41 days and one hour.
		age += static_cast<long> (86400 * (2 + (i * 7) % 11) + 3600 * (i % 5));
		// The storeys repeat after seven rows, so row 7 has "1" again, like row 0.
		demo.metadata = {{"Client", project.client},
						 {"Architect", project.architect},
						 {"Phase", project.phase},
						 {"Storeys", storeys[i % std::size (storeys)]}};
		// Every fifth project has no plans yet; the others one to three.
		if (i % 5 != 4)
			for (std::size_t plan = 0; plan <= i % 3; ++plan)
				demo.plans.push_back (layouts[(i + plan) % layouts.size ()]);
		// Gives sizes from 64 KiB to below 9064 KiB that jump about instead of rising with the
		// row: row 1 gets 797 KiB, and row 13 gets 593 KiB because 9529 wraps at 9000. Sorting by
		// size thus differs from sorting by age.
		demo.padding = (64 + (i * 733) % 9000) * 1024;
		demo.isShared = i % 4 == 1;
		demos.push_back (std::move (demo));
	}
}

// Sets the access and modification times alike, to the whole second. A failure is not reported,
// and the file then keeps the times it had.
void SetTimes (const std::filesystem::path& file, std::time_t when)
{
	struct timespec times[2] = {{when, 0}, {when, 0}};
	::utimensat (AT_FDCWD, file.c_str (), times, 0);
}

std::string Slug (const std::string& name)
{
	// "Riverside Library (recovery)" becomes "Riverside-Library--recovery-". The slug names the
	// image files, so demo names must stay distinct after this change and hold no slash, or
	// projects would share images or point into another folder.
	std::string slug;
	for (char c : name)
		slug += (c == ' ' || c == '(' || c == ')') ? '-' : c;
	return slug;
}

}

void SeedDemoProjects (RecentProjectStore& store, const std::filesystem::path& projectsFolder,
					   const std::filesystem::path& imagesFolder)
{
	// The rooms of each layout fill the outer wall that PlanSvg draws, up to 300 across and 170
	// down; the last one here ends at 200 + 100 and 100 + 70. Keep to these limits when changing a
	// layout.
	const std::vector<Room> library {{20, 20, 120, 80, "Reading room"},
									 {140, 20, 80, 80, "Stacks"},
									 {220, 20, 80, 80, "Office"},
									 {20, 100, 180, 70, "Foyer"},
									 {200, 100, 100, 70, "Café"}};
	const std::vector<Room> libraryUpper {
		{20, 20, 140, 150, "Study hall"}, {160, 20, 140, 70, "Archive"}, {160, 90, 140, 80, "Meeting"}};
	const std::vector<Room> offices {{20, 20, 90, 75, "Open plan"},
									 {110, 20, 90, 75, "Open plan"},
									 {200, 20, 100, 75, "Board room"},
									 {20, 95, 140, 75, "Reception"},
									 {160, 95, 140, 75, "Core"}};
	const std::vector<Room> officesUpper {
		{20, 20, 280, 90, "Open plan"}, {20, 110, 140, 60, "Quiet rooms"}, {160, 110, 140, 60, "Kitchen"}};
	const std::vector<Room> school {{20, 20, 90, 150, "Hall"},
									{110, 20, 95, 75, "Class 1"},
									{205, 20, 95, 75, "Class 2"},
									{110, 95, 190, 75, "Corridor"}};

	// These five rows cover the special cases: a recovery copy in a folder of its own, projects
	// with one, two and no plans, and one without a file. They run from newest to oldest, and all
	// are younger than the 30 days at which the added rows begin.
	std::vector<DemoProject> demos {
		{"Riverside Library (recovery)",
		 "Recovery",
		 40L * 60,
		 true,
		 false,
		 "#c9784f",
		 {{"Client", "City of Riverside"}, {"Phase", "Design development"}},
		 {library},
		 48UL * 1024},
		{"Riverside Library",
		 "",
		 3L * 3600,
		 false,
		 false,
		 "#c9784f",
		 {{"Client", "City of Riverside"}, {"Architect", "Studio Meridian"}, {"Phase", "Design development"}},
		 {library, libraryUpper},
		 2UL * 1024 * 1024},
		{"Harbour Offices",
		 "",
		 2L * 86400,
		 false,
		 false,
		 "#6f8fb5",
		 {{"Client", "Harbour Estates"}, {"Architect", "Studio Meridian"}, {"Phase", "Tender"}},
		 {offices, officesUpper},
		 5 * 1024 * 1024 + 300 * 1024},
		{"Courtyard Housing",
		 "",
		 9L * 86400,
		 false,
		 false,
		 "#9a8f5c",
		 {{"Client", "Courtyard Cooperative"}, {"Phase", "Concept"}},
		 {},
		 700UL * 1024},
		{"Hillside School",
		 "",
		 24L * 86400,
		 false,
		 true,
		 "#7da36b",
		 {{"Client", "Hillside District"}, {"Phase", "Construction"}},
		 {school},
		 0},
	};

	// The order matters: a project with several plans takes neighbouring layouts, wrapping at the
	// end. Row 2 gets offices, officesUpper and school. The list must not be empty, as its size is
	// the divisor.
	AddMoreDemoProjects (demos, {library, libraryUpper, offices, officesUpper, school});

	// Passing an error_code keeps these filesystem calls from throwing when the system refuses
	// them. Its value is not looked at, so the loop goes on.
	std::error_code error;
	std::filesystem::create_directories (imagesFolder, error);
	// Read once, so that all ages count back from the same moment.
	std::time_t now = std::time (nullptr);
	std::vector<RecentEntry> entries;
	for (const DemoProject& demo : demos) {
		std::filesystem::path folder = demo.folder[0] != '\0' ? projectsFolder / demo.folder : projectsFolder;
		std::filesystem::create_directories (folder, error);
		std::filesystem::path file = folder / (std::string (demo.name) + std::string (projectFileExtension));
		std::time_t used = now - demo.ageSeconds;

		RecentEntry entry;
		entry.path = file;
		entry.name = demo.name;
		entry.type = ProjectTypeText (demo.isRecovery, demo.isShared, false);
		entry.lastUsed = used;
		entry.isRecovery = demo.isRecovery;
		for (const auto& [key, value] : demo.metadata)
			entry.metadata.emplace_back (key, value);

		std::string slug = Slug (demo.name);
		entry.thumbnail = imagesFolder / (slug + "-thumbnail.svg");
		FL::WriteFileAtomically (FL::Location (entry.thumbnail), ThumbnailSvg (demo.colour, demo.name));
		for (std::size_t i = 0; i < demo.plans.size (); ++i) {
			std::filesystem::path image = imagesFolder / (slug + "-plan-" + std::to_string (i + 1) + ".svg");
			// A third plan and any after it would share the last title, as the index is capped at
			// 2. File names count from 1 instead, so the third plan of Lakeside Pavilion is
			// "Lakeside-Pavilion-plan-3.svg", titled as the roof.
			static const char* const floors[] = {" - ground floor", " - upper floor", " - roof"};
			std::string title = std::string (demo.name) + floors[std::min<std::size_t> (i, 2)];
			FL::WriteFileAtomically (FL::Location (image), PlanSvg (demo.plans[i], demo.colour, title));
			entry.planImages.push_back (image);
		}

		// The check for an existing file protects a project that already has this name: it is
		// neither rewritten, padded nor given an old date.
		if (!demo.missing && !std::filesystem::exists (file, error)) {
			WriteNewProjectFile (file, KR::UniString (demo.name), demo.isRecovery ? "recovery" : "demo");
			// Filler so that the projects have sizes worth showing.
			std::filesystem::resize_file (file, std::filesystem::file_size (file, error) + demo.padding, error);
			// Has to come after the writing and resizing, since both set the modification time to
			// the present.
			SetTimes (file, used);
		}
		entries.push_back (std::move (entry));
	}
	// One project pinned, as a user would have it, so that the demo shows pins too: the fourth one
	// that is there and no recovery copy.
	std::filesystem::path pinned;
	// Relies on entries and demos having the same indexes, and runs before the entries are moved
	// into the store. Here the recovery copy and Hillside School are passed over, so the fourth
	// match is Old Mill Lofts. The pin is set after Add because RecentList pins only listed paths.
	for (std::size_t i = 0, found = 0; i < demos.size () && pinned.empty (); ++i)
		if (!demos[i].missing && !demos[i].isRecovery && ++found == 4)
			pinned = entries[i].path;
	store.Add (std::move (entries));
	if (!pinned.empty ())
		store.SetPinned (pinned, true);
}

}
