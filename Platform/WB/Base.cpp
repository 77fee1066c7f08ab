/*
 * Defines the value root's destructor and the JSON error's constructor.
 */
#include "WB/Base.hpp"

#include "WB/JsonError.hpp"

namespace WB {

Base::~Base () = default;

JsonError::JsonError (std::string message) : GeneralException (std::move (message))
{
}

}
