#pragma once

#include "KR/RunnableTask.hpp"

namespace KR {

// Runs tasks later on the user-interface thread, from GLib's default main context, after the
// current call has returned. An exception a task throws is reported, never passed to the loop.
class MessageLoopExecutor final {
public:
	void Execute (RunnableTask task);
};

}
