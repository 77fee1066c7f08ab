/*
 * Checks that tasks given to an executor run later, from the default GLib main loop, in the order
 * they were given. Nothing runs until a test drains the loop itself. A task that throws is
 * reported and does not stop those queued behind it.
 */
#include "KR/Assert.hpp"
#include "KR/FunctionRunnable.hpp"
#include "KR/MessageLoopExecutor.hpp"
#include "KR/RunnableTask.hpp"

#include <gtest/gtest.h>

#include <glib.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

void DrainMainLoop ()
{
	// FALSE keeps the iteration from blocking, so the loop ends as soon as nothing is ready to be
	// dispatched.
	while (g_main_context_iteration (g_main_context_default (), FALSE)) {
	}
}

KR::RunnableTask Task (std::function<void ()> function)
{
	return KR::RunnableTask (std::make_unique<KR::FunctionRunnable> (std::move (function)));
}

TEST (MessageLoopExecutor, RunsTasksLaterInOrder)
{
	std::vector<int> order;
	{
		// Both executors are destroyed before the loop runs. The tasks must not depend on them,
		// and the order holds across executors.
		KR::MessageLoopExecutor executor;
		executor.Execute (Task ([&] { order.push_back (1); }));
		KR::MessageLoopExecutor ().Execute (Task ([&] { order.push_back (2); }));
	}
	EXPECT_TRUE (order.empty ());
	DrainMainLoop ();
	EXPECT_EQ (order, (std::vector<int> {1, 2}));
	// A second pass finds nothing left: a task that has run is not dispatched again.
	DrainMainLoop ();
	EXPECT_EQ (order.size (), 2u);
}

TEST (MessageLoopExecutor, AThrowingTaskIsReportedAndTheLoopGoesOn)
{
	std::vector<KR::AssertImpl::Report> reports;
	auto previous = KR::AssertImpl::SetReporter ([&] (const auto& report) { reports.push_back (report); });
	bool laterRan = false;
	// The exception has to be caught before it reaches GLib's C code, which cannot pass it on; its
	// message ends up in the report.
	KR::MessageLoopExecutor ().Execute (Task ([] { throw std::runtime_error ("no such project"); }));
	KR::MessageLoopExecutor ().Execute (Task ([&] { laterRan = true; }));
	DrainMainLoop ();
	KR::AssertImpl::SetReporter (previous);
	EXPECT_TRUE (laterRan);
	ASSERT_EQ (reports.size (), 1u);
	EXPECT_NE (reports[0].text.find ("no such project"), std::string::npos);
}

TEST (RunnableTask, RunsAtMostOnce)
{
	int runs = 0;
	KR::RunnableTask task = Task ([&] { ++runs; });
	task.Run ();
	// The second call does nothing, so the counter stays at 1.
	task.Run ();
	EXPECT_EQ (runs, 1);
	EXPECT_TRUE (task.HasRun ());
}

}
