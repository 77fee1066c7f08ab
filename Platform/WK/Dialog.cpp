/*
 * Announces a dialog to the presenter once its Panel base has been built.
 */
#include "WK/Dialog.hpp"

#include "WK/Presenter.hpp"

namespace WK {

Dialog::Dialog (long long resourceModule, short templateId) : Panel (resourceModule, templateId)
{
	if (Presenter* presenter = GetPresenter ())
		presenter->PanelCreated (*this);
}

Dialog::~Dialog () = default;

}
