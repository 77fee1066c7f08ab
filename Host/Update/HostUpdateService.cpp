/*
 * Checks an update feed, downloads the package it announces and files that package as installed,
 * reporting checks and downloads to the shared update manager. A check either reuses the answer
 * kept on disk or fetches the feed, which is validated before it is kept and turned into a result.
 * A download lands in the packages folder and gets its final name only after its checksum matches;
 * installing hashes it again, moves it and records its version. That recorded version is what
 * later checks compare the feed with. Network and idle callbacks hold a plain pointer to the
 * service, so its destructor has to stop them.
 */
#include "Update/HostUpdateService.hpp"

#include "FL/AtomicFile.hpp"
#include "FL/FileContents.hpp"
#include "KR/CallbackGuard.hpp"
#include "KRUtils/Browser.hpp"
#include "KRUtils/ProductVersionInfo.hpp"
#include "PQUpdate/CachedUpdateCheckResult.hpp"
#include "PQUpdate/ErrorCodes.hpp"
#include "PQUpdate/UpdateManager.hpp"
#include "Services/Sha256.hpp"

#include <libsoup/soup.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace Host {

namespace {

// Both names are relative to the options' folder.
constexpr const char* keptAnswerFile = "last-check.json";
constexpr const char* installedVersionFile = "installed-version";
// For a feed that gives no size.
constexpr std::uint64_t maxPackageBytes = 4ull * 1024 * 1024 * 1024;

PQUpdate::UpdateManager& Manager ()
{
	return PQUpdate::UpdateManager::GetInstance ();
}

// Splits at dots and reads each part as a decimal number, so "3.10" gives 3 and 10. Text after the
// digits is ignored, and a part without leading digits counts as 0.
std::vector<long> VersionParts (const std::string& version)
{
	std::vector<long> parts;
	std::stringstream stream (version);
	std::string part;
	while (std::getline (stream, part, '.'))
		parts.push_back (std::strtol (part.c_str (), nullptr, 10));
	return parts;
}

// Negative, zero or positive as `left` is older than, equal to or newer than `right`.
int CompareVersions (const std::string& left, const std::string& right)
{
	std::vector<long> a = VersionParts (left);
	std::vector<long> b = VersionParts (right);
	// The shorter version is filled up with zeros, so "3.1" equals "3.1.0". The vectors then
	// compare part by part as numbers, which puts "3.10" after "3.9", unlike a text comparison.
	std::size_t count = std::max (a.size (), b.size ());
	a.resize (count, 0);
	b.resize (count, 0);
	return a < b ? -1 : (a == b ? 0 : 1);
}

// The version comes from the feed; only harmless characters make it into a file name.
std::string PackageFileName (const std::string& version)
{
	// An empty or overlong version, one with "..", or one with a character such as a slash falls
	// back to "package.pkg"; "3.1.0" becomes "3.1.0.pkg".
	bool safe = !version.empty () && version.size () <= 64 && version.find ("..") == std::string::npos &&
				std::all_of (version.begin (), version.end (),
							 [] (char c) { return g_ascii_isalnum (c) || c == '.' || c == '-'; });
	return (safe ? version : std::string ("package")) + ".pkg";
}

// The feed must have passed FeedProblem: value() covers a missing field with its default but
// throws on one of the wrong type. Without a "latest" object the result carries only the library
// flag.
std::unique_ptr<PQUpdate::UpdateCheckResult> ResultOf (const nlohmann::json& feed, const std::string& installed)
{
	auto result = std::make_unique<PQUpdate::UpdateCheckResult> ();
	result->LibraryUpdateAvailable = feed.value ("libraryUpdate", false);
	if (!feed.contains ("latest") || !feed["latest"].is_object ())
		return result;
	const nlohmann::json& latest = feed["latest"];
	std::string version = latest.value ("version", "");
	// An equal or older version is still described in the result, but not offered as an update.
	result->UpdateAvailable = !version.empty () && CompareVersions (version, installed) > 0;
	result->VersionText = version;
	result->Type = static_cast<PQUpdate::PackageType> (latest.value ("packageType", 0));
	result->ManualDownload = latest.value ("manualDownload", false);
	result->DetailText = latest.value ("detail", "");
	result->PackageSize = latest.value ("size", std::uint64_t {0});
	constexpr std::uint64_t megabyte = 1024UL * 1024;
	// Rounds up to whole megabytes and keeps the number within 1 to 65535, so the narrowing cast
	// loses nothing: 2500000 bytes show as 3, and a missing size as 1.
	result->QuantityValue = static_cast<KR::UInt16> (
		std::min<std::uint64_t> (65535, std::max<std::uint64_t> (1, (result->PackageSize + megabyte - 1) / megabyte)));
	result->QuantityUnit = "MB";
	if (latest.contains ("note"))
		result->Note = KR::UniString (latest.value ("note", ""));
	// The link stays unset when the release notes address is not a web address.
	std::string notes = latest.value ("releaseNotes", "");
	if (KRUtils::IsWebUrl (notes))
		result->Link = KR::UniString (notes);
	result->PackageUrl = latest.value ("packageUrl", "");
	// Hex digits in either case name the same digest; the service computes lower case.
	std::string sha256 = latest.value ("sha256", "");
	std::transform (sha256.begin (), sha256.end (), sha256.begin (), [] (char c) { return g_ascii_tolower (c); });
	result->PackageSha256 = sha256;
	return result;
}

// Why a feed cannot be used, or nothing. A field may be missing; one that is there has its type.
std::optional<std::string> FeedProblem (const nlohmann::json& feed)
{
	using Json = nlohmann::json;
	using Check = bool (*) (const Json&);
	// Lambdas without captures convert to plain function pointers, which lets the table below pair
	// each field with its check.
	const Check isString = [] (const Json& value) { return value.is_string (); };
	const Check isBoolean = [] (const Json& value) { return value.is_boolean (); };
	// The parser stores a whole number as unsigned only when it has no minus sign, so a negative
	// size is refused here.
	const Check isCount = [] (const Json& value) { return value.is_number_unsigned (); };
	const Check isInteger = [] (const Json& value) { return value.is_number_integer (); };
	// A missing key passes, but an explicit null does not, since it is none of the expected types.
	auto wrong = [] (const Json& object, const char* key, Check check) {
		auto found = object.find (key);
		return found != object.end () && !check (*found);
	};
	if (!feed.is_object ())
		return "the update feed is not an object";
	if (wrong (feed, "updateUrl", isString) || wrong (feed, "libraryUpdate", isBoolean))
		return "the update feed has a field of the wrong type";
	// A feed without a latest version is valid and simply announces nothing.
	auto latest = feed.find ("latest");
	if (latest == feed.end ())
		return std::nullopt;
	if (!latest->is_object ())
		return "the update feed's latest version is not an object";
	const std::pair<const char*, Check> fields[] = {
		{"version", isString},		{"packageType", isInteger}, {"manualDownload", isBoolean},
		{"detail", isString},		{"size", isCount},			{"note", isString},
		{"releaseNotes", isString}, {"packageUrl", isString},	{"sha256", isString},
	};
	for (const auto& [key, check] : fields)
		if (wrong (*latest, key, check))
			return std::string ("the update feed's latest version has a \"") + key + "\" of the wrong type";
	// Read after the loop, which has made sure that it is a string. A missing checksum passes, so
	// the check can still report the version, but OnFinished and Install both refuse such a
	// package.
	std::string sha256 = latest->value ("sha256", "");
	if (!sha256.empty () && (sha256.size () != 64 || !std::all_of (sha256.begin (), sha256.end (),
																   [] (char c) { return g_ascii_isxdigit (c); })))
		return "the update feed's checksum is not 64 hex digits";
	return std::nullopt;
}

// Ends a running check as failed whatever went wrong, so that the next check can start.
template <class F> void Guarded (F&& work)
{
	// The manager is told only while a check is running, so a failure after the check was already
	// reported does not report it twice.
	KR_GUARDED ("update service", std::forward<F> (work), [] (const std::string& failure) {
		if (Manager ().IsCheckRunning ())
			Manager ().ReportCheckFailed (KR::ErrorStatus (PQUpdate::DownloadFailedError, KR::UniString (failure)));
	});
}

// The answer of an earlier check ({"time": seconds, "feed": {...}}), when one is kept and sound.
std::optional<nlohmann::json> ReadKeptAnswer (const std::filesystem::path& folder)
{
	FL::Location file (folder / keptAnswerFile);
	std::string text;
	KR::ErrorStatus status = FL::ReadFileContents (file, text);
	// No file yet is the normal state before the first successful check, so it gives no warning.
	if (status.GetErrorCode () == ENOENT)
		return std::nullopt;
	// With exceptions turned off, bad JSON becomes a discarded value; a failed read leaves null.
	// Neither is an object, so both end in the damaged branch below.
	nlohmann::json answer = status.IsOK () ? nlohmann::json::parse (text, nullptr, false) : nlohmann::json ();
	if (answer.is_object () && answer.contains ("time") && answer["time"].is_number_integer () &&
		answer.contains ("feed") && !FeedProblem (answer["feed"]).has_value ())
		return answer;
	// A damaged answer counts as none; it is kept aside for a look, never read again.
	FL::Location aside;
	KR::ErrorStatus asideStatus = FL::PutAside (file, aside);
	KR_WARNING ("update service: the kept answer \"%T\" is damaged (%T); %T", file.ToDisplayText (),
				status.IsOK () ? KR::UniString ("not a kept feed") : status.GetErrorMessage (),
				asideStatus.IsOK () ? KR::UniString ("it was put aside") : asideStatus.GetErrorMessage ());
	return std::nullopt;
}

}

HostUpdateService::HostUpdateService (Options options) :
	options (std::move (options)), session (KR::GObjectHandle<SoupSession>::Adopt (soup_session_new ())),
	cancellable (KR::GObjectHandle<GCancellable>::Adopt (g_cancellable_new ()))
{
	// The parameter hides the member and has been moved from, so the body must go through
	// this->options.
	std::error_code error;
	std::filesystem::create_directories (this->options.folder / "packages", error);
	// Transfers that the last session dropped (or a crash interrupted) never completed.
	for (const auto& item : std::filesystem::directory_iterator (this->options.folder / "packages", error))
		if (item.path ().filename ().string ().starts_with (SampleDownload::temporaryPrefix))
			std::filesystem::remove (item.path (), error);
}

HostUpdateService::~HostUpdateService ()
{
	// The download was started with this object as its receiver.
	if (download != nullptr)
		download->Detach ();
	// The idle callback would otherwise run with a pointer to a destroyed object.
	if (pendingReport != 0)
		g_source_remove (pendingReport);
	// A pending feed request ends with "cancelled" and no longer touches this object.
	g_cancellable_cancel (cancellable.Get ());
}

void HostUpdateService::StartCheck (bool forced)
{
	std::optional<nlohmann::json> answer = ReadKeptAnswer (options.folder);
	// With a limit of 3600 seconds, an answer 3599 seconds old is reported without a request,
	// while one of 3600 seconds leads to a new one.
	bool fresh =
		answer.has_value () && std::time (nullptr) - (*answer)["time"].get<std::int64_t> () < options.cacheSeconds;
	if (!forced && fresh) {
		ReportKeptAnswer (false, {});
		return;
	}
	auto message = KR::GObjectHandle<SoupMessage>::Adopt (soup_message_new (SOUP_METHOD_GET, options.feedUrl.c_str ()));
	// libsoup gives null for an address it cannot parse. The kept answer then stands in, marked as
	// coming from a failed check.
	if (!message) {
		ReportKeptAnswer (true, "the update feed address is not valid");
		return;
	}
	soup_session_send_and_read_async (
		session.Get (), message.Get (), G_PRIORITY_DEFAULT, cancellable.Get (),
		[] (GObject* source, GAsyncResult* result, gpointer data) {
			KR::GErrorHandle error;
			KR::GBytesHandle bytes (soup_session_send_and_read_finish (SOUP_SESSION (source), result, error.Out ()));
			SoupMessage* sent = soup_session_get_async_result_message (SOUP_SESSION (source), result);
			// This has to come before any use of data: after the destructor cancels the request,
			// the callback still runs, but the service is gone.
			if (g_error_matches (error.Get (), G_IO_ERROR, G_IO_ERROR_CANCELLED))
				return;
			std::string body;
			std::string failure;
			// A transport error leaves no usable response, so it is tested before the HTTP status.
			// Any status other than 200 is a failure too, for example "the update feed answered
			// 404".
			if (error) {
				failure = error->message;
			} else if (soup_message_get_status (sent) != SOUP_STATUS_OK) {
				failure = "the update feed answered " + std::to_string (soup_message_get_status (sent));
			} else {
				gsize size = 0;
				const char* text = static_cast<const char*> (g_bytes_get_data (bytes.Get (), &size));
				// GLib may give a null pointer for empty bytes; the empty body is then turned down
				// as invalid JSON in FeedAnswered.
				body.assign (text != nullptr ? text : "", size);
			}
			Guarded ([&] { static_cast<HostUpdateService*> (data)->FeedAnswered (body, failure); });
		},
		this);
}

void HostUpdateService::FeedAnswered (const std::string& body, const std::string& failure)
{
	// After a failed request nothing is parsed, and the reason passed in is used as it is.
	nlohmann::json feed = failure.empty () ? nlohmann::json::parse (body, nullptr, false) : nlohmann::json ();
	std::string problem = failure;
	if (problem.empty () && feed.is_discarded ())
		problem = "the update feed is not valid JSON";
	else if (problem.empty ())
		problem = FeedProblem (feed).value_or ("");
	// Only a feed that can be read is kept for later sessions.
	if (!problem.empty ()) {
		// The new feed is dropped and the last good answer on disk stays untouched, so it can be
		// shown instead.
		ReportKeptAnswer (true, problem);
		return;
	}
	updateUrl = feed.value ("updateUrl", "");
	// The feed itself is kept rather than the finished result, so a later report compares it anew
	// with the version installed by then.
	FL::WriteFileAtomically (
		FL::Location (options.folder / keptAnswerFile),
		nlohmann::json {{"time", static_cast<std::int64_t> (std::time (nullptr))}, {"feed", feed}}.dump ());
	Manager ().ReportCheckFinished (ResultOf (feed, GetInstalledVersion ()));
}

// From the main loop, so that an unforced check never reports inside CheckForUpdate.
void HostUpdateService::ReportKeptAnswer (bool checkFailed, const std::string& failure)
{
	// Stored before the test for a pending report: when one is already waiting, it picks up these
	// newer values and reports once.
	keptAnswerFailed = checkFailed;
	keptAnswerFailure = failure;
	if (pendingReport != 0)
		return;
	pendingReport = g_idle_add (
		[] (gpointer data) -> gboolean {
			auto* self = static_cast<HostUpdateService*> (data);
			// Cleared first, since the source ends with this call; the destructor must not remove
			// it again, and a new check may schedule another.
			self->pendingReport = 0;
			Guarded ([&] {
				// Read again instead of passed along, because the callers on the failure paths may
				// have no answer at all. Without one, the check ends as failed with the stored
				// reason.
				std::optional<nlohmann::json> answer = ReadKeptAnswer (self->options.folder);
				if (!answer.has_value ()) {
					Manager ().ReportCheckFailed (
						KR::ErrorStatus (PQUpdate::DownloadFailedError, KR::UniString (self->keptAnswerFailure)));
					return;
				}
				self->updateUrl = (*answer)["feed"].value ("updateUrl", "");
				auto result = ResultOf ((*answer)["feed"], self->GetInstalledVersion ());
				// The time is squeezed into 32 bits: a negative one becomes 0 and one past
				// 2147483647 becomes that limit, instead of wrapping around.
				auto cached = std::make_unique<PQUpdate::CachedUpdateCheckResult> (
					*result, static_cast<KR::Int32> (std::clamp<std::int64_t> (
								 (*answer)["time"].get<std::int64_t> (), 0, std::numeric_limits<KR::Int32>::max ())));
				// Tells an answer shown because the new check failed from one that was simply
				// recent enough.
				cached->Flag = self->keptAnswerFailed;
				Manager ().ReportCheckFinished (std::move (cached));
			});
			return G_SOURCE_REMOVE;
		},
		this);
}

// Compares only the size, which is quick; the contents are hashed in Install. A missing file sets
// the error and counts as not downloaded.
bool HostUpdateService::IsPackageDownloaded (const PQUpdate::UpdateCheckResult& result) const
{
	std::error_code error;
	auto size = std::filesystem::file_size (PackageFile (result), error);
	return !error && size == result.PackageSize;
}

// A return of 0 means only that the download was started; its end is reported to the manager from
// OnFinished.
KR::Int32 HostUpdateService::StartDownload (const PQUpdate::UpdateCheckResult& result, KR::ErrorStatus& error)
{
	std::filesystem::path folder = options.folder / "packages";
	std::error_code fileError;
	std::filesystem::create_directories (folder, fileError);
	auto space = std::filesystem::space (folder, fileError);
	// When the free space cannot be found out, the download is tried anyway. A feed without a size
	// gives 0 here and passes.
	if (!fileError && space.available < result.PackageSize) {
		error = KR::ErrorStatus (PQUpdate::NotEnoughDiskSpaceError, "not enough free disk space");
		return PQUpdate::NotEnoughDiskSpaceError;
	}
	if (download != nullptr)
		download->Detach ();
	// Kept because OnFinished gets the file but not the check result it belongs to.
	downloadVersion = result.VersionText.ToUtf8 ();
	downloadSha256 = result.PackageSha256;
	// The feed's size is the most the package may have: a server that sends more is not waited for.
	SampleDownload::Options limits;
	limits.maxBytes = result.PackageSize > 0 ? result.PackageSize : maxPackageBytes;
	download = SampleDownload::Start (session.Get (), *this, result.VersionText, result.PackageUrl, folder, limits);
	return 0;
}

void HostUpdateService::StopDownload ()
{
	// Without a current download this does nothing, so it can be called at any time.
	if (download != nullptr)
		download->Detach ();
	download.reset ();
}

void HostUpdateService::OnStarted (SampleDownload&)
{
}

void HostUpdateService::OnProgress (SampleDownload&, int percent)
{
	Manager ().ReportDownloadProgress (percent);
}

void HostUpdateService::OnFinished (SampleDownload&, SampleDownload::Outcome outcome, const std::filesystem::path& file,
									const std::string& reason)
{
	// Dropped before the manager is told: if a report led to a new download, a later reset would
	// throw that one away.
	download.reset ();
	// A cancelled download is not reported as a failure.
	if (outcome == SampleDownload::Outcome::Cancelled)
		return;
	if (outcome == SampleDownload::Outcome::Failed) {
		Manager ().ReportDownloadFailed (KR::ErrorStatus (PQUpdate::DownloadFailedError, KR::UniString (reason)));
		return;
	}
	std::error_code error;
	// The empty test is needed besides the comparison: FileSha256 gives an empty text for a file
	// it cannot open, which would match a missing checksum.
	if (downloadSha256.empty () || FileSha256 (file) != downloadSha256) {
		std::filesystem::remove (file, error);
		Manager ().ReportDownloadFailed (
			KR::ErrorStatus (PQUpdate::DownloadFailedError, "the package does not match its checksum"));
		return;
	}
	// Source and target share a folder, so this is a plain rename. From here on PackageFile finds
	// the package under its version.
	std::filesystem::rename (file, options.folder / "packages" / PackageFileName (downloadVersion), error);
	if (error) {
		std::filesystem::remove (file, error);
		Manager ().ReportDownloadFailed (KR::ErrorStatus (PQUpdate::DownloadFailedError, "cannot keep the package"));
		return;
	}
	Manager ().ReportDownloadFinished ();
}

// Returns 0 on success; otherwise a code, with the text in error. The two flags have no effect
// here.
KR::Int32 HostUpdateService::Install (const PQUpdate::UpdateCheckResult& result, bool, bool, KR::ErrorStatus& error)
{
	std::filesystem::path package = PackageFile (result);
	std::error_code fileError;
	// Nothing downloaded is used unless it is exactly what the feed announced.
	if (result.PackageSha256.empty () || FileSha256 (package) != result.PackageSha256) {
		// With the file gone, IsPackageDownloaded no longer accepts it by its size and a new
		// download is needed.
		std::filesystem::remove (package, fileError);
		error = KR::ErrorStatus (PQUpdate::DownloadFailedError, "the downloaded package is damaged");
		return PQUpdate::InstallationAbortedError;
	}
	std::filesystem::create_directories (options.folder / "installed", fileError);
	std::filesystem::rename (package, options.folder / "installed" / package.filename (), fileError);
	// The move is tested first, so the version is recorded only once the package is in the
	// installed folder. A failure to create that folder shows up as a failed move.
	if (fileError ||
		!FL::WriteFileAtomically (FL::Location (options.folder / installedVersionFile), result.VersionText.ToUtf8 ())
			 .IsOK ()) {
		error = KR::ErrorStatus (PQUpdate::DownloadFailedError, "the update could not be filed as installed");
		return PQUpdate::DownloadFailedError;
	}
	// Called last, when the recorded version is already in place; the callback is optional.
	if (options.onInstalled)
		options.onInstalled (result.VersionText.ToUtf8 ());
	return 0;
}

void HostUpdateService::ResetHostAppView () const
{
	if (options.onResetView)
		options.onResetView ();
}

KR::UniString HostUpdateService::GetUpdateUrl () const
{
	// Taken from the feed last reported, whether fresh or kept.
	return updateUrl;
}

std::string HostUpdateService::InstalledNotice (const std::string& version)
{
	return "The update package for version " + version +
		   " was checked and prepared. Restart the application to use the new version; until then this "
		   "session goes on with the version it started with.";
}

// A version recorded by Install takes precedence over the one built into the program, so a package
// already filed is not offered again before the restart.
std::string HostUpdateService::GetInstalledVersion () const
{
	std::ifstream stream (options.folder / installedVersionFile);
	std::string installed;
	// Extraction skips blanks and stops at the next one, so a trailing line break does not end up
	// in the version.
	if (stream >> installed && !installed.empty ())
		return installed;
	KRUtils::ProductVersionInfo info;
	return info.GetShortVersionString ().ToUtf8 () + "." + info.GetUpdateVersionString ().ToUtf8 () + "." +
		   info.GetHotfixVersionString ().ToUtf8 ();
}

std::filesystem::path HostUpdateService::PackageFile (const PQUpdate::UpdateCheckResult& result) const
{
	// Must name the file exactly as OnFinished does, or finished downloads would not be found.
	return options.folder / "packages" / PackageFileName (result.VersionText.ToUtf8 ());
}

}
