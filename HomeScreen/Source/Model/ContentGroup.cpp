/*
 * Keeps the group's items in order and unique by identifier. Both AddItem overloads end in Insert,
 * which does the remaining checks and sends the change event; a refused or ineffective call sends
 * nothing.
 */
#include "Model/ContentGroup.hpp"

#include "KR/Assert.hpp"

#include <utility>

namespace HS {

ContentGroup::ContentGroup (const GroupId& id) : id (id)
{
}

ContentGroup::~ContentGroup ()
{
	// First to last, then the event (a member declared before the items).
	for (auto& item : items)
		item.reset ();
}

bool ContentGroup::AddItem (unsigned short index, std::unique_ptr<INavigatorItem> item)
{
	// An index equal to the size is allowed and appends: with 3 items, 0 to 3 pass and 4 is
	// refused.
	if (!KR_PRECOND (index <= items.size ())) {
		item.reset ();
		return false;
	}
	return Insert (index, std::move (item));
}

bool ContentGroup::AddItem (std::unique_ptr<INavigatorItem> item)
{
	return Insert (items.size (), std::move (item));
}

bool ContentGroup::Insert (std::size_t index, std::unique_ptr<INavigatorItem> item)
{
	if (!KR_PRECOND (item != nullptr))
		return false;
	// Checked before the list is touched, so a duplicate leaves the order as it was.
	if (HasItem (item->Id ())) {
		item.reset ();
		return false;
	}
	items.insert (items.begin () + static_cast<std::ptrdiff_t> (index), std::move (item));
	changeEvent.Send ();
	return true;
}

bool ContentGroup::HasItem (const EntryId& id)
{
	for (const auto& item : items)
		if (item->Id () == id)
			return true;
	return false;
}

void ContentGroup::RemoveItem (const EntryId& id)
{
	for (auto it = items.begin (); it != items.end (); ++it) {
		if ((*it)->Id () != id)
			continue;
		// Moved out first, because erase would otherwise destroy the item before the event is
		// sent.
		std::unique_ptr<INavigatorItem> removed = std::move (*it);
		items.erase (it);
		changeEvent.Send ();
		return;
	}
}

void ContentGroup::EnumerateItems (const std::function<void (INavigatorItem&)>& callback) const
{
	for (const auto& item : items)
		callback (*item);
}

unsigned long long ContentGroup::Count () const
{
	return items.size ();
}

const GroupId& ContentGroup::Id () const
{
	return id;
}

}
