#include "KR/Assert.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Widget {
	bool Check (int index, int size) { return KR_PRECOND (index <= size); }
};

TEST (Assert, ReportsNameThePlaceAndTheExpressionAndReturn)
{
	std::vector<KR::AssertImpl::Report> reports;
	auto previous = KR::AssertImpl::SetReporter ([&] (const auto& report) { reports.push_back (report); });
	Widget widget;
	EXPECT_TRUE (widget.Check (1, 2));
	EXPECT_FALSE (widget.Check (3, 2));
	EXPECT_FALSE (KR_ASSERT (1 + 1 == 3));
	KR_WARNING ("careful");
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
	EXPECT_NE (printed.find ("still goes on"), std::string::npos);
}

TEST (Assert, QualifiedFunctionNames)
{
	struct Case {
		const char* pretty;
		const char* qualified;
	};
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
