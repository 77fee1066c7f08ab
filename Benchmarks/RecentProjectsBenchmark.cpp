// "getRecentProjects" as the page calls it: from the host's enumeration of its recent projects
// to the JSON text the engine hands back to the page. BM_DirectJson builds the same text with
// nlohmann-json straight from the records, the floor the module's path is measured against.
#include "Model/IRecentProjectManager.hpp"
#include "Model/IRecentProjectOpeningStrategy.hpp"
#include "Model/RecentProject.hpp"
#include "Support/Fakes/RecordingOpeningStrategy.hpp"
#include "Support/Fakes/RecordingRecentProjectManager.hpp"
#include "WB/ScriptCall.hpp"
#include "WK/BrowserTesting.hpp"
#include "WK/HeadlessBrowser.hpp"
#include "WK/HeadlessBrowserEngine.hpp"
#include "WebApp/HostAppExtensionSet.hpp"
#include "WebApp/RecentProjectOperationsExtension.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

// A host list of projects, each with four metadata pairs and three plan images, the pictures
// as the sample host names them.
std::unique_ptr<HS::Testing::RecordingRecentProjectManager> RecentProjectList (int count)
{
	auto list = std::make_unique<HS::Testing::RecordingRecentProjectManager> ();
	std::vector<HS::RecentProject>& projects = list->record.projects;
	projects.reserve (static_cast<std::size_t> (count));
	for (int i = 0; i < count; ++i) {
		std::string name = "Residential block " + std::to_string (i);
		std::string folder = "/home/user/Projects/Client " + std::to_string (i % 37) + "/";
		std::string picture = "homescreen-image://local/" + std::to_string (4 * i);
		HS::RecentProject project (name, folder + name + ".pln", "Planora Project", 1700000000 + i,
								   picture + "/thumbnail.png", 1048576ull * static_cast<unsigned long long> (i + 1),
								   i % 10 == 0, i % 25 == 0);
		project.AddMetadata ({"Client", "Client " + std::to_string (i % 37)});
		project.AddMetadata ({"Architect", "Studio Nord"});
		project.AddMetadata ({"Phase", i % 2 == 0 ? "Design" : "Construction"});
		project.AddMetadata ({"Storeys", std::to_string (1 + i % 12)});
		int plan = 0;
		for (const char* floor : {"Ground floor", "First floor", "Section A-A"})
			project.AddPlanImage ("homescreen-image://local/" + std::to_string (4 * i + ++plan) + "/" + floor + ".png");
		projects.push_back (std::move (project));
	}
	return list;
}

// The page's getRecentProjects over a headless browser, as the engines answer it.
class RecentProjectsPage final {
public:
	explicit RecentProjectsPage (HS::IRecentProjectManager& list)
	{
		std::vector<std::unique_ptr<HS::IHostAppExtension>> extensions;
		extensions.push_back (std::make_unique<HS::RecentProjectOperationsExtension> (
			list, options, "{ key: 'recent', type: 'reinit', payload: '' }"));
		extensionSet = std::make_unique<HS::HostAppExtensionSet> (browser, std::move (extensions));
		browser.RegisterScriptObject (extensionSet->CreateHostAppObject ());
	}

	WB::ScriptCallReply Call () const
	{
		// The arguments travel as JSON text; "[]" is a call without any.
		return WK::Testing::EngineOf (browser).CallFromPage ("getRecentProjects", "[]");
	}

private:
	HS::Testing::RecordingOpeningStrategy options;
	WK::HeadlessBrowser browser;
	std::unique_ptr<HS::HostAppExtensionSet> extensionSet;
};

// The same text as the module's answer, built with nlohmann-json (ordered, to keep the
// properties in the order the page gets them).
std::string DirectJson (const HS::IRecentProjectManager& list)
{
	using Json = nlohmann::ordered_json;
	// Created explicitly as an array, so an empty list is written as [] and not as null. The same
	// holds for the plan images and the metadata.
	Json projects = Json::array ();
	list.EnumerateRecentProjects ([&] (const HS::RecentProject& project) {
		Json planImages = Json::array ();
		project.EnumeratePlanImages ([&] (const KR::UniString& image) { planImages.push_back (image.ToUtf8 ()); });
		Json metadata = Json::array ();
		project.EnumerateMetadata ([&] (const HS::RecentProject::Metadata& pair) {
			Json entry = Json::object ();
			// Each pair becomes an object of its own with a single key, such as {"Client":"Client
			// 0"}, so the metadata is an array and repeated keys would survive.
			entry[pair.first.ToUtf8 ()] = pair.second.ToUtf8 ();
			metadata.push_back (std::move (entry));
		});
		Json object = Json::object ();
		// The order of these assignments is the order in the text, and BM_DirectJson compares the
		// whole text, so a property moved here makes that benchmark fail.
		object["name"] = project.Name ().ToUtf8 ();
		object["path"] = project.Path ().ToUtf8 ();
		object["date"] = project.LastUsedDate ().ToUtf8 ();
		object["thumbnail"] = project.Thumbnail ().ToUtf8 ();
		object["size"] = project.Size ().ToUtf8 ();
		object["type"] = project.Type ().ToUtf8 ();
		// Written as the numbers 1 and 0, not as true and false, because the text has to equal the
		// module's answer.
		object["isRecovery"] = project.IsRecovery () ? 1 : 0;
		object["isMissing"] = project.IsMissing () ? 1 : 0;
		object["planImages"] = std::move (planImages);
		object["metadata"] = std::move (metadata);
		projects.push_back (std::move (object));
	});
	return projects.dump ();
}

// `bytes` is the length of one answer and is multiplied by the iterations, so it relies on each
// iteration giving the same text. An item is one project: 50 iterations over 100 projects count as
// 5000.
void Report (benchmark::State& state, std::size_t bytes)
{
	state.SetItemsProcessed (state.iterations () * state.range (0));
	state.SetBytesProcessed (static_cast<std::int64_t> (state.iterations () * bytes));
	state.counters["json_bytes"] = static_cast<double> (bytes);
}

void BM_GetRecentProjects (benchmark::State& state)
{
	auto list = RecentProjectList (static_cast<int> (state.range (0)));
	RecentProjectsPage page (*list);
	std::size_t bytes = 0;
	for (auto _ : state) {
		WB::ScriptCallReply reply = page.Call ();
		if (!reply.resolved)
			state.SkipWithError (reply.text.c_str ());
		bytes = reply.text.size ();
		benchmark::DoNotOptimize (reply.text.data ());
	}
	Report (state, bytes);
}

void BM_DirectJson (benchmark::State& state)
{
	auto list = RecentProjectList (static_cast<int> (state.range (0)));
	// A floor is only a floor for the same text.
	{
		RecentProjectsPage page (*list);
		WB::ScriptCallReply reply = page.Call ();
		if (!reply.resolved || reply.text != DirectJson (*list)) {
			state.SkipWithError ("the direct JSON text differs from the module's answer");
			return;
		}
	}
	std::size_t bytes = 0;
	for (auto _ : state) {
		std::string text = DirectJson (*list);
		bytes = text.size ();
		benchmark::DoNotOptimize (text.data ());
	}
	Report (state, bytes);
}

// Both benchmarks run at the same three sizes, so each result has its floor at the same number of
// projects.
BENCHMARK (BM_GetRecentProjects)->Arg (100)->Arg (1000)->Arg (10000)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_DirectJson)->Arg (100)->Arg (1000)->Arg (10000)->Unit (benchmark::kMillisecond);

}

BENCHMARK_MAIN ();
