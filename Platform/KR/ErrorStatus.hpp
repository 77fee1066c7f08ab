#pragma once

#include "KR/Types.hpp"
#include "KR/UniString.hpp"

namespace KR {

// The outcome of an operation that can fail: a code (0 is success) and a message.
class ErrorStatus final {
public:
	ErrorStatus () = default;
	ErrorStatus (Int32 errorCode, UniString errorMessage);

	Int32 GetErrorCode () const { return errorCode; }
	const UniString& GetErrorMessage () const { return errorMessage; }
	bool IsOK () const { return errorCode == 0; }

private:
	Int32 errorCode = 0;
	UniString errorMessage;
};

}
