/*
 * Gives Printf two arguments for two conversions; "%%" takes none.
 */
#include "KR/UniString.hpp"

KR::UniString Check ()
{
	return KR::UniString::Printf ("%T has %d items, 100%%", "list", 3);
}
