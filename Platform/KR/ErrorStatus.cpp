/*
 * Stores the code and message as given, without checking that they agree.
 */
#include "KR/ErrorStatus.hpp"

#include <utility>

namespace KR {

ErrorStatus::ErrorStatus (Int32 errorCode, UniString errorMessage) :
	errorCode (errorCode), errorMessage (std::move (errorMessage))
{
}

}
