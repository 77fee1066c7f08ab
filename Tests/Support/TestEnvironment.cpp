// Linked into every test executable: nothing a test does may start a real browser.
#include "KRUtils/BrowserTesting.hpp"

namespace {

const bool browserCallsRecorded = [] {
	KRUtils::Testing::RecordBrowserCalls ();
	return true;
}();

}
