#pragma once

#include "IntegrationEnvironment.hpp"
#include "KR/Ref.hpp"
#include "WB/Object.hpp"
#include "WK/Browser.hpp"
#include "WK/Dialog.hpp"
#include "WK/Gtk/WebKitBrowserEngine.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A dialog whose only item is a browser control showing a small document of the tests, with a
// `hostApp` of three functions: echo (gives back its argument), fail (throws "broken") and none.
class EngineFixture : public testing::Test {
protected:
	void SetUp () override;
	void TearDown () override;

	// The document's file URL with a route, as the control was asked to load it.
	static std::string DocumentUrl (const std::string& file, const std::string& route = "#/start");
	// Runs a function body in the page; the JSON of its result, or none.
	std::optional<std::string> Run (const std::string& body) const;
	std::optional<std::string> Error (const std::string& body) const;
	WebKitWebView* View () const { return engine->GetView (); }
	bool WaitForDocument () const;
	// The Content-Security-Policy the control is made with; none by default.
	virtual std::string Policy () const { return {}; }

	std::unique_ptr<WK::Dialog> dialog;
	std::unique_ptr<WK::Browser> browser;
	WK::Gtk::WebKitBrowserEngine* engine = nullptr;
	std::vector<std::string> warnings;
};
