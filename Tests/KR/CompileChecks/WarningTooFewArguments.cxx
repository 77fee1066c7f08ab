/*
 * A warning with two %T directives and one argument for them.
 */
#include "KR/Assert.hpp"

void Check ()
{
	KR_WARNING ("%T and %T", "one");
}
