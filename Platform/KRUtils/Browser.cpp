#include "KRUtils/Browser.hpp"

#include "KR/Assert.hpp"
#include "KR/GLibHandles.hpp"
#include "KR/Pref/FixPathSession.hpp"
#include "KRUtils/ProductVersionInfo.hpp"

#include <gio/gio.h>

#include <string>
#include <utility>

namespace KRUtils {

namespace {

constexpr const char* DefaultRedirectBase = "https://redirect.planora.com";

UrlLauncher& CurrentLauncher ()
{
	static UrlLauncher launcher = LaunchWithSystemBrowser;
	return launcher;
}

RedirectCallListener& CurrentRedirectCallListener ()
{
	static RedirectCallListener listener;
	return listener;
}

// A blank or a control character (C0, DEL, C1, Unicode spaces and separators) would let the
// browser or its launcher read the text as something other than the one address it shows.
bool HasBlankOrControl (const std::string& text)
{
	if (!g_utf8_validate (text.c_str (), static_cast<gssize> (text.size ()), nullptr))
		return true;
	for (const char* at = text.c_str (); *at != '\0'; at = g_utf8_next_char (at)) {
		gunichar character = g_utf8_get_char (at);
		if (g_unichar_iscntrl (character) || g_unichar_isspace (character) ||
			g_unichar_type (character) == G_UNICODE_SPACE_SEPARATOR)
			return true;
	}
	return false;
}

std::string Escape (const KR::UniString& text)
{
	// With no extra characters allowed, "a/b&c" becomes "a%2Fb%26c", so a key cannot add a path
	// segment or a parameter.
	KR::GCharHandle escaped (g_uri_escape_string (text.ToCString (), nullptr, FALSE));
	return escaped.Get ();
}

}

bool IsWebUrl (const KR::UniString& url)
{
	// What follows a NUL would not be part of the address that is opened.
	const std::string& text = url.ToUtf8 ();
	if (text.find ('\0') != std::string::npos || HasBlankOrControl (text))
		return false;
	KR::GUriHandle parsed (g_uri_parse (url.ToCString (), G_URI_FLAGS_NONE, nullptr));
	if (!parsed)
		return false;
	KR::UniString scheme = KR::UniString (g_uri_get_scheme (parsed.Get ())).ToLowerCase ();
	const char* host = g_uri_get_host (parsed.Get ());
	return (scheme == "http" || scheme == "https") && host != nullptr && host[0] != '\0';
}

bool LaunchWithSystemBrowser (const KR::UniString& url)
{
	KR::GErrorHandle error;
	if (g_app_info_launch_default_for_uri (url.ToCString (), nullptr, error.Out ()))
		return true;
	KR_WARNING ("cannot open the browser: %T", error ? error->message : "");
	return false;
}

UrlLauncher SetUrlLauncher (UrlLauncher launcher)
{
	UrlLauncher previous = std::move (CurrentLauncher ());
	// An empty launcher brings back the system browser, so the current one can be called without a
	// check.
	CurrentLauncher () = launcher ? std::move (launcher) : UrlLauncher (LaunchWithSystemBrowser);
	return previous;
}

bool OpenWithDefaultBrowser (const KR::UniString& url)
{
	if (!IsWebUrl (url))
		return false;
	return CurrentLauncher () (url);
}

KR::UniString GetRedirectUrl (const KR::UniString& key1, const KR::UniString& key2, const KR::UniString& extra)
{
	KR::UniString base;
	KRPref::FixPathSession session ("Redirect", false);
	// The result can be ignored: on failure `base` holds the default.
	session.GetStringValue ("BaseAddress", base, DefaultRedirectBase, KRPref::WriteBackMode::NoWriteBack);
	std::string url = base.ToUtf8 ();
	// Trailing slashes go because one is added before the first key.
	while (!url.empty () && url.back () == '/')
		url.pop_back ();
	ProductVersionInfo version;
	url += "/" + Escape (key1) + "/" + Escape (key2) + "?version=" + Escape (version.GetShortVersionString ()) +
		   "&lang=" + Escape (version.GetKRLanguageCode ());
	if (!extra.IsEmpty ())
		url += "&param=" + Escape (extra);
	return KR::UniString (url);
}

bool OpenRedirectCallInBrowser (const KR::UniString& key1, const KR::UniString& key2, const KR::UniString& extra)
{
	// Works on a copy, so the listener may replace itself during the call. It is told before the
	// address is opened, whether or not that succeeds.
	if (RedirectCallListener listener = CurrentRedirectCallListener ())
		listener (key1, key2, extra);
	return OpenWithDefaultBrowser (GetRedirectUrl (key1, key2, extra));
}

RedirectCallListener SetRedirectCallListener (RedirectCallListener listener)
{
	return std::exchange (CurrentRedirectCallListener (), std::move (listener));
}

}
