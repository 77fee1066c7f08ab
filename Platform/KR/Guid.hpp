#pragma once

#include "KR/UniString.hpp"

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>

namespace KR {

// A 128-bit identifier. Its text form is braced, 8-4-4-4-12 hexadecimal digits,
// "{1E61FDEB-E642-4CCE-8728-31F19C702B87}". The null Guid is all zero.
class Guid final {
public:
	Guid () = default;
	// A text that is not a braced Guid gives the null Guid and an assertion report.
	explicit Guid (const char* text);
	explicit Guid (const UniString& text);

	static Guid Generate ();
	// The Guid of the text, or false for a text that is not one (no report).
	static bool TryParse (const UniString& text, Guid& result);

	UniString ToUniString () const;
	bool IsNull () const;
	std::size_t Hash () const;

	friend bool operator== (const Guid&, const Guid&) = default;
	friend std::strong_ordering operator<=> (const Guid&, const Guid&) = default;

private:
	std::array<std::uint8_t, 16> bytes {};
};

std::ostream& operator<< (std::ostream& stream, const Guid& guid);

}

template <> struct std::hash<KR::Guid> {
	std::size_t operator() (const KR::Guid& guid) const noexcept { return guid.Hash (); }
};
