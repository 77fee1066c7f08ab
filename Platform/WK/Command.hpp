#pragma once

namespace WK {

// A menu command, named by its number.
class Command final {
public:
	explicit Command (short number) : number (number) {}

	short GetNumber () const { return number; }

	friend bool operator== (const Command&, const Command&) = default;

private:
	short number;
};

}
