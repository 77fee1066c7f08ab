#pragma once

#include "KR/Assert.hpp"

#include <string>
#include <type_traits>
#include <utility>

namespace KR {

// The text of the exception being handled (call it in a catch block): what() of a
// std::exception, "unknown exception" for anything else.
std::string CurrentExceptionText ();

// Reports an exception stopped at a boundary as "<where>: <what>".
void ReportEscapedException (const AssertImpl::Place& place, const char* where, const std::string& what);

// Runs the body of a callback that no exception may leave (one from GLib's main loop, a deferred
// task, a server's handler): an exception is reported, and the fallback is returned instead of
// the body's result. A fallback that can be called with the exception's text is called, and its
// result returned, so that a caller can also answer or clean up. Use it through KR_GUARDED.
template <class Body, class Fallback>
std::invoke_result_t<Body> Guarded (const AssertImpl::Place& place, const char* where, Body&& body, Fallback&& fallback)
{
	using Result = std::invoke_result_t<Body>;
	std::string what;
	try {
		return std::forward<Body> (body) ();
	} catch (...) {
		what = CurrentExceptionText ();
	}
	ReportEscapedException (place, where, what);
	if constexpr (std::is_invocable_v<Fallback, const std::string&>)
		return static_cast<Result> (std::forward<Fallback> (fallback) (what));
	else
		return Result (std::forward<Fallback> (fallback));
}

template <class Body>
std::invoke_result_t<Body> Guarded (const AssertImpl::Place& place, const char* where, Body&& body)
{
	using Result = std::invoke_result_t<Body>;
	if constexpr (std::is_void_v<Result>)
		Guarded (place, where, std::forward<Body> (body), [] (const std::string&) {});
	else
		return Guarded (place, where, std::forward<Body> (body), Result ());
}

}

// KR_GUARDED ("where", body) or KR_GUARDED ("where", body, fallback): the report names the place
// and the log domain of the caller.
#define KR_GUARDED(where, ...) ::KR::Guarded (KR_REPORT_PLACE, where, __VA_ARGS__)
