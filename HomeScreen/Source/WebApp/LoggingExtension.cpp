/*
 * Passes usage events reported by the page on to the host's log writer. RegisterFunctions
 * publishes one script function for each entry in its table, and a call then reaches the matching
 * handler as a single WB value. An event with several fields arrives as one WB array, which the
 * handler reads by position through Items and GetValue. The handlers return an empty reference, so
 * the page gets no data back.
 */
#include "WebApp/LoggingExtension.hpp"

#include "KR/Array.hpp"
#include "KR/Assert.hpp"
#include "KR/Types.hpp"
#include "Model/ILogWriter.hpp"
#include "WB/Array.hpp"
#include "WB/Object.hpp"
#include "WB/Value.hpp"
#include "WebApp/HostAppFunction.hpp"

namespace HS {

namespace {

// An item of the call's arguments. A missing one is reported and refused like an absent one,
// so the writer never gets a value read from beyond the array.
const WB::Value& GetValue (const KR::Array<KR::Ref<WB::Base>>& array, KR::UInt8 index)
{
	if (!KR_PRECOND (index < array.GetSize ()))
		throw KR::NullReferenceException ();
	return WB::As<WB::Value> (array[index]);
}

// The result refers to the array held by `arguments`, not to a copy, so it must not be used after
// the caller lets go of that object.
const KR::Array<KR::Ref<WB::Base>>& Items (const KR::Ref<WB::Base>& arguments)
{
	return WB::As<WB::Array> (arguments).GetItemArray ();
}

}

LoggingExtension::LoggingExtension (ILogWriter& logWriter) : logWriter (logWriter)
{
}

void LoggingExtension::RegisterFunctions (KR::Ref<WB::Object> hostApp)
{
	// The functions are added to hostApp in the order of this table.
	static constexpr HostAppFunction<LoggingExtension> functions[] = {
		{HostFunctions::Logging::logProjectAction, &LoggingExtension::LogProjectAction},
		{HostFunctions::Logging::logSampleProjectDownload, &LoggingExtension::LogSampleProjectDownload},
		{HostFunctions::Logging::logOpenOnlineCourse, &LoggingExtension::LogOpenOnlineCourse},
		{HostFunctions::Logging::logOpenNews, &LoggingExtension::LogOpenNews},
		{HostFunctions::Logging::logDiscoverMoreOnlineCourses, &LoggingExtension::LogDiscoverMoreOnlineCourses},
		{HostFunctions::Logging::logDiscoverMoreSampleProjects, &LoggingExtension::LogDiscoverMoreSampleProjects},
	};
	AddHostAppFunctions (hostApp, *this, functions);
}

KR::Ref<WB::Base> LoggingExtension::LogProjectAction (KR::Ref<WB::Base> action)
{
	logWriter.LogProjectAction (WB::As<WB::Value> (action).GetString ());
	return {};
}

KR::Ref<WB::Base> LoggingExtension::LogSampleProjectDownload (KR::Ref<WB::Base> idAndTitle)
{
	// Both items are read before the writer is called, so a short call logs nothing: for [7] the
	// size is 1, index 1 fails the check in GetValue and the exception leaves this method.
	const auto& items = Items (idAndTitle);
	int id = GetValue (items, 0).GetInteger ();
	KR::UniString title = GetValue (items, 1).GetString ();
	logWriter.LogSampleProjectDownload (id, title);
	return {};
}

KR::Ref<WB::Base> LoggingExtension::LogOpenOnlineCourse (KR::Ref<WB::Base> idAndTitle)
{
	const auto& items = Items (idAndTitle);
	int id = GetValue (items, 0).GetInteger ();
	KR::UniString title = GetValue (items, 1).GetString ();
	logWriter.LogOpenOnlineCourse (id, title);
	return {};
}

KR::Ref<WB::Base> LoggingExtension::LogOpenNews (KR::Ref<WB::Base> idTitleAndPosition)
{
	// The position in the array decides the meaning: [12, "Title", 3] logs id 12, that title and
	// position 3.
	const auto& items = Items (idTitleAndPosition);
	int id = GetValue (items, 0).GetInteger ();
	KR::UniString title = GetValue (items, 1).GetString ();
	int position = GetValue (items, 2).GetInteger ();
	logWriter.LogOpenNews (id, title, position);
	return {};
}

KR::Ref<WB::Base> LoggingExtension::LogDiscoverMoreOnlineCourses (KR::Ref<WB::Base>)
{
	logWriter.LogDiscoverMoreOnlineCourses ();
	return {};
}

KR::Ref<WB::Base> LoggingExtension::LogDiscoverMoreSampleProjects (KR::Ref<WB::Base>)
{
	logWriter.LogDiscoverMoreSampleProjects ();
	return {};
}

}
