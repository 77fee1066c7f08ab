/*
 * Keeps a link's target as an optional text in the item's record and turns the panel's general
 * item activations into link activations for observers.
 */
#include "XC/LinkText.hpp"

#include "WK/Panel.hpp"
#include "XC/LinkTextObserver.hpp"

namespace XC {

LinkText::LinkText (const WK::Panel& panel, short index) : WK::Item (panel, index, {WK::ItemKind::LinkText})
{
}

void LinkText::SetLink (const KR::UniString& target)
{
	WK::ItemRecord* record = Record ();
	// An unset target differs from an empty one, so setting the empty text on a new item still
	// makes it a link; setting the same target again skips Changed.
	if (record == nullptr || record->linkTarget == target)
		return;
	record->linkTarget = target;
	Changed ();
}

bool LinkText::IsLink () const
{
	const WK::ItemRecord* record = Record ();
	return record != nullptr && record->linkTarget.has_value ();
}

KR::UniString LinkText::GetLinkTarget () const
{
	const WK::ItemRecord* record = Record ();
	return record != nullptr && record->linkTarget ? *record->linkTarget : KR::UniString ();
}

LinkTextObserver::~LinkTextObserver () = default;

void LinkTextObserver::LinkTextActivated (const LinkTextActivationEvent&)
{
}

void LinkTextObserver::ItemActivated (const WK::ItemActivationEvent& event)
{
	if (event.GetKind () == WK::ItemKind::LinkText)
		LinkTextActivated (LinkTextActivationEvent (event.GetPanel (), event.GetIndex ()));
}

}
