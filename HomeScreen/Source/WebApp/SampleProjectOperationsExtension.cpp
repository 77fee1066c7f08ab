/*
 * Lists the host's sample projects for the page and carries out its requests to download, cancel,
 * open and remove them; it also opens course and sample pages in the browser. DownloadFile returns
 * no data. Progress and outcome come through the manager's status callback, which RelayStatus
 * turns into messages for the page. That callback is registered under this object's id for as long
 * as the object lives, and its messages need the sender stored by SetMessageSender.
 */
#include "WebApp/SampleProjectOperationsExtension.hpp"

#include "KR/Array.hpp"
#include "KR/Assert.hpp"
#include "KR/FunctionRunnable.hpp"
#include "KR/MessageLoopExecutor.hpp"
#include "KR/RunnableTask.hpp"
#include "KRUtils/Browser.hpp"
#include "Model/SampleProject.hpp"
#include "WB/Array.hpp"
#include "WB/Object.hpp"
#include "WB/Value.hpp"
#include "WebApp/HostAppFunction.hpp"
#include "WebApp/WebAppMessage.hpp"
#include "WebApp/WebLink.hpp"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace HS {

namespace {

using Status = ISampleProjectManager::Status;

// When the sample's file was last written, in seconds since 1970; none when the path names no
// file that can be read. The page compares it with the content server's record to offer updates.
std::optional<long long> ModificationTime (const KR::UniString& path)
{
	if (path.IsEmpty ())
		return std::nullopt;
	// The overloads that take an error code report failure through it instead of throwing, so a
	// file that cannot be queried merely lacks a date and does not end the whole listing.
	std::error_code error;
	const std::filesystem::path file (path.ToUtf8 ());
	if (!std::filesystem::is_regular_file (file, error))
		return std::nullopt;
	const std::filesystem::file_time_type written = std::filesystem::last_write_time (file, error);
	if (error)
		return std::nullopt;
	// The epoch of file_clock is left to the library, so the time is moved to the system clock
	// before it is counted. The cast drops the fraction: 1000.9 seconds become 1000.
	const auto system = std::chrono::file_clock::to_sys (written);
	return std::chrono::duration_cast<std::chrono::seconds> (system.time_since_epoch ()).count ();
}

// The sample's name in a download key: the text after the last "@" ("example@" + title).
KR::UniString GetModelFileName (const KR::UniString& key)
{
	KR::Array<KR::UniString> results;
	key.Split ("@", results);
	// A key should hold at least one "@": "example@House" splits into "example" and "House", and
	// the last part is returned. If execution goes on after a failed assertion, the last part is
	// still used, or the whole key when there are no parts.
	KR_ASSERT (results.GetSize () >= 2);
	return results.IsEmpty () ? key : results.GetLast ();
}

const char* TypeWord (Status status)
{
	// There is no default case, so compilers that check switches can point out a status added
	// later. The null below covers values outside the list, and RelayStatus sends nothing for it.
	switch (status) {
		case Status::Started: return "started";
		case Status::UpdateProgress: return "updateProgress";
		case Status::Success: return "success";
		case Status::Cancelled: return "cancelled";
		case Status::Failed: return "failed";
	}
	return nullptr;
}

// Returns null for anything that is not a text value, so callers can pass over an unsuitable
// argument without an exception. The pointer refers to the argument's own text and must not
// outlive it.
const KR::UniString* StringArgument (const KR::Ref<WB::Base>& argument)
{
	return WB::Is<WB::Value> (argument) ? WB::As<WB::Value> (argument).GetStringIf () : nullptr;
}

// A whole positive number of bytes, or 0.
std::uint64_t SizeArgument (const KR::Ref<WB::Base>& argument)
{
	if (!WB::Is<WB::Value> (argument))
		return 0;
	const WB::Value& value = WB::As<WB::Value> (argument);
	if (value.GetType () == WB::Value::Type::Integer)
		return value.GetInteger () > 0 ? static_cast<std::uint64_t> (value.GetInteger ()) : 0;
	constexpr double largest = 9007199254740992.0; // 2^53: every whole number below is exact
	double number = value.GetType () == WB::Value::Type::Double ? value.GetDouble () : 0;
	// The range tests come first, so the cast is only made for a number that fits; NaN fails them
	// too. Casting back exposes a fraction: 1048576.0 is accepted, while 1048576.5 differs from
	// 1048576 and gives 0.
	return number >= 1 && number < largest && number == static_cast<double> (static_cast<std::uint64_t> (number))
			   ? static_cast<std::uint64_t> (number)
			   : 0;
}

}

SampleProjectOperationsExtension::SampleProjectOperationsExtension (ISampleProjectManager& sampleProjectManager) :
	id (KR::Guid::Generate ()), sampleProjectManager (sampleProjectManager)
{
	// The callback captures `this`, so the object must not move, and the destructor has to remove
	// the callback under the same id.
	sampleProjectManager.RegisterStatusCallback (
		id, [this] (const ISampleProjectManager::StatusUpdate& update) { RelayStatus (update); });
}

SampleProjectOperationsExtension::~SampleProjectOperationsExtension ()
{
	sampleProjectManager.UnregisterStatusCallback (id);
}

void SampleProjectOperationsExtension::RegisterFunctions (KR::Ref<WB::Object> hostApp)
{
	static constexpr HostAppFunction<SampleProjectOperationsExtension> functions[] = {
		{HostFunctions::SampleProjectOperations::getExampleProjects,
		 &SampleProjectOperationsExtension::GetExampleProjects},
		{HostFunctions::SampleProjectOperations::removeSample, &SampleProjectOperationsExtension::RemoveSample},
		{HostFunctions::SampleProjectOperations::downloadFile, &SampleProjectOperationsExtension::DownloadFile},
		{HostFunctions::SampleProjectOperations::cancelDownloadFile,
		 &SampleProjectOperationsExtension::CancelDownloadFile},
		{HostFunctions::SampleProjectOperations::openExampleProject,
		 &SampleProjectOperationsExtension::OpenExampleProject},
		{HostFunctions::SampleProjectOperations::openOnlineCourse, &SampleProjectOperationsExtension::OpenOnlineCourse},
		{HostFunctions::SampleProjectOperations::discoverMoreOnlineCourses,
		 &SampleProjectOperationsExtension::DiscoverMoreOnlineCourses},
		{HostFunctions::SampleProjectOperations::discoverMoreSampleProjects,
		 &SampleProjectOperationsExtension::DiscoverMoreSampleProjects},
	};
	AddHostAppFunctions (hostApp, *this, functions);
}

void SampleProjectOperationsExtension::SetMessageSender (const WebAppMessageSender& sender)
{
	messageSender.emplace (sender);
}

KR::Ref<WB::Base> SampleProjectOperationsExtension::GetExampleProjects (KR::Ref<WB::Base>) const
{
	auto samples = KR::MakeRef<WB::Array> ();
	// File times are looked up on every call, so a sample downloaded since the last one now
	// carries `modified`. The seconds are sent as decimal text, such as "1700000000", and the
	// property is left out when no readable file is found.
	sampleProjectManager.EnumerateSampleProjects ([&] (const SampleProject& sample) {
		auto object = KR::MakeRef<WB::Object> ();
		object->AddItem ("title", KR::MakeRef<WB::Value> (sample.Title ()));
		object->AddItem ("path", KR::MakeRef<WB::Value> (sample.Path ()));
		object->AddItem ("image", KR::MakeRef<WB::Value> (sample.Thumbnail ()));
		object->AddItem ("size", KR::MakeRef<WB::Value> (sample.Size ()));
		// Beyond the four fields above, and only for a file on this computer.
		if (std::optional<long long> modified = ModificationTime (sample.Path ()))
			object->AddItem ("modified", KR::MakeRef<WB::Value> (KR::UniString (std::to_string (*modified))));
		samples->AddItem (object);
	});
	return samples;
}

KR::Ref<WB::Base> SampleProjectOperationsExtension::RemoveSample (KR::Ref<WB::Base> key)
{
	// The page passes the download key, not the bare title: "example@House" removes "House".
	sampleProjectManager.RemoveSampleProject (GetModelFileName (WB::As<WB::Value> (key).GetString ()));
	return {};
}

KR::Ref<WB::Base> SampleProjectOperationsExtension::DownloadFile (KR::Ref<WB::Base> request)
{
	// A request that is not an array is ignored, whereas an array with fewer than three texts
	// throws below.
	if (!WB::Is<WB::Array> (request))
		return {};
	KR::Array<KR::UniString> texts;
	// Beyond the three texts: a number after them is the size the sample's record names.
	std::uint64_t expectedBytes = 0;
	// Texts are picked by type, so other elements between them are skipped. A size counts only
	// after the third text, and the first usable one wins: [url, key, image, 2048, 4096] gives
	// 2048. An unusable one leaves 0, and a later element may still set it.
	for (const KR::Ref<WB::Base>& element : WB::As<WB::Array> (request).GetItemArray ()) {
		if (const KR::UniString* text = StringArgument (element))
			texts.Push (*text);
		else if (texts.GetSize () >= 3 && expectedBytes == 0)
			expectedBytes = SizeArgument (element);
	}
	if (texts.GetSize () < 3)
		throw std::logic_error ("Invalid DownloadSampleProject parameters!");
	const KR::UniString& url = texts[0];
	const KR::UniString& key = texts[1];
	const KR::UniString& image = texts[2];
	// The manager gets both the full key and the name cut from it. An expectedBytes of 0 means
	// that the page gave no usable size.
	sampleProjectManager.DownloadSampleProjectOfSize (key, GetModelFileName (key), url, image, expectedBytes);
	return {};
}

KR::Ref<WB::Base> SampleProjectOperationsExtension::CancelDownloadFile (KR::Ref<WB::Base> key)
{
	// An argument that is not text cancels nothing and raises no error.
	if (const KR::UniString* text = StringArgument (key))
		sampleProjectManager.CancelDownload (*text);
	return {};
}

KR::Ref<WB::Base> SampleProjectOperationsExtension::OpenExampleProject (KR::Ref<WB::Base> title)
{
	const KR::UniString* text = StringArgument (title);
	if (text == nullptr)
		return {};
	// Opened from the message loop, after the page's call has returned. The task holds the
	// manager and the title, not this extension, which may be gone (page closed) by then.
	ISampleProjectManager& manager = sampleProjectManager;
	// Copied because `text` points into the argument, which may be released once this call
	// returns. The manager is captured by reference, so it must still exist when the task runs.
	KR::UniString name = *text;
	KR::MessageLoopExecutor ().Execute (KR::RunnableTask (
		std::make_unique<KR::FunctionRunnable> ([&manager, name] { manager.OpenSampleProject (name); })));
	return {};
}

KR::Ref<WB::Base> SampleProjectOperationsExtension::OpenOnlineCourse (KR::Ref<WB::Base> address)
{
	OpenWebLink (WB::As<WB::Value> (address).GetString ());
	return {};
}

KR::Ref<WB::Base> SampleProjectOperationsExtension::DiscoverMoreOnlineCourses (KR::Ref<WB::Base>)
{
	// Unlike OpenOnlineCourse, this takes no address from the page; fixed words select the target.
	KRUtils::OpenRedirectCallInBrowser ("onboarding", "onlinecourses", "");
	return {};
}

KR::Ref<WB::Base> SampleProjectOperationsExtension::DiscoverMoreSampleProjects (KR::Ref<WB::Base>)
{
	KRUtils::OpenRedirectCallInBrowser ("onboarding", "exampleprojects", "");
	return {};
}

void SampleProjectOperationsExtension::RelayStatus (const ISampleProjectManager::StatusUpdate& update) const
{
	const char* type = TypeWord (update.status);
	// A status without a word is reported by the assertion and not sent. An update that arrives
	// before the sender is set is dropped, not kept for later.
	if (!KR_ASSERT (type != nullptr) || !messageSender.has_value ())
		return;
	// The low 32 bits, read as a signed number.
	auto progress = static_cast<std::int32_t> (static_cast<std::uint32_t> (update.progress));
	// Progress travels as text: 42 is sent as "42", and a value whose low 32 bits are all set as
	// "-1".
	PostWebAppMessage (MakeWebAppMessage (update.key, type, KR::UniString (std::to_string (progress))), *messageSender);
}

}
