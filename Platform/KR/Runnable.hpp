#pragma once

namespace KR {

// Work that can be run once, later.
class Runnable {
public:
	virtual ~Runnable () = default;
	virtual void Run () = 0;
};

}
