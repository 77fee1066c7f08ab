/*
 * Appends usage events to a log file as single lines of JSON. Each Log method builds an event with
 * its time and name, adds its own fields, turns it into text and hands it to Write, which does all
 * the file work. The file is opened and closed for each line, so no handle is kept between calls.
 * Failures to open or write end in a warning and never reach the caller.
 */
#include "Services/UsageLogWriter.hpp"

#include "KR/Assert.hpp"
#include "KR/GLibHandles.hpp"

#include <glib.h>
#include <nlohmann/json.hpp>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace Host {

namespace {

using Json = nlohmann::json;

// Gives the current UTC time in ISO 8601 form, or an empty string when GLib returns no text.
std::string Now ()
{
	KR::GDateTimeHandle now (g_date_time_new_now_utc ());
	KR::GCharHandle text (g_date_time_format_iso8601 (now.Get ()));
	return text ? text.Get () : "";
}

Json Event (const char* name)
{
	return Json {{"time", Now ()}, {"event", name}};
}

// Compact output escapes line breaks inside strings, so one event stays on one line. Invalid UTF-8
// is replaced, where the default handler would throw.
std::string Line (const Json& event)
{
	return event.dump (-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}

UsageLogWriter::UsageLogWriter (const std::filesystem::path& file, std::uintmax_t maxBytes) :
	file (file), maxBytes (maxBytes)
{
}

void UsageLogWriter::Write (const std::string& line)
{
	std::error_code error;
	std::filesystem::create_directories (file.parent_path (), error);
	// A missing file sets error, which skips the size test; the open below then creates the file.
	auto size = std::filesystem::file_size (file, error);
	// With a limit of 1048576 bytes, a file of 1048500 and a line of 100 would reach 1048600, so
	// the file is moved away first. Reaching the limit exactly is still allowed.
	if (!error && size + line.size () > maxBytes) {
		std::filesystem::path previous = file;
		previous += ".1";
		// The rename replaces an earlier ".1" file, so only one older log is kept.
		std::filesystem::rename (file, previous, error);
	}
	// One write of a whole line with O_APPEND: lines never interleave or break in the middle.
	int fd = ::open (file.c_str (), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
	if (fd < 0) {
		// Read errno at once, before another call can change it.
		const char* why = g_strerror (errno);
		KR_WARNING ("usage log \"%T\" cannot be opened: %T", file.string (), why);
		return;
	}
	ssize_t written = ::write (fd, line.data (), line.size ());
	if (written != static_cast<ssize_t> (line.size ()))
		KR_WARNING ("usage log \"%T\" could not be written", file.string ());
	::close (fd);
}

void UsageLogWriter::LogStartPage (const KR::UniString& usageId)
{
	Json event = Event ("StartPage");
	event["usageId"] = usageId.ToUtf8 ();
	Write (Line (event));
}

void UsageLogWriter::LogPageSelected (const KR::UniString& usageId)
{
	Json event = Event ("PageSelected");
	event["usageId"] = usageId.ToUtf8 ();
	Write (Line (event));
}

void UsageLogWriter::LogProjectAction (const KR::UniString& action)
{
	Json event = Event ("ProjectAction");
	event["action"] = action.ToUtf8 ();
	Write (Line (event));
}

void UsageLogWriter::LogSampleProjectDownload (int id, const KR::UniString& name)
{
	Json event = Event ("SampleProjectDownload");
	event["id"] = id;
	event["name"] = name.ToUtf8 ();
	Write (Line (event));
}

void UsageLogWriter::LogOpenOnlineCourse (int id, const KR::UniString& name)
{
	Json event = Event ("OpenOnlineCourse");
	event["id"] = id;
	event["name"] = name.ToUtf8 ();
	Write (Line (event));
}

void UsageLogWriter::LogOpenNews (int id, const KR::UniString& title, int position)
{
	Json event = Event ("OpenNews");
	event["id"] = id;
	event["title"] = title.ToUtf8 ();
	event["position"] = position;
	Write (Line (event));
}

// This event and the ones below carry no fields besides time and name.
void UsageLogWriter::LogDiscoverMoreSampleProjects ()
{
	Write (Line (Event ("DiscoverMoreSampleProjects")));
}

void UsageLogWriter::LogDiscoverMoreOnlineCourses ()
{
	Write (Line (Event ("DiscoverMoreOnlineCourses")));
}

void UsageLogWriter::LogOpenSupportCenter ()
{
	Write (Line (Event ("OpenSupportCenter")));
}

void UsageLogWriter::LogOpenCommunity ()
{
	Write (Line (Event ("OpenCommunity")));
}

}
