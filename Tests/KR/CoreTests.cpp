/*
 * Exercises the basic reference, container, callback, conversion and handle types, with most of
 * the weight on edge cases such as empty references, missing entries, buffers that are too short
 * and null handles. Every test builds its own objects, so their order does not matter. The one
 * thing that outlives a test is the TZ environment variable set for the time strings.
 */
#include "KR/Array.hpp"
#include "KR/Assert.hpp"
#include "KR/ErrorStatus.hpp"
#include "KR/FunctionRef.hpp"
#include "KR/HashSet.hpp"
#include "KR/HashTable.hpp"
#include "KR/MemoryHandle.hpp"
#include "KR/Ref.hpp"
#include "KR/TimeString.hpp"
#include "KR/Typed.hpp"
#include "KR/UniString.hpp"
#include "KR/ValueToString.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The virtual destructor makes the type polymorphic, which a checked cast from Shape down to
// Circle relies on.
struct Shape {
	virtual ~Shape () = default;
};
struct Circle : Shape {
	int radius = 3;
};

TEST (Ref, EmptyReferenceThrowsNullReference)
{
	KR::Ref<Circle> empty;
	EXPECT_TRUE (empty.IsNull ());
	// Caught by hand rather than with EXPECT_THROW, because the message is checked as well as the
	// type.
	try {
		(void)empty->radius;
		FAIL () << "no exception";
	} catch (const KR::NullReferenceException& exception) {
		EXPECT_STREQ (exception.what (), "Null reference.");
	}
	EXPECT_THROW ((void)*empty, KR::NullReferenceException);
	EXPECT_EQ (empty.Get (), nullptr);
}

TEST (Ref, SharesAndCastsTheObject)
{
	KR::Ref<Circle> circle = KR::MakeRef<Circle> ();
	KR::Ref<Shape> shape = circle;
	EXPECT_EQ (circle.GetRefCount (), 2);
	EXPECT_EQ (KR::DynamicCast<Circle> (shape), circle);
	EXPECT_EQ (KR::DynamicCast<Circle> (shape)->radius, 3);
	// This object is a bare Shape, so the cast to Circle has to give a null reference instead of a
	// wrongly typed one.
	KR::Ref<Shape> plain (new Shape);
	EXPECT_TRUE (KR::DynamicCast<Circle> (plain).IsNull ());
}

TEST (Containers, MissingEntriesThrowInsteadOfReadingPastTheEnd)
{
	KR::HashTable<KR::UniString, int> table;
	EXPECT_TRUE (table.Add ("a", 1));
	// Add refuses a key that is already there and keeps the old value, so the lookup still gives
	// 1; Put below replaces it with 3.
	EXPECT_FALSE (table.Add ("a", 2));
	EXPECT_EQ (table["a"], 1);
	table.Put ("a", 3);
	EXPECT_EQ (table.Get ("a"), 3);
	EXPECT_THROW (table.Get ("b"), KR::IllegalReferenceException);
	// Find answers a missing key with a null pointer, where Get throws.
	EXPECT_EQ (table.Find ("b"), nullptr);

	KR::Array<int> array {1, 2};
	EXPECT_EQ (array.GetSize (), 2u);
	EXPECT_EQ (array.GetLast (), 2);
	// With two elements the valid indices are 0 and 1, so 2 is the first one past the end.
	EXPECT_THROW (array[2], KR::IndexOutOfRangeException);
	EXPECT_THROW (KR::Array<int> ().GetLast (), KR::IndexOutOfRangeException);

	KR::HashSet<KR::UniChar> set {U'a', U'c'};
	EXPECT_TRUE (set.Contains (U'a'));
	EXPECT_FALSE (set.Contains (U'b'));
	EXPECT_FALSE (set.Add (U'a'));
}

TEST (FunctionRef, CallsTheReferencedCallable)
{
	int total = 0;
	auto add = [&total] (int n) { total += n; };
	// The callback is called with 1 and then 2; both calls reach the same captured total, which
	// ends at 3.
	auto callTwice = [] (KR::FunctionRef<void (int)> callback) {
		callback (1);
		callback (2);
	};
	callTwice (add);
	EXPECT_EQ (total, 3);
	KR::FunctionRef<int (int)> square = [] (int n) { return n * n; };
	EXPECT_EQ (square (7), 49);
}

// Empty types that serve as tags: IdA and IdB both wrap an int and differ in nothing else.
struct TagA {};
struct TagB {};
using IdA = KR::TypedImpl::Typed<int, TagA, KR::TypedImpl::Constraint<int>>;
using IdB = KR::TypedImpl::Typed<int, TagB, KR::TypedImpl::Constraint<int>>;

TEST (Typed, SameTagComparesByValueAndTagsDoNotMix)
{
	EXPECT_EQ (IdA (5), IdA (5));
	EXPECT_NE (IdA (5), IdA (6));
	// Checked by the compiler, so mixing the two identifiers or passing a bare int for one breaks
	// the build, not a test run.
	static_assert (!std::equality_comparable_with<IdA, IdB>);
	static_assert (!std::is_convertible_v<int, IdA>);
}

TEST (ValueToString, WritesAllDigitsOrReportsFailure)
{
	char buffer[256];
	// The largest 64-bit value has 20 digits and does not fit a signed type of the same width.
	EXPECT_TRUE (KR::valuetostr (buffer, sizeof buffer, std::numeric_limits<unsigned long long>::max ()));
	EXPECT_STREQ (buffer, "18446744073709551615");
	// The smallest int has no positive counterpart in int, so a conversion that simply negates its
	// input would overflow here.
	EXPECT_TRUE (KR::valuetostr (buffer, sizeof buffer, std::numeric_limits<int>::min ()));
	EXPECT_STREQ (buffer, "-2147483648");
	EXPECT_TRUE (KR::valuetostr (buffer, sizeof buffer, 0));
	EXPECT_STREQ (buffer, "0");

	// Room for two digits and the terminator: 42 just fits, while 420 would need four bytes.
	char small[3];
	EXPECT_TRUE (KR::valuetostr (small, sizeof small, 42));
	EXPECT_STREQ (small, "42");
	EXPECT_FALSE (KR::valuetostr (small, sizeof small, 420));
	// A failed conversion leaves an empty text, not the cut-off digits "42", which could pass for
	// a real value.
	EXPECT_STREQ (small, "");
}

TEST (ErrorStatus, CarriesCodeAndMessage)
{
	KR::ErrorStatus ok;
	EXPECT_TRUE (ok.IsOK ());
	KR::ErrorStatus failed (7, "download failed");
	EXPECT_FALSE (failed.IsOK ());
	EXPECT_EQ (failed.GetErrorCode (), 7);
	EXPECT_EQ (failed.GetErrorMessage (), "download failed");
}

TEST (MemoryHandle, HoldsACopyOfTheBytes)
{
	const char bytes[] = "abc";
	// The size of 3 leaves out the literal's terminator, so the text has to be read back with an
	// explicit length.
	MHHandle handle = MHNewHandle (bytes, 3);
	ASSERT_NE (handle, nullptr);
	EXPECT_EQ (MHGetHandleSize (handle), 3u);
	EXPECT_EQ (std::string (static_cast<const char*> (MHGetPointer (handle)), 3), "abc");
	MHKillHandle (handle);
	// A null handle counts as empty, and killing it does nothing.
	EXPECT_EQ (MHGetHandleSize (nullptr), 0u);
	MHKillHandle (nullptr);
}

TEST (TimeString, FormatsInLocalTime)
{
	// Fixes the local time zone for the whole process, as the expected texts hold for UTC only.
	setenv ("TZ", "UTC", 1);
	EXPECT_EQ (TMGetTimeString (0, 0), "1970-01-01 00:00");
	EXPECT_EQ (TMGetTimeString (1766425500, 0), "2025-12-22 17:45");
	// The same moment as above; 1 as second argument leaves out the time of day.
	EXPECT_EQ (TMGetTimeString (1766425500, 1), "2025-12-22");
}

}
