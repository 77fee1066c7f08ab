/*
 * Stands in for the sample project host in tests: a request is not carried out, its arguments are
 * stored, and enumeration answers from a list the test fills. Calls from the code under test end
 * up in the public vectors, while status updates travel from the test through Report to the
 * registered callbacks. The optional journal adds the order of calls, which the separate vectors
 * cannot show.
 */
#pragma once

#include "KR/Guid.hpp"
#include "Model/ISampleProjectManager.hpp"
#include "Model/SampleProject.hpp"
#include "Support/Fakes/Journal.hpp"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace HS::Testing {

// Answers with `samples` and records every request; `Report` plays the host's status reports to
// the listeners. With a journal it notes each call that asks for something, and its destruction.
class RecordingSampleProjectManager final : public ISampleProjectManager {
public:
	struct Download {
		KR::UniString key;
		KR::UniString name;
		KR::UniString url;
		KR::UniString image;
		friend bool operator== (const Download&, const Download&) = default;
	};

	RecordingSampleProjectManager () = default;
	// The journal is kept by address and written to in the destructor, so it has to outlive this
	// object.
	explicit RecordingSampleProjectManager (Journal& journal) : journal (&journal) {}
	~RecordingSampleProjectManager () override { Note (journal, "~SampleProjectManager"); }

	void RefreshSampleProjects () override
	{
		Note (journal, "RefreshSampleProjects");
		++refreshes;
	}
	void EnumerateSampleProjects (KR::FunctionRef<void (const SampleProject&)> callback) const override
	{
		for (const SampleProject& sample : samples)
			callback (sample);
	}
	void RemoveSampleProject (const KR::UniString& name) override
	{
		Note (journal, "RemoveSampleProject");
		// The sample stays in samples, so the next enumeration still gives it.
		removed.push_back (name);
	}
	void DownloadSampleProject (const KR::UniString& key, const KR::UniString& name, const KR::UniString& url,
								const KR::UniString& image) override
	{
		Note (journal, "DownloadSampleProject");
		downloads.push_back ({key, name, url, image});
	}
	void DownloadSampleProjectOfSize (const KR::UniString& key, const KR::UniString& name, const KR::UniString& url,
									  const KR::UniString& image, std::uint64_t expectedBytes) override
	{
		// Ends in the plain download, so the journal reads DownloadSampleProject here too. After
		// one plain and one sized call, downloads has 2 entries and expectedSizes has 1, so equal
		// indexes need not belong together.
		expectedSizes.push_back (expectedBytes);
		DownloadSampleProject (key, name, url, image);
	}
	void CancelDownload (const KR::UniString& key) override
	{
		Note (journal, "CancelDownload");
		cancelled.push_back (key);
	}
	void OpenSampleProject (const KR::UniString& name) override
	{
		Note (journal, "OpenSampleProject");
		opened.push_back (name);
	}
	void RegisterStatusCallback (const KR::Guid& listenerId,
								 const std::function<void (const StatusUpdate&)>& callback) override
	{
		Note (journal, "RegisterStatusCallback");
		listeners.emplace_back (listenerId, callback);
	}
	void UnregisterStatusCallback (const KR::Guid& listenerId) override
	{
		Note (journal, "UnregisterStatusCallback");
		// Drops every entry under this Guid, since registering accepts duplicates; an unknown Guid
		// removes nothing.
		std::erase_if (listeners, [&] (const auto& listener) { return listener.first == listenerId; });
	}

	void Report (const StatusUpdate& update) const
	{
		// A callback may register or unregister during the report, which would invalidate
		// iterators over listeners itself. One removed midway still gets this update.
		auto copy = listeners;
		for (const auto& listener : copy)
			listener.second (update);
	}

	int refreshes = 0;
	std::vector<SampleProject> samples;
	std::vector<KR::UniString> removed;
	std::vector<Download> downloads;
	std::vector<std::uint64_t> expectedSizes;
	std::vector<KR::UniString> cancelled;
	std::vector<KR::UniString> opened;
	std::vector<std::pair<KR::Guid, std::function<void (const StatusUpdate&)>>> listeners;

private:
	Journal* journal = nullptr;
};

}
