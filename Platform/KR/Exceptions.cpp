/*
 * Gives each exception its message: constructors without an argument pass a fixed text to
 * GeneralException, which owns the string for the whole family.
 */
#include "KR/Exceptions.hpp"

#include <utility>

namespace KR {

GeneralException::GeneralException (std::string message) : message (std::move (message))
{
}

const char* GeneralException::what () const noexcept
{
	// Points into the member string, so it is valid only while the exception object lives.
	return message.c_str ();
}

NullReferenceException::NullReferenceException () : GeneralException ("Null reference.")
{
}

IllegalReferenceException::IllegalReferenceException () : GeneralException ("Illegal reference.")
{
}

IllegalReferenceException::IllegalReferenceException (std::string message) : GeneralException (std::move (message))
{
}

IndexOutOfRangeException::IndexOutOfRangeException () : GeneralException ("Index out of range.")
{
}

IllegalArgumentException::IllegalArgumentException (std::string message) : GeneralException (std::move (message))
{
}

}
