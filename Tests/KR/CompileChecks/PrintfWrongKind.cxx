/*
 * Gives a text argument to the %d directive of a literal Printf format.
 */
#include "KR/UniString.hpp"

KR::UniString Check ()
{
	return KR::UniString::Printf ("%d items", "three");
}
