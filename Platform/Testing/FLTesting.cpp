// A putting aside that fails, for tests; linked by tests only, never part of the platform library.
// FL::PutAside renames "<name>" to "<name>.broken-<time>" with the C library's renameat2, which
// the platform library reaches through the dynamic linker: this definition in the test program
// stands in for it, fails those renames while asked to, and hands every other one on.
#include "FL/Testing.hpp"

#include <cerrno>
#include <cstdio>
#include <string_view>

#include <dlfcn.h>

namespace {

int puttingAsideFails = 0;

using RenameFunction = int (*) (int, const char*, int, const char*, unsigned int);

bool IsPuttingAside (std::string_view from, std::string_view to)
{
	return to.starts_with (from) && to.substr (from.size ()).starts_with (".broken-");
}

}

namespace FL::Testing {

void FailPuttingAside (int errorCode)
{
	puttingAsideFails = errorCode;
}

}

extern "C" int renameat2 (int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept
{
	if (puttingAsideFails != 0 && from != nullptr && to != nullptr && IsPuttingAside (from, to)) {
		errno = puttingAsideFails;
		return -1;
	}
	static const auto next = reinterpret_cast<RenameFunction> (::dlsym (RTLD_NEXT, "renameat2"));
	if (next == nullptr) {
		errno = ENOSYS;
		return -1;
	}
	return next (fromFolder, from, toFolder, to, flags);
}
