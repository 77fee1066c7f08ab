/*
 * A warning whose %d directive is handed a text argument.
 */
#include "KR/Assert.hpp"

void Check ()
{
	KR_WARNING ("%d items", "three");
}
