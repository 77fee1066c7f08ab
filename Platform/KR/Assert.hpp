#pragma once

#include <functional>
#include <string>

namespace KR::AssertImpl {

enum class Kind {
	Assertion,
	Precondition,
	Warning
};

// What a failed check is: told apart so that reports can say "precondition" or "assertion".
struct AssertData {
	Kind kind;
};

const AssertData& GetAssertData ();
const AssertData& GetPrecondData ();

// One report of a broken contract or a warning. `function` is the qualified name
// ("HS::ContentGroup::AddItem"), without return type or parameters.
struct Report {
	Kind kind;
	std::string file;
	std::string function;
	int line;
	std::string text;
};

using Reporter = std::function<void (const Report&)>;

// Reports and returns: the caller goes on. A reporter that throws is silenced.
void AssertFailed (const AssertData& data, const char* file, const char* function, int line, const char* expression);
void DoWarning (const char* file, const char* function, int line, const char* text);

// Installs a reporter (an empty one restores the default, one line on standard error)
// and returns the one installed before.
Reporter SetReporter (Reporter reporter);

// "HS::ContentGroup::AddItem" from a compiler's pretty function name.
std::string QualifiedFunctionName (const char* prettyFunction);

const char* KindName (Kind kind);

}

// Each macro evaluates to whether the check held, so it can guard an early return.
#define KR_ASSERT(expr)                                                                                                \
	(static_cast<bool> (expr) ? true                                                                                   \
							  : (::KR::AssertImpl::AssertFailed (::KR::AssertImpl::GetAssertData (), __FILE__,         \
																 __PRETTY_FUNCTION__, __LINE__, #expr),                \
								 false))

#define KR_PRECOND(expr)                                                                                               \
	(static_cast<bool> (expr) ? true                                                                                   \
							  : (::KR::AssertImpl::AssertFailed (::KR::AssertImpl::GetPrecondData (), __FILE__,        \
																 __PRETTY_FUNCTION__, __LINE__, #expr),                \
								 false))

#define KR_WARNING(text) ::KR::AssertImpl::DoWarning (__FILE__, __PRETTY_FUNCTION__, __LINE__, text)
