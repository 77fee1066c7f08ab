/*
 * Keeps one program-wide, non-owning pointer to the presenter in use and clears it when that
 * presenter is destroyed.
 */
#include "WK/Presenter.hpp"

namespace WK {

namespace {

Presenter*& CurrentPresenter ()
{
	static Presenter* presenter = nullptr;
	return presenter;
}

}

Presenter::~Presenter ()
{
	if (CurrentPresenter () == this)
		CurrentPresenter () = nullptr;
}

void SetPresenter (Presenter* presenter)
{
	CurrentPresenter () = presenter;
}

Presenter* GetPresenter ()
{
	return CurrentPresenter ();
}

}
