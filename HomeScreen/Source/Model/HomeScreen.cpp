/*
 * Passes each registry change on to the host through its own changeEvent.
 */
#include "Model/HomeScreen.hpp"

namespace HS {

HomeScreen::HomeScreen ()
{
	registry.changeEvent.Attach (*this, [this] () { changeEvent.Send (); });
}

HomeScreen::~HomeScreen () = default;

HS::ContentRegistry& HomeScreen::ContentRegistry ()
{
	return registry;
}

}
