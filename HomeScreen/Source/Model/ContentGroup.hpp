#pragma once

#include "HomeScreenExport.hpp"
#include "KR/EventSender.hpp"
#include "Model/GroupId.hpp"
#include "Model/INavigatorItem.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace HS {

// An ordered list of navigator items shown together in the bar. Owns its items and
// announces every change of the list through changeEvent, after the change.
class HS_EXPORT ContentGroup final {
public:
	KR::EventSender<> changeEvent;

	explicit ContentGroup (const GroupId& id);
	ContentGroup (const ContentGroup&) = delete;
	ContentGroup& operator= (const ContentGroup&) = delete;
	~ContentGroup ();

	// Inserts the item at `index` (Count () appends). The group owns the item in every case:
	// a refused one (an index past the end, an identifier already there) is destroyed at once.
	bool AddItem (unsigned short index, std::unique_ptr<INavigatorItem> item);
	bool AddItem (std::unique_ptr<INavigatorItem> item);
	bool HasItem (const EntryId& id);
	// The removed item lives until the change event has been sent, so that receivers
	// (a dialog whose page may still refer to it) never see it destroyed under them.
	void RemoveItem (const EntryId& id);
	void EnumerateItems (const std::function<void (INavigatorItem&)>& callback) const;
	unsigned long long Count () const;
	const GroupId& Id () const;

private:
	bool Insert (std::size_t index, std::unique_ptr<INavigatorItem> item);

	GroupId id;
	std::vector<std::unique_ptr<INavigatorItem>> items;
};

}
