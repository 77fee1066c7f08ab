#pragma once

#include "KR/UniString.hpp"

#include <functional>

namespace KRUtils {

// Opens an address in the user's default browser. Only http and https addresses are opened;
// anything else (file:, javascript:, custom schemes that start programs) is refused.
bool OpenWithDefaultBrowser (const KR::UniString& url);

// Opens the maker's redirect page for two keys and an extra parameter. The redirect base
// address is the preference "Redirect"/"BaseAddress", with a built-in default.
bool OpenRedirectCallInBrowser (const KR::UniString& key1, const KR::UniString& key2, const KR::UniString& extra);

// The address OpenRedirectCallInBrowser opens for the keys.
KR::UniString GetRedirectUrl (const KR::UniString& key1, const KR::UniString& key2, const KR::UniString& extra);

// Whether the text is an absolute http or https address.
bool IsWebUrl (const KR::UniString& url);

// What actually starts the browser. The default asks the desktop (GIO) to open the address;
// tests install a recorder. Returns the previous launcher.
using UrlLauncher = std::function<bool (const KR::UniString& url)>;
UrlLauncher SetUrlLauncher (UrlLauncher launcher);
bool LaunchWithSystemBrowser (const KR::UniString& url);

// Told of every OpenRedirectCallInBrowser call with its keys, before the address is opened
// (tests record the calls through it). Returns the previous listener; none by default.
using RedirectCallListener =
	std::function<void (const KR::UniString& key1, const KR::UniString& key2, const KR::UniString& extra)>;
RedirectCallListener SetRedirectCallListener (RedirectCallListener listener);

}
