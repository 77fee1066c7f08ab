#pragma once

#include "KR/EventSender.hpp"
#include "KR/UniString.hpp"
#include "WK/ItemRecord.hpp"
#include "WK/PanelResizeEvent.hpp"
#include "WK/Point.hpp"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace WK {

class CompoundItemObserver;
class Item;
class PanelObserver;

// A surface of numbered item records (1..n), built from a dialog template of a resource module.
// Items made at run time add records under the next free number. User actions (from the test
// driver or the desktop backend) enter through ItemClicked, ToolTipRequested and ChangeSize.
class Panel {
public:
	// Sent after the panel changed size, with the growth.
	KR::EventSender<const PanelResizeEvent&> resizeEvent;

	Panel (const Panel&) = delete;
	Panel& operator= (const Panel&) = delete;
	virtual ~Panel ();

	long long GetResourceModule () const { return resourceModule; }
	short GetTemplateId () const { return templateId; }
	const KR::UniString& GetTitle () const { return title; }
	Point GetSize () const { return size; }

	// The highest item number in use; numbers of removed run-time items stay unused gaps.
	short GetItemCount () const;
	// A binding of the item, owned by the panel; nullptr when there is no such item.
	Item* GetItem (short index) const;
	void RedrawItems ();

	void Attach (PanelObserver& observer);
	void Detach (PanelObserver& observer);

	// Moves and resizes between the two calls reach the presenter as one change.
	void BeginMoveResizeItems ();
	void EndMoveResizeItems ();

	// The order in which the keyboard visits the items: these first, in this order, then the
	// others by their place on the panel.
	void SetTabOrder (std::vector<short> items) { tabOrder = std::move (items); }
	const std::vector<short>& GetTabOrder () const { return tabOrder; }

	// Keeps the item filling the panel from now on.
	void AutoResizeHelper (const Item& item);

	// User actions. A click on a disabled item does nothing.
	void ItemClicked (short index);
	KR::UniString ToolTipRequested (short index);
	void ChangeSize (short dh, short dv);

	// The record model, for item bindings and presenters.
	const ItemRecord* FindRecord (short index) const;
	ItemRecord* FindRecord (short index);
	short AddRecord (ItemRecord record);
	void RemoveRecord (short index);
	void NotifyItemChanged (short index);
	std::vector<short> GetItemNumbers () const;

protected:
	// An empty panel when the template cannot be read (reported).
	Panel (long long resourceModule, short templateId);
	// Tab pages take the size of the tab control that shows them.
	void SetSize (Point newSize) { size = newSize; }

private:
	friend class CompoundItemObserver;
	friend class PanelObserver;

	void LoadTemplate ();
	template <class Observer, class Call> void NotifyCompoundObservers (Call call);

	long long resourceModule;
	short templateId;
	KR::UniString title;
	Point size;
	std::map<short, std::unique_ptr<ItemRecord>> records;
	std::vector<short> tabOrder;
	mutable std::map<short, std::unique_ptr<Item>> itemBindings;
	// Observers hear through senders, whose walks survive detaching and destruction on either side.
	KR::EventSender<const PanelResizeEvent&> resizedObservers;
	KR::EventSender<> redrawnObservers;
	KR::EventSender<const std::function<void (CompoundItemObserver&)>&> compoundObservers;
	int moveResizeDepth = 0;
	std::set<short> batchedChanges;
	unsigned long long nextSerial = 1;
	std::shared_ptr<bool> alive;
};

}
