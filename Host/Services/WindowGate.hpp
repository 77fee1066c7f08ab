#pragma once

#include <functional>
#include <stdexcept>

namespace Host {

// Refused because one of the host's windows is open (or about to open).
class WindowOpenError final : public std::runtime_error {
public:
	WindowOpenError () : std::runtime_error ("Another window of the home screen is open; finish it first.") {}
};

// Keeps the host's windows to one at a time. A page call that would open a window is answered
// at once and its window shown later from the main loop, so no call waits inside a window's
// nested loop; calls that would open a second window meanwhile are refused.
class WindowGate final {
public:
	static WindowGate& Shared ();

	WindowGate () = default;
	WindowGate (const WindowGate&) = delete;
	WindowGate& operator= (const WindowGate&) = delete;

	// True while a window is open or one is on its way.
	bool IsHeld () const { return holds > 0; }

	// Runs `show` from the main loop, holding the gate until it returns. Throws WindowOpenError
	// when the gate is held.
	void Later (std::function<void ()> show);

	// Holds the gate while it lives (a window that is shown without a nested loop).
	class Hold final {
	public:
		explicit Hold (WindowGate& gate) : gate (gate) { ++gate.holds; }
		~Hold () { --gate.holds; }
		Hold (const Hold&) = delete;
		Hold& operator= (const Hold&) = delete;

	private:
		WindowGate& gate;
	};

private:
	int holds = 0;
};

}
