/*
 * Gives Printf two "%T" conversions but one argument.
 */
#include "KR/UniString.hpp"

KR::UniString Check ()
{
	return KR::UniString::Printf ("%T and %T", "one");
}
