#pragma once

#include "WK/ItemKind.hpp"
#include "WK/ItemRecord.hpp"
#include "WK/Point.hpp"
#include "WK/Rect.hpp"

#include <initializer_list>

namespace WK {

class Panel;

// A binding to one item record of a panel (panel and item number). A binding made from a
// panel and a number only refers to its record; the run-time constructors of derived kinds
// create a record and remove it when the binding is destroyed. Handlers attached through a
// binding are removed with it. Two bindings of one record compare equal.
class Item {
public:
	Item (const Panel& panel, short index);
	Item (const Item&) = delete;
	Item& operator= (const Item&) = delete;
	virtual ~Item ();

	Panel& GetPanel () const { return *panel; }
	short GetIndex () const { return index; }
	// Whether the panel has a record under this binding's number.
	bool Exists () const;
	ItemKind GetKind () const;

	// Differences, not absolute values.
	void Move (short dh, short dv);
	void Resize (short dWidth, short dHeight);
	void MoveAndResize (short dh, short dv, short dWidth, short dHeight);
	void SetRect (const Rect& rect);
	Rect GetRect () const;
	// The natural size of the content (text and icon); x is the width.
	Point GetContentSize () const;

	void SetVisibility (bool visible);
	void Show () { SetVisibility (true); }
	void Hide () { SetVisibility (false); }
	bool IsVisible () const;
	void SetEnabled (bool enabled);
	bool IsEnabled () const;
	void SetToolTipText (const KR::UniString& text);

	// The handlers' results go back to the toolkit.
	void AttachClickHandler (ClickHandler handler);
	void AttachToolTipHandler (ToolTipHandler handler);

	friend bool operator== (const Item& left, const Item& right);

protected:
	// Only for the virtual property bases; the most derived kind binds the item.
	Item () = default;
	// Creates a record of the kind at run time, hidden; the binding removes it when destroyed.
	Item (Panel& panel, ItemKind kind, const Rect& rect);
	// Binds and reports a record that is not one of the kinds.
	Item (const Panel& panel, short index, std::initializer_list<ItemKind> kinds);

	// The record, or nullptr (reported) when the panel has none under this number.
	ItemRecord* Record () const;
	// Tells the presenter that the record changed.
	void Changed () const;

private:
	Panel* panel = nullptr;
	short index = 0;
	bool ownsRecord = false;
	// Only bindings that own something touch the panel when they go, so that a transient
	// binding (an event's source) may outlive a panel destroyed by a handler.
	bool attachedHandlers = false;
};

}
