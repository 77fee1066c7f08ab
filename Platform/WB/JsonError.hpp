#pragma once

#include "KR/Exceptions.hpp"

#include <string>

namespace WB {

// A JSON text that is not a script value, or a script value that JSON cannot carry.
class JsonError final : public KR::GeneralException {
public:
	explicit JsonError (std::string message);
};

}
