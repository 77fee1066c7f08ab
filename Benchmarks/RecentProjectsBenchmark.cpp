// "getRecentProjects" as the page calls it: from the host's enumeration of its recent projects
// to the JSON text the engine hands back to the page.
#include "Model/IRecentProjectManager.hpp"
#include "Model/IRecentProjectOpeningStrategy.hpp"
#include "Model/RecentProject.hpp"
#include "WB/ScriptCall.hpp"
#include "WK/BrowserTesting.hpp"
#include "WK/HeadlessBrowser.hpp"
#include "WK/HeadlessBrowserEngine.hpp"
#include "WebApp/HostAppExtensionSet.hpp"
#include "WebApp/RecentProjectOperationsExtension.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A host list of projects, each with four metadata pairs and three plan images.
class RecentProjectList final : public HS::IRecentProjectManager {
public:
	explicit RecentProjectList (int count)
	{
		projects.reserve (static_cast<std::size_t> (count));
		for (int i = 0; i < count; ++i) {
			std::string name = "Residential block " + std::to_string (i);
			std::string folder = "/home/user/Projects/Client " + std::to_string (i % 37) + "/";
			HS::RecentProject project (name, folder + name + ".pln", "Planora Project", 1700000000 + i,
			                           "file://" + folder + ".thumbnails/" + name + ".png",
			                           1048576ull * static_cast<unsigned long long> (i + 1), i % 10 == 0, i % 25 == 0);
			project.AddMetadata ({"Client", "Client " + std::to_string (i % 37)});
			project.AddMetadata ({"Architect", "Studio Nord"});
			project.AddMetadata ({"Phase", i % 2 == 0 ? "Design" : "Construction"});
			project.AddMetadata ({"Storeys", std::to_string (1 + i % 12)});
			for (const char* plan : {"Ground floor", "First floor", "Section A-A"})
				project.AddPlanImage ("file://" + folder + ".plans/" + name + " - " + plan + ".png");
			projects.push_back (std::move (project));
		}
	}

	void EnumerateRecentProjects (KR::FunctionRef<void (const HS::RecentProject&)> callback) const override
	{
		for (const HS::RecentProject& project : projects)
			callback (project);
	}
	void RemoveRecentProject (const FL::Location&) override {}
	void RegisterChangeCallback (const KR::Guid&, const std::function<void (const KR::Guid&)>&) override {}
	void UnregisterChangeCallback (const KR::Guid&) override {}

private:
	std::vector<HS::RecentProject> projects;
};

class NoOptions final : public HS::IRecentProjectOpeningStrategy {
public:
	bool GetOption (ProjectOpeningOption) const override { return false; }
	void SetOption (ProjectOpeningOption, bool) override {}
};

void BM_GetRecentProjects (benchmark::State& state)
{
	RecentProjectList list (static_cast<int> (state.range (0)));
	NoOptions options;
	WK::HeadlessBrowser browser;
	std::vector<std::unique_ptr<HS::IHostAppExtension>> extensions;
	extensions.push_back (std::make_unique<HS::RecentProjectOperationsExtension> (
	    list, options, "{ key: 'recent', type: 'reinit', payload: '' }"));
	HS::HostAppExtensionSet extensionSet (browser, std::move (extensions));
	browser.RegisterScriptObject (extensionSet.CreateHostAppObject ());
	const WK::HeadlessBrowserEngine& engine = WK::Testing::EngineOf (browser);

	std::size_t bytes = 0;
	for (auto _ : state) {
		WB::ScriptCallReply reply = engine.CallFromPage ("getRecentProjects", "[]");
		if (!reply.resolved)
			state.SkipWithError (reply.text.c_str ());
		bytes = reply.text.size ();
		benchmark::DoNotOptimize (reply.text.data ());
	}
	state.SetItemsProcessed (state.iterations () * state.range (0));
	state.SetBytesProcessed (static_cast<std::int64_t> (state.iterations () * bytes));
	state.counters["json_bytes"] = static_cast<double> (bytes);
}

BENCHMARK (BM_GetRecentProjects)->Arg (100)->Arg (1000)->Arg (10000)->Unit (benchmark::kMillisecond);

}

BENCHMARK_MAIN ();
