/*
 * Two warnings whose literal formats agree with their arguments, %% taking none.
 */
#include "KR/Assert.hpp"

void Check ()
{
	KR_WARNING ("%T has %d items, 100%%", "list", 3);
	KR_WARNING ("a plain text");
}
