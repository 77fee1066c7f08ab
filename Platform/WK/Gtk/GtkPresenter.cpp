/*
 * Keeps a tree of GTK widgets in step with the toolkit's panels and items. Calls from the model
 * look up a PanelView by the panel's address, and item calls go on to CreateItem or UpdateItem,
 * which hand the item's record to its ItemWidget. In the other direction, GTK's size, close and
 * focus signals arrive in static handlers that get the PanelView as their data. Reporting a new
 * size and moving a lost focus wait for idle callbacks, whose source ids the view keeps so that
 * its destructor can cancel them. A view holds a bare pointer to its panel, so PanelDestroyed has
 * to arrive while nothing can use that panel through the view any more.
 */
#include "WK/Gtk/GtkPresenter.hpp"

#include "KR/Assert.hpp"
#include "KR/CallbackGuard.hpp"
#include "WK/ContextMenu.hpp"
#include "WK/Dialog.hpp"
#include "WK/Gtk/ItemWidget.hpp"
#include "WK/Panel.hpp"
#include "WK/TabPage.hpp"

#include <algorithm>
#include <optional>

namespace WK::Gtk {

// The widgets of one panel. A dialog's GtkFixed sits in a scrolled window without scroll bars,
// so the window may become smaller than the items' extent.
struct GtkPresenter::PanelView {
	GtkPresenter* presenter = nullptr;
	Panel* panel = nullptr;
	bool isDialog = false;
	// Set for dialogs only; a tab page has no window of its own, which is why GetWindow gives
	// nullptr for it.
	KR::GObjectHandle<GtkWidget> window;
	GtkWidget* viewport = nullptr;
	KR::GObjectHandle<GtkWidget> fixed;
	std::map<short, std::unique_ptr<ItemWidget>> items;
	std::vector<KR::SignalConnection> connections;
	// Id of the queued idle callback, 0 when none is queued. The same holds for focusSource.
	guint sizeCheckSource = 0;
	// Where the focused item was when it was hidden; the item shown in its place takes the focus.
	std::optional<Rect> lostFocus;
	guint focusSource = 0;
	// The size last received from GTK or last requested from it. PanelChanged and OnSizeAllocate
	// both compare with it, which keeps a resize from bouncing between model and window.
	Point allocated;

	// The order matters: first the idle sources, which hold a pointer to this view, then the
	// signal handlers, so that taking the widgets apart calls nothing back. The items go next,
	// while the GtkFixed they sit in still exists.
	~PanelView ()
	{
		if (sizeCheckSource != 0)
			g_source_remove (sizeCheckSource);
		if (focusSource != 0)
			g_source_remove (focusSource);
		connections.clear ();
		items.clear ();
		// A tab page's GtkFixed sits in a box of another panel's tab control and has to be taken
		// out of it. A dialog's goes down with its window.
		if (GtkWidget* parent = gtk_widget_get_parent (fixed.Get ()); parent != nullptr && !isDialog)
			gtk_container_remove (GTK_CONTAINER (parent), fixed.Get ());
		if (window)
			gtk_widget_destroy (window.Get ());
	}
};

GtkPresenter::GtkPresenter () = default;

GtkPresenter::~GtkPresenter ()
{
	panels.clear ();
}

GtkPresenter::PanelView* GtkPresenter::Find (const Panel& panel) const
{
	auto found = panels.find (&panel);
	return found != panels.end () ? found->second.get () : nullptr;
}

// Builds the view of a panel together with the items it already has. A second call for a known
// panel does nothing.
void GtkPresenter::PanelCreated (Panel& panel)
{
	if (Find (panel) != nullptr)
		return;
	auto view = std::make_unique<PanelView> ();
	view->presenter = this;
	view->panel = &panel;
	view->fixed = KR::GObjectHandle<GtkWidget>::Take (gtk_fixed_new ());
	gtk_widget_show (view->fixed.Get ());
	if (dynamic_cast<Dialog*> (&panel) != nullptr) {
		view->isDialog = true;
		// The window is made hidden; Present shows it.
		view->window = KR::GObjectHandle<GtkWidget>::Take (gtk_window_new (GTK_WINDOW_TOPLEVEL));
		GtkWindow* window = GTK_WINDOW (view->window.Get ());
		gtk_window_set_title (window, panel.GetTitle ().ToCString ());
		gtk_window_set_default_size (window, panel.GetSize ().GetX (), panel.GetSize ().GetY ());
		view->viewport = gtk_scrolled_window_new (nullptr, nullptr);
		gtk_scrolled_window_set_policy (GTK_SCROLLED_WINDOW (view->viewport), GTK_POLICY_EXTERNAL, GTK_POLICY_EXTERNAL);
		gtk_container_add (GTK_CONTAINER (view->viewport), view->fixed.Get ());
		gtk_widget_show_all (view->viewport);
		gtk_container_add (GTK_CONTAINER (window), view->viewport);
		// Starting from the model's size, a first allocation of just that size is not reported as
		// a change.
		view->allocated = panel.GetSize ();
		view->connections.emplace_back (view->viewport, "size-allocate", G_CALLBACK (OnSizeAllocate), view.get ());
		view->connections.emplace_back (window, "delete-event", G_CALLBACK (OnDelete), view.get ());
	}
	view->connections.emplace_back (view->fixed.Get (), "focus", G_CALLBACK (OnPanelFocus), view.get ());
	// Moving the unique_ptr into the map leaves the PanelView at its address, so this reference
	// and the data pointers connected above stay valid.
	PanelView& created = *view;
	panels.emplace (&panel, std::move (view));
	for (short index : panel.GetItemNumbers ())
		CreateItem (created, index);
	// A tab page shows up in its tab control.
	if (auto* page = dynamic_cast<TabPage*> (&panel)) {
		// The tab control may have been updated before this page had a view, and then its slot was
		// left empty. Updating it again lets it find the page's GtkFixed.
		if (Panel* owner = page->GetOwnerPanel ()) {
			if (PanelView* ownerView = Find (*owner)) {
				for (short index : owner->GetItemNumbers ()) {
					if (IsTabControlKind (owner->FindRecord (index)->kind))
						UpdateItem (*ownerView, index);
				}
			}
		}
	}
}

void GtkPresenter::PanelChanged (Panel& panel)
{
	PanelView* view = Find (panel);
	if (view == nullptr)
		return;
	if (view->isDialog) {
		Point size = panel.GetSize ();
		// A size the model was given from outside; the window follows it.
		if (!(size == view->allocated)) {
			// Recorded before the resize, so that the allocation it leads to counts as known. If
			// the model goes from 300 x 200 to 400 x 300, OnSizeAllocate later sees 400 x 300 and
			// returns; a different size granted by the window manager is still reported.
			view->allocated = size;
			// GTK accepts only sizes above zero here.
			gtk_window_resize (GTK_WINDOW (view->window.Get ()), std::max<int> (size.GetX (), 1),
							   std::max<int> (size.GetY (), 1));
		}
		gtk_window_set_title (GTK_WINDOW (view->window.Get ()), panel.GetTitle ().ToCString ());
	}
	gtk_widget_queue_draw (view->fixed.Get ());
}

void GtkPresenter::PanelDestroyed (Panel& panel)
{
	panels.erase (&panel);
}

// Makes the widgets, puts them at the record's position and lets UpdateItem fill them. The item
// must have a record in the model; without one nothing is made.
void GtkPresenter::CreateItem (PanelView& view, short index)
{
	const ItemRecord* record = view.panel->FindRecord (index);
	if (record == nullptr)
		return;
	auto item = std::make_unique<ItemWidget> (*view.panel, index, *record);
	gtk_fixed_put (GTK_FIXED (view.fixed.Get ()), item->GetWidget (), record->rect.GetLeft (), record->rect.GetTop ());
	view.items[index] = std::move (item);
	UpdateItem (view, index);
}

void GtkPresenter::UpdateItem (PanelView& view, short index)
{
	const ItemRecord* record = view.panel->FindRecord (index);
	auto found = view.items.find (index);
	if (record == nullptr || found == view.items.end ())
		return;
	GtkWidget* widget = found->second->GetWidget ();
	// Read before the update, because hiding a widget takes the focus from it.
	bool hadFocus = gtk_widget_is_focus (widget);
	// A page without a view yields nullptr and leaves its slot empty until PanelCreated runs for
	// that page.
	found->second->Update (*record, icons, [this] (TabPage* page) -> GtkWidget* {
		PanelView* pageView = Find (*page);
		return pageView != nullptr ? pageView->fixed.Get () : nullptr;
	});
	// The user area's "Sign in" gives way to the user's name, say: the keyboard stays there.
	if (hadFocus && !record->visible) {
		// Only the latest place is kept, and one queued callback serves several losses. Waiting
		// for the idle turn gives the model time to show the replacement, which may happen after
		// this item is hidden.
		view.lostFocus = record->rect;
		if (view.focusSource == 0)
			view.focusSource = g_idle_add (&GtkPresenter::MoveLostFocus, &view);
	}
}

gboolean GtkPresenter::MoveLostFocus (gpointer data)
{
	auto* view = static_cast<PanelView*> (data);
	view->focusSource = 0;
	KR_GUARDED ("GtkPresenter::MoveLostFocus", [&] {
		if (!view->lostFocus)
			return;
		Rect lost = *view->lostFocus;
		// Cleared before the focus moves, so that a loss recorded during the move is kept for a
		// callback of its own.
		view->lostFocus.reset ();
		// True only for a shared area, not for a shared edge: with lost ending at 90, a rectangle
		// starting at 90 fails the test 90 < 90.
		auto overlaps = [&] (const Rect& rect) {
			return rect.GetLeft () < lost.GetRight () && lost.GetLeft () < rect.GetRight () &&
				   rect.GetTop () < lost.GetBottom () && lost.GetTop () < rect.GetBottom ();
		};
		// The map is ordered by item number, so among several overlapping candidates the lowest
		// number gets the focus.
		for (const auto& [index, item] : view->items) {
			const ItemRecord* record = view->panel->FindRecord (index);
			GtkWidget* widget = item->GetWidget ();
			if (record != nullptr && record->visible && overlaps (record->rect) && gtk_widget_get_can_focus (widget) &&
				gtk_widget_is_sensitive (widget)) {
				gtk_widget_grab_focus (widget);
				return;
			}
		}
	});
	return G_SOURCE_REMOVE;
}

void GtkPresenter::ItemCreated (Panel& panel, short index)
{
	if (PanelView* view = Find (panel))
		CreateItem (*view, index);
}

void GtkPresenter::ItemChanged (Panel& panel, short index)
{
	PanelView* view = Find (panel);
	if (view == nullptr)
		return;
	const ItemRecord* record = panel.FindRecord (index);
	auto found = view->items.find (index);
	// A record that took over a removed item's number gets widgets of its own, and so does one
	// that now asks for another kind of widget.
	if (record != nullptr && found != view->items.end () &&
		(found->second->GetSerial () != record->serial || found->second->NeedsRebuild (*record)))
		view->items.erase (found);
	// Catches both an item seen for the first time and one whose widgets were just erased above.
	if (view->items.count (index) == 0)
		CreateItem (*view, index);
	else
		UpdateItem (*view, index);
}

void GtkPresenter::ItemDestroyed (Panel& panel, short index)
{
	if (PanelView* view = Find (panel))
		view->items.erase (index);
}

// Empty when the panel or item is unknown here, and also for the kinds of item that
// ItemWidget::Measure gives no size for.
std::optional<Point> GtkPresenter::MeasureContent (const Panel& panel, short index)
{
	PanelView* view = Find (panel);
	const ItemRecord* record = panel.FindRecord (index);
	if (view == nullptr || record == nullptr)
		return std::nullopt;
	auto found = view->items.find (index);
	if (found == view->items.end ())
		return std::nullopt;
	return found->second->Measure (*record, icons);
}

void GtkPresenter::Present (const Dialog& dialog)
{
	if (PanelView* view = Find (dialog))
		gtk_window_present (GTK_WINDOW (view->window.Get ()));
}

GtkWindow* GtkPresenter::GetWindow (const Panel& dialog) const
{
	PanelView* view = Find (dialog);
	return view != nullptr && view->window ? GTK_WINDOW (view->window.Get ()) : nullptr;
}

GtkWidget* GtkPresenter::GetPanelWidget (const Panel& panel) const
{
	PanelView* view = Find (panel);
	return view != nullptr ? view->fixed.Get () : nullptr;
}

GtkWidget* GtkPresenter::GetItemWidget (const Panel& panel, short index) const
{
	PanelView* view = Find (panel);
	if (view == nullptr)
		return nullptr;
	auto found = view->items.find (index);
	return found != view->items.end () ? found->second->GetWidget () : nullptr;
}

GtkWidget* GtkPresenter::GetItemContentWidget (const Panel& panel, short index) const
{
	PanelView* view = Find (panel);
	if (view == nullptr)
		return nullptr;
	auto found = view->items.find (index);
	return found != view->items.end () ? found->second->GetContentWidget () : nullptr;
}

// Several allocations before the next idle turn lead to one check, which uses the last of them.
void GtkPresenter::ScheduleSizeCheck (PanelView& view)
{
	if (view.sizeCheckSource != 0)
		return;
	// The model moves and resizes widgets when it hears of the new size: not during allocation.
	view.sizeCheckSource = g_idle_add (
		[] (gpointer data) -> gboolean {
			auto* view = static_cast<PanelView*> (data);
			// Cleared before the model is told, since its reaction may cause an allocation that
			// needs a new check.
			view->sizeCheckSource = 0;
			KR_GUARDED ("GtkPresenter::SizeChanged", [&] {
				Point model = view->panel->GetSize ();
				// ChangeSize takes differences: a model of 300 x 200 with an allocation of 360 x
				// 180 gives dh = 60 and dv = -20.
				short dh = static_cast<short> (view->allocated.GetX () - model.GetX ());
				short dv = static_cast<short> (view->allocated.GetY () - model.GetY ());
				if (dh != 0 || dv != 0)
					view->panel->ChangeSize (dh, dv);
			});
			return G_SOURCE_REMOVE;
		},
		&view);
}

gboolean GtkPresenter::OnPanelFocus (GtkWidget* fixed, GtkDirectionType, gpointer data)
{
	auto* view = static_cast<PanelView*> (data);
	KR_GUARDED ("GtkPresenter::OnPanelFocus", [&] {
		// The panel's tab order, brought up to date before GTK moves the focus: items come and go.
		const std::vector<short>& order = view->panel->GetTabOrder ();
		G_GNUC_BEGIN_IGNORE_DEPRECATIONS
		if (order.empty ()) {
			// Without an order from the model, GTK's own order applies again, even if a chain was
			// set earlier.
			gtk_container_unset_focus_chain (GTK_CONTAINER (fixed));
			return;
		}
		// Items the order does not name are added after it, since a focus chain leaves out the
		// children it does not list.
		std::vector<short> rest;
		for (const auto& [index, item] : view->items) {
			if (std::find (order.begin (), order.end (), index) == order.end ())
				rest.push_back (index);
		}
		auto place = [&] (short index) {
			const ItemRecord* record = view->panel->FindRecord (index);
			return record != nullptr ? std::pair (record->rect.GetTop (), record->rect.GetLeft ())
									 : std::pair<short, short> ();
		};
		// Sorts by top edge, then left: (10, 50) comes before (20, 5). Items at the same place
		// keep the order of their numbers.
		std::stable_sort (rest.begin (), rest.end (), [&] (short a, short b) { return place (a) < place (b); });
		GList* chain = nullptr;
		for (const std::vector<short>* part : {&order, static_cast<const std::vector<short>*> (&rest)}) {
			for (short index : *part) {
				// The order may name items that have no widgets here; they are skipped.
				auto found = view->items.find (index);
				if (found != view->items.end ())
					chain = g_list_prepend (chain, found->second->GetWidget ());
			}
		}
		chain = g_list_reverse (chain);
		gtk_container_set_focus_chain (GTK_CONTAINER (fixed), chain);
		// GTK has made its own copy of the chain, so this list is freed here.
		g_list_free (chain);
		G_GNUC_END_IGNORE_DEPRECATIONS
	});
	// Lets GTK's own handler run next, which moves the focus along the chain just set.
	return FALSE;
}

// Runs in the middle of GTK's layout, so it only notes the size and leaves telling the model to
// ScheduleSizeCheck.
void GtkPresenter::OnSizeAllocate (GtkWidget*, GdkRectangle* allocation, gpointer data)
{
	auto* view = static_cast<PanelView*> (data);
	Point size (static_cast<short> (allocation->width), static_cast<short> (allocation->height));
	if (size == view->allocated)
		return;
	view->allocated = size;
	view->presenter->ScheduleSizeCheck (*view);
}

// Connected for dialogs only, which the cast to Dialog relies on. Returning TRUE keeps GTK from
// destroying the window, which stays the view's to destroy.
gboolean GtkPresenter::OnDelete (GtkWidget* window, GdkEvent*, gpointer data)
{
	auto* view = static_cast<PanelView*> (data);
	KR_GUARDED ("GtkPresenter::OnDelete", [&] {
		const auto& dialog = static_cast<const Dialog&> (*view->panel);
		if (view->presenter->closeRequested)
			view->presenter->closeRequested (dialog);
		else
			gtk_widget_hide (window);
	});
	return TRUE;
}

}
