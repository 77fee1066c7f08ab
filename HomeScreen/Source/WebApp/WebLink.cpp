/*
 * Trims a link and opens it only if KRUtils::IsWebUrl accepts it.
 */
#include "WebApp/WebLink.hpp"

#include "KRUtils/Browser.hpp"

namespace HS {

bool OpenWebLink (const KR::UniString& link)
{
	KR::UniString trimmed = link.Trim ();
	if (!KRUtils::IsWebUrl (trimmed))
		return false;
	return KRUtils::OpenWithDefaultBrowser (trimmed);
}

}
