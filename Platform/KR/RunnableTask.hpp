#pragma once

#include "KR/Runnable.hpp"

#include <memory>

namespace KR {

// A task that owns one runnable and runs it at most once.
class RunnableTask final {
public:
	explicit RunnableTask (std::unique_ptr<Runnable> runnable);
	RunnableTask (RunnableTask&&) noexcept = default;
	RunnableTask& operator= (RunnableTask&&) noexcept = default;
	RunnableTask (const RunnableTask&) = delete;
	RunnableTask& operator= (const RunnableTask&) = delete;
	~RunnableTask ();

	void Run ();
	bool HasRun () const { return runnable == nullptr; }

private:
	std::unique_ptr<Runnable> runnable;
};

}
