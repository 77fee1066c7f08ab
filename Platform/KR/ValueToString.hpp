#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>

namespace KR {

// The decimal digits of the value into the buffer, zero-terminated. False, with an empty
// buffer where it has room, when the digits and the terminator do not fit.
template <std::integral T>
requires (!std::same_as<T, bool>) bool valuetostr (char* buffer, std::size_t bufferSize, T value)
{
	if (buffer == nullptr || bufferSize == 0)
		return false;
	auto [end, error] = std::to_chars (buffer, buffer + bufferSize - 1, value);
	if (error != std::errc ()) {
		buffer[0] = '\0';
		return false;
	}
	*end = '\0';
	return true;
}

}
