/*
 * Keeps the downloaded sample projects as files in one folder with a JSON index, and fetches new
 * ones a few at a time. Download records a request in `running` and queues its key; StartWaiting
 * turns queued keys into transfers while slots are free. OnFinished gives the slot back, lets
 * Finished place a completed file, and calls StartWaiting again. Finished moves the file into the
 * folder, then updates `samples` and the index before it reports success. The shared state has no
 * lock, so calls belong on the main loop, where the downloads report.
 */
#include "Samples/SampleLibrary.hpp"

#include "FL/AtomicFile.hpp"
#include "FL/FileContents.hpp"
#include "KR/Assert.hpp"
#include "KR/GLibHandles.hpp"
#include "KR/Pref/FixPathSession.hpp"
#include "Projects/ProjectFileFormat.hpp"
#include "Projects/ProjectOpener.hpp"
#include "Samples/DataUrl.hpp"
#include "Samples/SampleDownload.hpp"
#include "Services/SafeFileName.hpp"

#include <libsoup/soup.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <deque>

namespace Host {

namespace {

using Json = nlohmann::json;
using Status = SampleLibrary::StatusUpdate::Status;

// The page sends the card's picture as a data URL or as its address; anything else, or a
// picture too large to keep, is dropped.
KR::UniString AcceptedImage (const KR::UniString& image)
{
	// Base64 writes three bytes as four characters, so the limit on the text is 4194304 * 4 / 3 +
	// 64 = 5592469 characters; a longer text is dropped, not cut.
	const std::string& text = image.ToUtf8 ();
	if (text.size () > maxInlineImageBytes * 4 / 3 + 64)
		return {};
	if (image.BeginsWith ("data:image/") || image.BeginsWith ("http://") || image.BeginsWith ("https://"))
		return image;
	return {};
}

// Accepts only a direct entry of the folder: no slash can lead elsewhere, and refusing a leading
// dot rules out "." and ".." along with the hidden temporary files.
bool IsPlainName (const std::string& name)
{
	return !name.empty () && name[0] != '.' && name.find ('/') == std::string::npos &&
		   name.find ('\0') == std::string::npos;
}

}

struct SampleLibrary::Transfers final : SampleDownload::IListener {
	struct Running {
		std::shared_ptr<SampleDownload> download; // none while it waits for its turn
		KR::UniString title;
		KR::UniString image;
		KR::UniString url;
		std::uint64_t expectedBytes = 0;
	};

	SampleLibrary& library;
	KR::GObjectHandle<SoupSession> session;
	// Holds waiting and started requests alike, which is what IsDownloading looks at. An entry is
	// erased before its final report, so a listener may request the same key again from inside
	// that report.
	std::map<KR::UniString, Running> running;
	std::deque<KR::UniString> waiting;
	// Started transfers whose OnFinished has not come yet; waiting requests do not count.
	std::size_t active = 0;

	Transfers (SampleLibrary& library, const Options& options) :
		library (library), session (KR::GObjectHandle<SoupSession>::Adopt (soup_session_new_with_options (
							   "timeout", options.timeoutSeconds, "user-agent", "HomeScreenHost/1.0", nullptr)))
	{
	}

	~Transfers () override
	{
		// Detached before the session is aborted, so that the transfers ending there make no call
		// into this half-destroyed listener.
		for (auto& [key, transfer] : running)
			if (transfer.download != nullptr)
				transfer.download->Detach ();
		soup_session_abort (session.Get ());
	}

	void OnStarted (SampleDownload& download) override { library.Report (download.GetKey (), Status::Started, 0); }

	void OnProgress (SampleDownload& download, int percent) override
	{
		library.Report (download.GetKey (), Status::UpdateProgress, percent);
	}

	void OnFinished (SampleDownload& download, SampleDownload::Outcome outcome, const std::filesystem::path& file,
					 const std::string& reason) override
	{
		// NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, the download may go below
		KR::UniString key = download.GetKey ();
		// StartWaiting below compares this count with the limit: at a limit of 3 it falls from 3
		// to 2, and one waiting download can begin.
		--active;
		if (outcome == SampleDownload::Outcome::Success) {
			library.Finished (key, file);
		} else {
			if (outcome == SampleDownload::Outcome::Failed)
				KR_MESSAGE ("sample download \"%T\" failed: %T", key, reason);
			running.erase (key);
			library.Report (key, outcome == SampleDownload::Outcome::Cancelled ? Status::Cancelled : Status::Failed, 0);
		}
		library.StartWaiting ();
	}
};

SampleLibrary::Options SampleLibrary::OptionsFromPreferences ()
{
	Options options;
	constexpr long megabyte = 1024L * 1024;
	long defaultMegabytes = static_cast<long> (options.maxDownloadBytes / megabyte);
	long megabytes = defaultMegabytes;
	KRPref::FixPathSession session ("SampleProjects", true);
	session.GetLongValue ("MaxDownloadMegabytes", megabytes, defaultMegabytes, KRPref::WriteBackMode::WriteBackDefault);
	// Zero or less keeps the default of 2048 megabytes: 0 would mean "no limit" to SampleDownload,
	// and a negative number would become a huge unsigned one. A setting of 500 gives 524288000
	// bytes.
	if (megabytes > 0)
		options.maxDownloadBytes = static_cast<std::uint64_t> (megabytes) * megabyte;
	return options;
}

SampleLibrary::SampleLibrary (const std::filesystem::path& samplesFolder, ProjectOpener& opener) :
	SampleLibrary (samplesFolder, opener, Options {})
{
}

SampleLibrary::SampleLibrary (const std::filesystem::path& samplesFolder, ProjectOpener& opener,
							  const Options& options) :
	folder (samplesFolder),
	indexFile (samplesFolder / "samples.json"), opener (opener), options (options),
	transfers (std::make_unique<Transfers> (*this, options))
{
	// The leftovers are cleared here, before a download can start, because the temporary file of a
	// running transfer carries the same prefix.
	std::error_code error;
	std::filesystem::create_directories (folder, error);
	// Downloads that a crash interrupted never completed.
	for (const auto& item : std::filesystem::directory_iterator (folder, error))
		if (item.path ().filename ().string ().starts_with (SampleDownload::temporaryPrefix))
			std::filesystem::remove (item.path (), error);
	FL::RemoveStaleTemporaryFiles (FL::Location (indexFile));
	Load ();
}

SampleLibrary::~SampleLibrary ()
{
	listeners.Clear ();
	transfers.reset ();
}

// Rebuilds `samples` from the index. The flag is reset as well, so a later Refresh tries again to
// put a damaged index aside and, if that works, Save may write once more.
void SampleLibrary::Load ()
{
	samples.clear ();
	keepsDamagedIndex = false;
	std::string text;
	KR::ErrorStatus readStatus = FL::ReadFileContents (FL::Location (indexFile), text);
	// A missing index is the normal first start, not damage: the list stays empty and nothing is
	// put aside.
	if (readStatus.GetErrorCode () == ENOENT)
		return;
	// With exceptions turned off, malformed text parses to a discarded value. That is not an
	// object, so it takes the same branch as an unreadable file.
	Json document = readStatus.IsOK () ? Json::parse (text, nullptr, false) : Json ();
	if (!document.is_object () || !document.contains ("samples") || !document["samples"].is_array ()) {
		// The samples stay in the folder; only their titles and pictures are lost from the index,
		// and the damaged index is kept for whoever wants to look at it.
		std::string why = readStatus.IsOK () ? "it is damaged" : readStatus.GetErrorMessage ().ToUtf8 ();
		FL::Location aside;
		KR::ErrorStatus asideStatus = FL::PutAside (FL::Location (indexFile), aside);
		keepsDamagedIndex = !asideStatus.IsOK ();
		KR::UniString kept =
			asideStatus.IsOK ()
				? KR::UniString::Printf ("it was kept as \"%T\"", aside.ToDisplayText ())
				: KR::UniString::Printf ("it could not be put aside (%T)", asideStatus.GetErrorMessage ());
		KR_WARNING ("the sample index \"%T\" could not be read (%T); %T", indexFile.string (), why, kept);
		return;
	}
	for (const Json& item : document["samples"]) {
		if (!item.is_object () || !item.value ("title", Json ()).is_string () ||
			!item.value ("file", Json ()).is_string ())
			continue;
		Sample sample {KR::UniString (item["title"].get<std::string> ()), item["file"].get<std::string> (),
					   KR::UniString (item.value ("image", std::string ()))};
		std::error_code error;
		// Only names inside the folder, so an edited index cannot point anywhere else.
		if (!IsPlainName (sample.file) || !std::filesystem::is_regular_file (folder / sample.file, error))
			continue;
		// The first entry with a title wins. Titles stay unique because FileOf, Remove and
		// Finished find a sample by title alone.
		if (std::none_of (samples.begin (), samples.end (), [&] (const Sample& s) { return s.title == sample.title; }))
			samples.push_back (std::move (sample));
	}
}

void SampleLibrary::Save ()
{
	// Changes then live only in memory, until the next Load.
	if (keepsDamagedIndex) {
		KR_WARNING ("the sample index \"%T\" is not saved: it holds a damaged index that could not be put aside",
					indexFile.string ());
		return;
	}
	Json list = Json::array ();
	for (const Sample& sample : samples)
		list.push_back ({{"title", sample.title.ToUtf8 ()}, {"file", sample.file}, {"image", sample.image.ToUtf8 ()}});
	Json document {{"version", 1}, {"samples", list}};
	// The replace handler substitutes invalid UTF-8, where the default handler would make dump
	// throw.
	KR::ErrorStatus status = FL::WriteFileAtomically (
		FL::Location (indexFile), document.dump (1, '\t', false, Json::error_handler_t::replace) + "\n");
	if (!status.IsOK ())
		KR_WARNING (status.GetErrorMessage ());
}

void SampleLibrary::Refresh ()
{
	Load ();
}

void SampleLibrary::Enumerate (KR::FunctionRef<void (const HS::SampleProject&)> callback) const
{
	// The callback runs inside this loop, so it must not change `samples`. An entry whose file has
	// vanished is skipped but stays in the index.
	for (const Sample& sample : samples) {
		std::filesystem::path file = folder / sample.file;
		std::error_code error;
		if (!std::filesystem::is_regular_file (file, error))
			continue;
		unsigned long long size = std::filesystem::file_size (file, error);
		callback (HS::SampleProject (sample.title, KR::UniString (file.string ()), sample.image, error ? 0 : size));
	}
}

std::optional<std::filesystem::path> SampleLibrary::FileOf (const KR::UniString& title) const
{
	auto found = std::find_if (samples.begin (), samples.end (), [&] (const Sample& s) { return s.title == title; });
	if (found == samples.end ())
		return std::nullopt;
	return folder / found->file;
}

bool SampleLibrary::Remove (const KR::UniString& title)
{
	auto found = std::find_if (samples.begin (), samples.end (), [&] (const Sample& s) { return s.title == title; });
	if (found == samples.end ())
		return false;
	std::error_code error;
	std::filesystem::remove (folder / found->file, error);
	samples.erase (found);
	Save ();
	return true;
}

void SampleLibrary::Download (const KR::UniString& key, const KR::UniString& title, const KR::UniString& url,
							  const KR::UniString& image, std::uint64_t expectedBytes)
{
	// The page shows one card per key; a second request while one runs changes nothing.
	if (IsDownloading (key))
		return;
	// The null download marks the request as waiting. The entry must exist before StartWaiting
	// runs, which passes over a queued key that it cannot find here.
	transfers->running[key] = Transfers::Running {nullptr, title, AcceptedImage (image), url, expectedBytes};
	transfers->waiting.push_back (key);
	StartWaiting ();
}

void SampleLibrary::StartWaiting ()
{
	// A limit of 0 counts as 1, or no download would ever begin. With a limit of 3, five requests
	// start three and leave two queued.
	while (transfers->active < std::max<std::size_t> (1, options.maxConcurrentDownloads) &&
		   !transfers->waiting.empty ()) {
		KR::UniString key = transfers->waiting.front ();
		transfers->waiting.pop_front ();
		auto found = transfers->running.find (key);
		if (found == transfers->running.end () || found->second.download != nullptr)
			continue;
		SampleDownload::Options limits;
		limits.maxRedirects = options.maxRedirects;
		limits.maxBytes = options.maxDownloadBytes;
		limits.expectedBytes = found->second.expectedBytes;
		limits.minBytesPerSecond = options.minBytesPerSecond;
		limits.throughputWindowMs = options.throughputWindowMs;
		// Start returns before the transfer begins, so the pointer and the count are in place when
		// the first listener call arrives.
		found->second.download =
			SampleDownload::Start (transfers->session.Get (), *transfers, key, found->second.url, folder, limits);
		++transfers->active;
	}
}

void SampleLibrary::Cancel (const KR::UniString& key)
{
	auto found = transfers->running.find (key);
	if (found == transfers->running.end ())
		return;
	// A started download keeps its entry and its slot until OnFinished brings the outcome;
	// Cancelled is reported from there.
	if (found->second.download != nullptr) {
		found->second.download->Cancel ();
		return;
	}
	// Not begun yet: it leaves the queue and is over.
	transfers->running.erase (found);
	// A key left in the queue would let a later request for it start ahead of its turn.
	std::erase (transfers->waiting, key);
	Report (key, Status::Cancelled, 0);
}

bool SampleLibrary::IsDownloading (const KR::UniString& key) const
{
	return transfers->running.contains (key);
}

// True means that the file was handed to the opener, not that the project opened.
bool SampleLibrary::Open (const KR::UniString& title)
{
	std::optional<std::filesystem::path> file = FileOf (title);
	if (!file.has_value ()) {
		opener.GetDialogs ().ShowError (
			KR::UniString::Printf ("The sample project \"%T\" has not been downloaded.", title));
		return false;
	}
	opener.Open (*file, OpenedProject::Origin::SampleProject, false, title);
	return true;
}

void SampleLibrary::Finished (const KR::UniString& key, const std::filesystem::path& file)
{
	auto found = transfers->running.find (key);
	// The file is ours to delete now, so without a request to claim it, it must not stay behind.
	if (found == transfers->running.end ()) {
		std::error_code error;
		std::filesystem::remove (file, error);
		return;
	}
	Transfers::Running transfer = std::move (found->second);
	transfers->running.erase (found);

	std::string base = MakeSafeFileBaseName (transfer.title, "Sample project");
	// Always the product's own extension: what a server calls its file never decides how the
	// desktop treats it.
	std::string extension (projectFileExtension);
	std::filesystem::path target;
	// The new file is placed before the old copy is touched, so a failed move leaves the known
	// sample as it was.
	KR::ErrorStatus status = MoveWithoutOverwriting (file, folder, base, extension, target);
	if (!status.IsOK ()) {
		std::error_code error;
		std::filesystem::remove (file, error);
		KR_MESSAGE ("sample download \"%T\" failed: %T", key, status.GetErrorMessage ());
		Report (key, Status::Failed, 0);
		return;
	}

	// A new copy of a sample the folder holds already replaces that one.
	auto known =
		std::find_if (samples.begin (), samples.end (), [&] (const Sample& s) { return s.title == transfer.title; });
	if (known != samples.end ()) {
		std::error_code error;
		// If the old file had vanished, the new one may have been given the same name; deleting it
		// then would remove the sample just placed.
		if (folder / known->file != target)
			std::filesystem::remove (folder / known->file, error);
		samples.erase (known);
	}
	samples.push_back (Sample {transfer.title, target.filename ().string (), transfer.image});
	Save ();
	Report (key, Status::UpdateProgress, 100);
	Report (key, Status::Success, 100);
}

void SampleLibrary::AddListener (const KR::Guid& listenerId, const StatusCallback& callback)
{
	listeners.Add (listenerId, callback);
}

void SampleLibrary::RemoveListener (const KR::Guid& listenerId)
{
	listeners.Remove (listenerId);
}

void SampleLibrary::Report (const KR::UniString& key, StatusUpdate::Status status, std::int64_t progress)
{
	StatusUpdate update {key, status, progress};
	listeners.ForEach ([&update] (const KR::Guid&, const StatusCallback& callback) { callback (update); });
}

}
