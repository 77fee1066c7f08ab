/*
 * Builds the GTK widgets that show one item of a panel and keeps them up to date. Build makes them
 * once, according to the item's kind, and Update then copies the model's record into them; outer
 * is the widget placed in the panel and content the part that shows the item. Clicks, keys and
 * link activations all end in the panel's ItemClicked, which may destroy this object, so the
 * handlers copy what they need first. For tab controls and browsers the widgets are only a frame:
 * pages and web views belong to others, are moved in by SetPage and PlaceBrowser, and are taken
 * out again before the frame goes.
 */
#include "WK/Gtk/ItemWidget.hpp"

#include "KR/CallbackGuard.hpp"
#include "WK/Gtk/IconImages.hpp"
#include "WK/Gtk/WebKitBrowserEngine.hpp"
#include "WK/ItemAlignmentProperty.hpp"
#include "WK/ItemFontProperty.hpp"
#include "WK/Panel.hpp"
#include "WK/TabPage.hpp"

#include <algorithm>
#include <memory>

namespace WK::Gtk {

namespace {

using AttributesHandle = KR::GLibHandle<PangoAttrList, pango_attr_list_unref>;

// Pixels between a button's icon and its text.
constexpr int ButtonSpacing = 6;

bool IsBold (short fontStyle)
{
	return (fontStyle & ItemFontProperty::BoldStyle) != 0;
}

void SetLabelText (GtkLabel* label, const ItemRecord& record)
{
	gtk_label_set_text (label, record.text.ToCString ());
	// A new list replaces the label's old one each time, so an empty list takes away a boldness
	// set earlier.
	AttributesHandle attributes (pango_attr_list_new ());
	// The list takes over the attribute, so it is not freed separately.
	if (IsBold (record.fontStyle))
		pango_attr_list_insert (attributes.Get (), pango_attr_weight_new (PANGO_WEIGHT_BOLD));
	gtk_label_set_attributes (label, attributes.Get ());
}

float TextAlignment (ItemKind kind)
{
	switch (kind) {
		case ItemKind::RightText: return 1.0f;
		case ItemKind::CenterText: return 0.5f;
		default: return 0.0f;
	}
}

// Any value other than left or right centres the content.
GtkAlign ContentAlignment (short alignment)
{
	switch (alignment) {
		case ItemAlignmentProperty::LeftAlignment: return GTK_ALIGN_START;
		case ItemAlignmentProperty::RightAlignment: return GTK_ALIGN_END;
		default: return GTK_ALIGN_CENTER;
	}
}

// Used by Build and by Measure's probe, so that both have the same structure. Only the box is
// shown here; ShowButtonContent decides about the image and the label. The two pointers handed
// back are borrowed from the box.
GtkWidget* NewButtonContent (GtkWidget*& image, GtkWidget*& label)
{
	GtkWidget* box = gtk_box_new (GTK_ORIENTATION_HORIZONTAL, ButtonSpacing);
	image = gtk_image_new ();
	label = gtk_label_new (nullptr);
	gtk_label_set_ellipsize (GTK_LABEL (label), PANGO_ELLIPSIZE_END);
	gtk_box_pack_start (GTK_BOX (box), image, FALSE, FALSE, 0);
	gtk_box_pack_start (GTK_BOX (box), label, FALSE, FALSE, 0);
	gtk_widget_show (box);
	return box;
}

void ShowButtonContent (GtkWidget* box, GtkWidget* image, GtkWidget* label, const ItemRecord& record, IconImages& icons)
{
	icons.Show (GTK_IMAGE (image), record.icon);
	// A box leaves its spacing only between visible children, so hiding the empty part avoids a
	// stray gap of 6 pixels beside a lone text or icon.
	gtk_widget_set_visible (image, !record.icon.IsEmpty ());
	SetLabelText (GTK_LABEL (label), record);
	gtk_widget_set_visible (label, !record.text.IsEmpty ());
	gtk_widget_set_halign (box, ContentAlignment (record.alignment));
}

// Link buttons as small as the texts they replace.
GtkCssProvider* LinkStyle ()
{
	// Made at the first link and shared by all later ones for the rest of the program.
	static GtkCssProvider* provider = [] {
		GtkCssProvider* made = gtk_css_provider_new ();
		gtk_css_provider_load_from_data (made, "button.link { padding: 0; min-height: 0; border-width: 0; }", -1,
										 nullptr);
		return made;
	}();
	return provider;
}

}

// Leaves the widgets without the record's content, which comes with the first Update. The signal
// handlers connected here keep this object's address, so it must not move.
ItemWidget::ItemWidget (Panel& panel, short index, const ItemRecord& record) :
	panel (&panel), index (index), kind (record.kind), serial (record.serial)
{
	Build (record);
}

ItemWidget::~ItemWidget ()
{
	// Expires the weak pointers held by the view-created handler and by a running OnClicked, which
	// tells them that this object is gone.
	alive.reset ();
	connections.clear ();
	// What other objects own stays alive: tab pages and the browser's view.
	for (TabSlot& slot : tabSlots)
		SetPage (slot, nullptr);
	// Another item may have taken the view into its own box in the meantime; then it is not ours
	// to remove.
	if (browserWidget && gtk_widget_get_parent (browserWidget.Get ()) == content)
		gtk_container_remove (GTK_CONTAINER (content), browserWidget.Get ());
	if (GtkWidget* parent = gtk_widget_get_parent (outer.Get ()))
		gtk_container_remove (GTK_CONTAINER (parent), outer.Get ());
}

void ItemWidget::Build (const ItemRecord& record)
{
	GtkWidget* widget = nullptr;
	switch (kind) {
		case ItemKind::Button: {
			// A button that stands for a choice is a toggle button, so that screen readers tell
			// which one is chosen.
			widget = record.checked.has_value () ? gtk_toggle_button_new () : gtk_button_new ();
			buttonBox = NewButtonContent (image, label);
			// The button gets its own box in place of GTK's built-in label, so that icon and text
			// are handled separately.
			gtk_container_add (GTK_CONTAINER (widget), buttonBox);
			connections.emplace_back (widget, "clicked", G_CALLBACK (OnClicked), this);
			content = widget;
			break;
		}
		case ItemKind::LinkText:
			// A real link for keyboards and screen readers; what it opens is the model's business.
			widget = gtk_link_button_new_with_label ("about:blank", "");
			label = gtk_bin_get_child (GTK_BIN (widget));
			gtk_label_set_xalign (GTK_LABEL (label), 0.0f);
			gtk_label_set_ellipsize (GTK_LABEL (label), PANGO_ELLIPSIZE_END);
			gtk_style_context_add_provider (gtk_widget_get_style_context (widget), GTK_STYLE_PROVIDER (LinkStyle ()),
											GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
			connections.emplace_back (widget, "activate-link", G_CALLBACK (OnActivateLink), this);
			atk_object_set_role (gtk_widget_get_accessible (widget), ATK_ROLE_LINK);
			content = widget;
			break;
		case ItemKind::LeftText:
		case ItemKind::RightText:
		case ItemKind::CenterText:
		case ItemKind::IconItem:
		case ItemKind::Separator:
		case ItemKind::ProgressBar: {
			// An event box, so that static items can be clicked too.
			widget = gtk_event_box_new ();
			// The event box draws no background of its own but still receives the mouse events.
			gtk_event_box_set_visible_window (GTK_EVENT_BOX (widget), FALSE);
			if (kind == ItemKind::IconItem) {
				image = gtk_image_new ();
				content = image;
			} else if (kind == ItemKind::Separator) {
				// The record carries no direction, so the shape decides: 2 wide and 40 high is
				// vertical, while a square counts as horizontal.
				bool vertical = record.rect.GetHeight () > record.rect.GetWidth ();
				content = gtk_separator_new (vertical ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL);
			} else if (kind == ItemKind::ProgressBar) {
				content = gtk_progress_bar_new ();
				gtk_widget_set_valign (content, GTK_ALIGN_CENTER);
			} else {
				label = gtk_label_new (nullptr);
				gtk_label_set_xalign (GTK_LABEL (label), TextAlignment (kind));
				gtk_label_set_ellipsize (GTK_LABEL (label), PANGO_ELLIPSIZE_END);
				content = label;
			}
			gtk_container_add (GTK_CONTAINER (widget), content);
			gtk_widget_show (content);
			connections.emplace_back (widget, "button-release-event", G_CALLBACK (OnButtonRelease), this);
			// A text that reacts to clicks is a button for the keyboard too (see UpdateClickableText).
			connections.emplace_back (widget, "key-press-event", G_CALLBACK (OnKeyPress), this);
			// Connected to run after the default drawing, so that the focus frame lies on top of
			// the content.
			connections.emplace_back (widget, "draw", G_CALLBACK (OnDrawFocus), this, G_CONNECT_AFTER);
			break;
		}
		case ItemKind::TabControl:
		case ItemKind::SimpleTab: {
			// A stack, not a notebook: a notebook without tabs still takes the focus itself and keeps
			// hidden, unnamed page tabs in the accessible tree.
			widget = gtk_stack_new ();
			gtk_stack_set_transition_type (GTK_STACK (widget), GTK_STACK_TRANSITION_TYPE_NONE);
			// Stands for "no tab item selected".
			noTab = gtk_box_new (GTK_ORIENTATION_VERTICAL, 0);
			gtk_widget_show (noTab);
			gtk_container_add (GTK_CONTAINER (widget), noTab);
			content = widget;
			break;
		}
		case ItemKind::Browser:
			// Stays empty until UpdateBrowser finds an engine with a view.
			widget = gtk_box_new (GTK_ORIENTATION_VERTICAL, 0);
			content = widget;
			break;
	}
	outer = KR::GObjectHandle<GtkWidget>::Take (widget);
	if (kind != ItemKind::Browser) {
		// GTK sends query-tooltip only to widgets that have this set.
		gtk_widget_set_has_tooltip (widget, TRUE);
		connections.emplace_back (widget, "query-tooltip", G_CALLBACK (OnQueryToolTip), this);
	}
}

// A plain button cannot turn into a toggle button, so a record that gains or loses its checked
// state needs new widgets, which the presenter's ItemChanged then makes. A change from checked to
// unchecked does not; Update handles that.
bool ItemWidget::NeedsRebuild (const ItemRecord& record) const
{
	return kind == ItemKind::Button &&
		   record.checked.has_value () != static_cast<bool> (GTK_IS_TOGGLE_BUTTON (outer.Get ()));
}

// May be called any number of times with the current record. The kind stays the one given at
// construction, so the record has to be of that kind.
void ItemWidget::Update (const ItemRecord& record, IconImages& icons,
						 const std::function<GtkWidget*(TabPage*)>& pageWidget)
{
	GtkWidget* widget = outer.Get ();
	if (GtkWidget* parent = gtk_widget_get_parent (widget); parent != nullptr && GTK_IS_FIXED (parent))
		gtk_fixed_move (GTK_FIXED (parent), widget, record.rect.GetLeft (), record.rect.GetTop ());
	// GtkFixed gives a child its minimum size, and the request is a lower limit for that. The
	// labels are ellipsized so that a long text is cut instead of widening the item. Negative
	// sizes become 0, because -1 would tell GTK that there is no request.
	gtk_widget_set_size_request (widget, std::max<int> (record.rect.GetWidth (), 0),
								 std::max<int> (record.rect.GetHeight (), 0));
	gtk_widget_set_sensitive (widget, record.enabled);

	switch (kind) {
		case ItemKind::Button:
			ShowButtonContent (buttonBox, image, label, record, icons);
			gtk_button_set_relief (GTK_BUTTON (widget), record.frameType == 16 ? GTK_RELIEF_NONE : GTK_RELIEF_NORMAL);
			if (GTK_IS_TOGGLE_BUTTON (widget) && record.checked.has_value ()) {
				// The model decides; setting the state clicks a toggle button, which must not reach it.
				g_signal_handlers_block_by_func (widget, reinterpret_cast<gpointer> (&OnClicked), this);
				gtk_toggle_button_set_active (GTK_TOGGLE_BUTTON (widget), *record.checked);
				g_signal_handlers_unblock_by_func (widget, reinterpret_cast<gpointer> (&OnClicked), this);
			}
			break;
		case ItemKind::LinkText: SetLabelText (GTK_LABEL (label), record); break;
		case ItemKind::LeftText:
		case ItemKind::RightText:
		case ItemKind::CenterText:
			SetLabelText (GTK_LABEL (label), record);
			UpdateClickableText (record);
			break;
		case ItemKind::IconItem: icons.Show (GTK_IMAGE (image), record.icon); break;
		case ItemKind::ProgressBar: {
			// From 50 to 250 a value of 100 gives (100 - 50) / 200 = 0.25. An empty or reversed
			// range gives 0, which also avoids dividing by zero, and values outside the range are
			// clamped. Converting to double first keeps the subtraction from overflowing.
			double range = static_cast<double> (record.maxValue) - record.minValue;
			double fraction = range > 0 ? (static_cast<double> (record.value) - record.minValue) / range : 0.0;
			gtk_progress_bar_set_fraction (GTK_PROGRESS_BAR (content), std::clamp (fraction, 0.0, 1.0));
			break;
		}
		case ItemKind::TabControl:
		case ItemKind::SimpleTab: UpdateTabs (record, pageWidget); break;
		case ItemKind::Browser: UpdateBrowser (record); break;
		case ItemKind::Separator: break;
	}
	// Comes last, so that an item that becomes visible already has its new content.
	gtk_widget_set_visible (widget, record.visible);
}

// Puts a page into a slot in place of the one there; nullptr only empties the slot.
void ItemWidget::SetPage (TabSlot& slot, GtkWidget* page)
{
	if (slot.page.Get () == page)
		return;
	// The page may have moved to another slot or tab control since; then only the slot's handle on
	// it is given up.
	if (slot.page && gtk_widget_get_parent (slot.page.Get ()) == slot.box)
		gtk_container_remove (GTK_CONTAINER (slot.box), slot.page.Get ());
	slot.page = KR::GObjectHandle<GtkWidget>::Take (page);
	if (page != nullptr) {
		// A widget has one parent at a time, so the page must leave its old one before it is
		// packed here.
		if (GtkWidget* parent = gtk_widget_get_parent (page))
			gtk_container_remove (GTK_CONTAINER (parent), page);
		gtk_box_pack_start (GTK_BOX (slot.box), page, TRUE, TRUE, 0);
		gtk_widget_show (page);
	}
}

// Matches slots to tab items by serial, not by position, so that a tab item that moves keeps its
// box and its page.
void ItemWidget::UpdateTabs (const ItemRecord& record, const std::function<GtkWidget*(TabPage*)>& pageWidget)
{
	GtkContainer* stack = GTK_CONTAINER (content);
	// Slots of deleted tab items go; new ones are made, in the record's order.
	for (auto it = tabSlots.begin (); it != tabSlots.end ();) {
		bool kept = std::any_of (record.tabItems.begin (), record.tabItems.end (),
								 [&] (const TabItemState& state) { return state.serial == it->serial; });
		if (kept) {
			++it;
			continue;
		}
		// The page leaves the box first: removing the box from the stack destroys it together with
		// whatever it still contains.
		SetPage (*it, nullptr);
		gtk_container_remove (stack, it->box);
		it = tabSlots.erase (it);
	}
	// With slots for serials 4, 5 and 6 and a record listing 6, 4 and 7, the slot of 5 is already
	// gone, those of 6 and 4 are taken over in the new order, and 7 gets a new box.
	std::vector<TabSlot> ordered;
	for (const TabItemState& state : record.tabItems) {
		auto found = std::find_if (tabSlots.begin (), tabSlots.end (),
								   [&] (const TabSlot& slot) { return slot.serial == state.serial; });
		TabSlot slot;
		if (found != tabSlots.end ()) {
			slot = *found;
		} else {
			slot.serial = state.serial;
			slot.box = gtk_box_new (GTK_ORIENTATION_VERTICAL, 0);
			gtk_widget_show (slot.box);
			gtk_container_add (stack, slot.box);
		}
		ordered.push_back (slot);
	}
	// From here on tabSlots[i] belongs to record.tabItems[i], which the page assignment and the
	// selection below depend on.
	tabSlots = std::move (ordered);
	for (std::size_t i = 0; i < tabSlots.size (); ++i) {
		TabPage* page = record.tabItems[i].page;
		// A page that has no widget yet leaves its slot empty; the presenter updates this item
		// again once the page's panel is created.
		SetPage (tabSlots[i], page != nullptr && pageWidget ? pageWidget (page) : nullptr);
	}
	// The selection counts from 1. With three slots, 3 shows tabSlots[2], while 0, 4 or a negative
	// number shows the empty noTab box.
	gint selected = record.selectedTabItem >= 1 && static_cast<std::size_t> (record.selectedTabItem) <= tabSlots.size ()
						? record.selectedTabItem
						: 0;
	gtk_stack_set_visible_child (GTK_STACK (content), selected == 0 ? noTab : tabSlots[selected - 1].box);
}

// Shows the view of the record's engine. Without an engine, or with one that is not a
// WebKitBrowserEngine, the box is emptied.
void ItemWidget::UpdateBrowser (const ItemRecord& record)
{
	auto* engine = dynamic_cast<WebKitBrowserEngine*> (record.browserEngine.get ());
	// Remembered so that a late view-created call from an engine shown earlier can be told apart
	// and ignored.
	shownEngine = engine;
	if (engine != nullptr && engine->GetWidget () == nullptr) {
		// The box holds the place of a view made later; by then the box may show another engine.
		engine->SetViewCreatedHandler ([this, living = std::weak_ptr<bool> (alive), engine] {
			if (!living.expired () && shownEngine == engine)
				PlaceBrowser (engine->GetWidget ());
		});
	}
	// While the engine has no view yet, this empties the box, and the handler set above fills it
	// later.
	PlaceBrowser (engine != nullptr ? engine->GetWidget () : nullptr);
}

// Works like SetPage, for the browser's box: a view shown elsewhere is taken from its old parent
// and moved here.
void ItemWidget::PlaceBrowser (GtkWidget* view)
{
	// Every Update comes through here, so a view already in place is left alone instead of being
	// taken out and packed again.
	if (view == browserWidget.Get ())
		return;
	if (browserWidget && gtk_widget_get_parent (browserWidget.Get ()) == content)
		gtk_container_remove (GTK_CONTAINER (content), browserWidget.Get ());
	browserWidget = KR::GObjectHandle<GtkWidget>::Take (view);
	if (view != nullptr) {
		if (GtkWidget* parent = gtk_widget_get_parent (view))
			gtk_container_remove (GTK_CONTAINER (parent), view);
		gtk_box_pack_start (GTK_BOX (content), view, TRUE, TRUE, 0);
		gtk_widget_show (view);
	}
}

void ItemWidget::UpdateClickableText (const ItemRecord& record)
{
	// A text that reacts to clicks (the user area's "Sign in", say) takes the focus and is a button
	// named by its text; other texts are plain labels.
	GtkWidget* widget = outer.Get ();
	// A text without characters would be a button without a name, so it is not offered to the
	// keyboard even if it has click handlers.
	bool clickable = !record.clickHandlers.empty () && !record.text.IsEmpty ();
	// OnKeyPress and the presenter's MoveLostFocus both go by this flag.
	gtk_widget_set_can_focus (widget, clickable);
	AtkObject* accessible = gtk_widget_get_accessible (widget);
	atk_object_set_role (accessible, clickable ? ATK_ROLE_PUSH_BUTTON : ATK_ROLE_PANEL);
	atk_object_set_name (accessible, clickable ? record.text.ToCString () : "");
}

// Gives the size the record's content would like, whatever size the item has now. Separators,
// progress bars, tab controls and browsers have no such size and give an empty result.
std::optional<Point> ItemWidget::Measure (const ItemRecord& record, IconImages& icons) const
{
	// The model's coordinates are shorts, so a width of 40000 becomes 32767 instead of wrapping to
	// a negative number.
	auto clampShort = [] (int value) { return static_cast<short> (std::clamp (value, 0, 32767)); };
	int scale = IconImages::ScreenScale (outer.Get ());
	switch (kind) {
		case ItemKind::Button: {
			// A button of the same content without a size of its own gives the natural size.
			auto probeHandle = KR::GObjectHandle<GtkWidget>::Adopt (gtk_button_new ());
			GtkWidget* probe = probeHandle.Get ();
			GtkWidget* probeImage = nullptr;
			GtkWidget* probeLabel = nullptr;
			GtkWidget* box = NewButtonContent (probeImage, probeLabel);
			gtk_container_add (GTK_CONTAINER (probe), box);
			ShowButtonContent (box, probeImage, probeLabel, record, icons);
			gtk_button_set_relief (GTK_BUTTON (probe), record.frameType == 16 ? GTK_RELIEF_NONE : GTK_RELIEF_NORMAL);
			gtk_label_set_ellipsize (GTK_LABEL (probeLabel), PANGO_ELLIPSIZE_NONE);
			// Hidden widgets ask for no room.
			gtk_widget_show (probe);
			GtkRequisition natural;
			gtk_widget_get_preferred_size (probe, nullptr, &natural);
			gtk_widget_destroy (probe);
			return Point (clampShort (natural.width), clampShort (natural.height));
		}
		case ItemKind::LeftText:
		case ItemKind::RightText:
		case ItemKind::CenterText:
		case ItemKind::LinkText: {
			if (record.text.IsEmpty ())
				return Point (0, 0);
			// The label provides only the font settings, while the text comes from the record, so
			// the label need not show it yet. No width is set on the layout, so long lines are
			// neither wrapped nor cut.
			auto layout = KR::GObjectHandle<PangoLayout>::Adopt (
				gtk_widget_create_pango_layout (label, record.text.ToCString ()));
			// The layout does not take over the label's attributes, so bold, which changes the
			// width, has to be set again.
			if (IsBold (record.fontStyle)) {
				AttributesHandle attributes (pango_attr_list_new ());
				pango_attr_list_insert (attributes.Get (), pango_attr_weight_new (PANGO_WEIGHT_BOLD));
				pango_layout_set_attributes (layout.Get (), attributes.Get ());
			}
			int width = 0;
			int height = 0;
			pango_layout_get_pixel_size (layout.Get (), &width, &height);
			return Point (clampShort (width), clampShort (height));
		}
		case ItemKind::IconItem: {
			auto [width, height] = icons.LogicalSize (record.icon, scale);
			return Point (clampShort (width), clampShort (height));
		}
		default: return std::nullopt;
	}
}

void ItemWidget::OnClicked (GtkButton* button, gpointer data)
{
	auto* self = static_cast<ItemWidget*> (data);
	// The click may remove this item (and this object) or the whole panel.
	Panel* panel = self->panel;
	short index = self->index;
	// Expires when the destructor runs, which may happen inside ItemClicked.
	std::weak_ptr<bool> alive = self->alive;
	KR_GUARDED ("ItemWidget::OnClicked", [&] { panel->ItemClicked (index); });
	// A toggle button toggled itself; it shows the model's state again, which the click may have
	// left as it was (the current page clicked once more).
	if (!alive.expired () && GTK_IS_TOGGLE_BUTTON (button)) {
		// Reached only if this object survived the click. The pointer to the panel and the button
		// itself must not be used otherwise.
		const ItemRecord* record = panel->FindRecord (index);
		if (record != nullptr && record->checked.has_value ()) {
			// Setting the state emits clicked again, and without the block that would enter this
			// handler once more and report a second click to the model.
			g_signal_handlers_block_by_func (button, reinterpret_cast<gpointer> (&OnClicked), data);
			gtk_toggle_button_set_active (GTK_TOGGLE_BUTTON (button), *record->checked);
			g_signal_handlers_unblock_by_func (button, reinterpret_cast<gpointer> (&OnClicked), data);
		}
	}
}

gboolean ItemWidget::OnButtonRelease (GtkWidget*, GdkEventButton* event, gpointer data)
{
	// Other buttons are passed on, so that a parent widget can still react to them.
	if (event->button != GDK_BUTTON_PRIMARY)
		return FALSE;
	auto* self = static_cast<ItemWidget*> (data);
	// Copied before the call, because the click may destroy this object.
	Panel* panel = self->panel;
	short index = self->index;
	KR_GUARDED ("ItemWidget::OnButtonRelease", [&] { panel->ItemClicked (index); });
	return TRUE;
}

// Makes Enter and the space bar act as a click, but only on texts that UpdateClickableText made
// focusable. The mask covers keys such as Ctrl, Shift and Alt but not the lock keys: Ctrl+Enter is
// passed on, while Enter with Num Lock on still counts.
gboolean ItemWidget::OnKeyPress (GtkWidget* widget, GdkEventKey* event, gpointer data)
{
	if (!gtk_widget_get_can_focus (widget) || (event->state & gtk_accelerator_get_default_mod_mask ()) != 0)
		return FALSE;
	switch (event->keyval) {
		case GDK_KEY_Return:
		case GDK_KEY_KP_Enter:
		case GDK_KEY_ISO_Enter:
		case GDK_KEY_space:
		case GDK_KEY_KP_Space: break;
		default: return FALSE;
	}
	auto* self = static_cast<ItemWidget*> (data);
	Panel* panel = self->panel;
	short index = self->index;
	KR_GUARDED ("ItemWidget::OnKeyPress", [&] { panel->ItemClicked (index); });
	return TRUE;
}

gboolean ItemWidget::OnDrawFocus (GtkWidget* widget, cairo_t* cairo, gpointer)
{
	// True only when the window currently shows its focus, as it does after keyboard use, so a
	// mouse click alone need not draw a frame.
	if (gtk_widget_has_visible_focus (widget))
		gtk_render_focus (gtk_widget_get_style_context (widget), cairo, 0, 0, gtk_widget_get_allocated_width (widget),
						  gtk_widget_get_allocated_height (widget));
	return FALSE;
}

// The only way from a link to ItemClicked: GTK sends this signal for the mouse and the keyboard
// alike, so links need neither OnButtonRelease nor OnKeyPress.
gboolean ItemWidget::OnActivateLink (GtkLinkButton*, gpointer data)
{
	auto* self = static_cast<ItemWidget*> (data);
	Panel* panel = self->panel;
	short index = self->index;
	KR_GUARDED ("ItemWidget::OnActivateLink", [&] { panel->ItemClicked (index); });
	// The link opens nothing itself.
	return TRUE;
}

// Asks the model each time GTK wants a tool tip, so no text is stored here that could go stale.
// TRUE shows the text set on the tooltip, FALSE shows none.
gboolean ItemWidget::OnQueryToolTip (GtkWidget*, gint, gint, gboolean, GtkTooltip* tooltip, gpointer data)
{
	auto* self = static_cast<ItemWidget*> (data);
	return KR_GUARDED (
		"ItemWidget::OnQueryToolTip",
		[&] {
			KR::UniString text = self->panel->ToolTipRequested (self->index);
			if (text.IsEmpty ()) {
				// A link button would show its placeholder address.
				if (self->kind == ItemKind::LinkText)
					g_signal_stop_emission_by_name (self->outer.Get (), "query-tooltip");
				return gboolean (FALSE);
			}
			gtk_tooltip_set_text (tooltip, text.ToCString ());
			return gboolean (TRUE);
		},
		gboolean (FALSE));
}

}
