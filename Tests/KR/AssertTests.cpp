/*
 * Checks what the assertion macros report and what they return, by putting a recording or throwing
 * reporter in place of the current one. SetReporter hands back the previous reporter, and each
 * test that replaces it puts it back before most of its checks. The last test needs no reporter
 * and feeds function signatures straight to QualifiedFunctionName.
 */
#include "KR/Assert.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A member function inside an unnamed namespace, so the reported function name has a namespace, a
// class and a method part. Check passes on the value of the precondition.
struct Widget {
	bool Check (int index, int size) { return KR_PRECOND (index <= size); }
};

TEST (Assert, ReportsNameThePlaceAndTheExpressionAndReturn)
{
	std::vector<KR::AssertImpl::Report> reports;
	auto previous = KR::AssertImpl::SetReporter ([&] (const auto& report) { reports.push_back (report); });
	Widget widget;
	EXPECT_TRUE (widget.Check (1, 2));
	// 3 <= 2 fails and makes the first report. The call before it held and made none, so four
	// calls leave three reports.
	EXPECT_FALSE (widget.Check (3, 2));
	EXPECT_FALSE (KR_ASSERT (1 + 1 == 3));
	KR_WARNING ("careful");
	// The reporter refers to the local vector, so it is replaced before a failing ASSERT_EQ could
	// leave the test.
	KR::AssertImpl::SetReporter (previous);

	ASSERT_EQ (reports.size (), 3u);
	EXPECT_EQ (reports[0].kind, KR::AssertImpl::Kind::Precondition);
	EXPECT_EQ (reports[0].function, "{anonymous}::Widget::Check");
	EXPECT_EQ (reports[0].text, "index <= size");
	EXPECT_NE (reports[0].file.find ("AssertTests.cpp"), std::string::npos);
	EXPECT_GT (reports[0].line, 0);
	EXPECT_EQ (reports[1].kind, KR::AssertImpl::Kind::Assertion);
	EXPECT_EQ (reports[1].text, "1 + 1 == 3");
	EXPECT_EQ (reports[2].kind, KR::AssertImpl::Kind::Warning);
	EXPECT_EQ (reports[2].text, "careful");
}

TEST (Assert, AThrowingReporterDoesNotStopTheCaller)
{
	auto previous = KR::AssertImpl::SetReporter ([] (const auto&) { throw std::runtime_error ("reporter broke"); });
	testing::internal::CaptureStderr ();
	EXPECT_NO_THROW (KR_WARNING ("still goes on"));
	std::string printed = testing::internal::GetCapturedStderr ();
	KR::AssertImpl::SetReporter (previous);
	// The reporter threw before it could keep the text, so the warning has to turn up on stderr
	// instead.
	EXPECT_NE (printed.find ("still goes on"), std::string::npos);
}

// A lone argument is taken literally, so its "%T" and "100%" stay as they are. With further
// arguments the first is a format, in which "%%" becomes "%".
TEST (Assert, AWarningsTextIsItsOneArgumentOrItsFormatFilledIn)
{
	const char* none = nullptr;
	std::vector<KR::AssertImpl::Report> reports;
	auto previous = KR::AssertImpl::SetReporter ([&] (const auto& report) { reports.push_back (report); });
	KR_WARNING ("100% as it stands, %T too");
	KR_WARNING (std::string ("a std::string"));
	KR_WARNING (KR::UniString ("a text \u00e9"));
	// A null C string gives an empty text, and still a report.
	KR_WARNING (none);
	KR_WARNING ("file \"%T\" (%d bytes) is %T, 100%%", std::string ("a b"), 12, KR::UniString ("gone"));
	KR_MESSAGE ("%d of %d", -1, 2u);
	KR::AssertImpl::SetReporter (previous);

	const std::vector<std::string> expected = {"100% as it stands, %T too",
											   "a std::string",
											   "a text \u00e9",
											   "",
											   "file \"a b\" (12 bytes) is gone, 100%",
											   "-1 of 2"};
	// Stops here on a wrong count, since the loop indexes reports by the expected size.
	ASSERT_EQ (reports.size (), expected.size ());
	for (std::size_t i = 0; i < expected.size (); ++i)
		EXPECT_EQ (reports[i].text, expected[i]) << i;
	EXPECT_EQ (reports.back ().kind, KR::AssertImpl::Kind::Message);
}

TEST (Assert, QualifiedFunctionNames)
{
	struct Case {
		const char* pretty;
		const char* qualified;
	};
	// The cases cover names that a simple cut at a blank or parenthesis would break: blanks inside
	// template arguments, a constructor without a return type, the parentheses of operator() and a
	// name with no parameter list.
	const Case cases[] = {
		{"bool HS::ContentGroup::AddItem(short unsigned int, std::unique_ptr<HS::INavigatorItem>)",
		 "HS::ContentGroup::AddItem"},
		{"HS::UI::HomeScreenDialogDecorator::HomeScreenDialogDecorator(const HS::UI::HomeScreenDialogContext&)",
		 "HS::UI::HomeScreenDialogDecorator::HomeScreenDialogDecorator"},
		{"void f()", "f"},
		{"std::map<int, int> A::B<C, D>::Get(int) const", "A::B<C, D>::Get"},
		{"void X::operator()(int)", "X::operator()"},
		{"main", "main"},
	};
	for (const Case& c : cases)
		EXPECT_EQ (KR::AssertImpl::QualifiedFunctionName (c.pretty), c.qualified) << c.pretty;
}

}
