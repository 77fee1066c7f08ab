#pragma once

#include "KR/Runnable.hpp"

#include <functional>

namespace KR {

// A runnable around a function object.
class FunctionRunnable final : public Runnable {
public:
	explicit FunctionRunnable (std::function<void ()> function);

	void Run () override;

private:
	std::function<void ()> function;
};

}
