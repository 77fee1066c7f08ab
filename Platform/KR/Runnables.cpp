#include "KR/FunctionRunnable.hpp"
#include "KR/MessageLoopExecutor.hpp"
#include "KR/RunnableTask.hpp"

#include "KR/CallbackGuard.hpp"
#include "KR/GLibHandles.hpp"

#include <glib.h>

#include <utility>

namespace KR {

FunctionRunnable::FunctionRunnable (std::function<void ()> function) : function (std::move (function))
{
}

void FunctionRunnable::Run ()
{
	if (function)
		function ();
}

RunnableTask::RunnableTask (std::unique_ptr<Runnable> runnable) : runnable (std::move (runnable))
{
}

RunnableTask::~RunnableTask () = default;

void RunnableTask::Run ()
{
	// Taken out first, so that the task cannot run twice, even from inside itself.
	std::unique_ptr<Runnable> once = std::move (runnable);
	if (once)
		once->Run ();
}

namespace {

gboolean RunTask (gpointer data)
{
	auto* task = static_cast<RunnableTask*> (data);
	KR_GUARDED ("deferred task failed", [task] { task->Run (); });
	return G_SOURCE_REMOVE;
}

void DeleteTask (gpointer data)
{
	delete static_cast<RunnableTask*> (data);
}

}

void MessageLoopExecutor::Execute (RunnableTask task)
{
	// An idle source, not g_main_context_invoke: that would run at once on the owning thread.
	GSourceHandle source (g_idle_source_new ());
	g_source_set_priority (source.Get (), G_PRIORITY_DEFAULT);
	g_source_set_callback (source.Get (), RunTask, new RunnableTask (std::move (task)), DeleteTask);
	g_source_attach (source.Get (), g_main_context_default ());
}

}
