/*
 * Holds the extension interface's out-of-line destructor and its do-nothing sender hook.
 */
#include "WebApp/IHostAppExtension.hpp"

namespace HS {

IHostAppExtension::~IHostAppExtension () = default;

void IHostAppExtension::SetMessageSender (const WebAppMessageSender&)
{
}

}
