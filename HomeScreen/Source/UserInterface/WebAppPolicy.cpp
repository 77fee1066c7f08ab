/*
 * Builds the Content-Security-Policy text for the embedded page from a server address.
 * WebAppContentSecurityPolicy first reduces the address to its origin through WebOrigin, then
 * writes the directives. An empty origin is how a refused address reaches it, and that narrows the
 * policy instead of failing.
 */
#include "UserInterface/WebAppPolicy.hpp"

#include "WK/PictureAllowList.hpp"
#include "WebAppInlineHashes.hpp"

#include <algorithm>
#include <cctype>

namespace HS::UI {

std::string WebOrigin (std::string_view address)
{
	std::string lower;
	for (char c : address.substr (0, 8))
		lower += static_cast<char> (std::tolower (static_cast<unsigned char> (c)));
	std::size_t schemeEnd = lower.starts_with ("https://") ? 8 : lower.starts_with ("http://") ? 7 : 0;
	if (schemeEnd == 0)
		return {};
	std::size_t hostEnd = address.find_first_of ("/?#", schemeEnd);
	std::string_view authority =
		address.substr (schemeEnd, hostEnd == std::string_view::npos ? address.npos : hostEnd - schemeEnd);
	// No user information, and nothing a policy source could not hold (a blank or a ';' would
	// end the source or the directive and change the policy).
	bool plain = !authority.empty () && std::all_of (authority.begin (), authority.end (), [] (char c) {
		return std::isalnum (static_cast<unsigned char> (c)) || c == '.' || c == '-' || c == ':' || c == '[' ||
			   c == ']';
	});
	if (!plain)
		return {};
	std::string origin = lower.substr (0, schemeEnd);
	for (char c : authority)
		origin += static_cast<char> (std::tolower (static_cast<unsigned char> (c)));
	return origin;
}

std::string WebAppContentSecurityPolicy (std::string_view contentServer)
{
	std::string server = WebOrigin (contentServer);
	std::string pictures = std::string (WK::PictureScheme) + ":";
	std::string policy = "default-src 'none'; ";
	policy += std::string ("script-src ") + WebAppInlineHashes::Scripts + "; ";
	policy += std::string ("style-src ") + WebAppInlineHashes::Styles + "; ";
	policy += "img-src " + (server.empty () ? std::string () : server + " ") + "data: " + pictures + "; ";
	// Without an origin, requests need an explicit 'none', while the picture sources above still
	// hold data: and the picture scheme.
	policy += "connect-src " + (server.empty () ? std::string ("'none'") : server) + "; ";
	policy += "font-src data:; ";
	policy += "object-src 'none'; frame-src 'none'; form-action 'none'; base-uri 'none'";
	return policy;
}

}
