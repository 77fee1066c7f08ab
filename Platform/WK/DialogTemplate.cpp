/*
 * Turns a JSON dialog template from a resource module into item records. ReadDialogTemplate loads
 * and parses the bytes, ReadDocument takes size, title and items, and ReadItem fills one record.
 * Problems travel up as text, and a non-empty text discards the whole template with a warning, so
 * a caller does not get a partly read one.
 */
#include "WK/DialogTemplate.hpp"

#include "KR/Assert.hpp"
#include "KR/MemoryHandle.hpp"
#include "LD/Resources.hpp"
#include "WB/JsonMembers.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace WK {

namespace {

using Json = nlohmann::json;

// Takes JSON integers only: 12 reads as 12, while 12.5 or a quoted number gives the fallback.
short ShortOf (const Json& value, short fallback = 0)
{
	return value.is_number_integer () ? static_cast<short> (value.get<int> ()) : fallback;
}

Rect RectOf (const Json& value)
{
	if (!value.is_array () || value.size () != 4)
		return {};
	return Rect (ShortOf (value[0]), ShortOf (value[1]), ShortOf (value[2]), ShortOf (value[3]));
}

std::optional<ItemRecord> ReadItem (const Json& item, long long resourceModule, std::size_t position,
									std::string& problem)
{
	// Positions count from 1 and a missing number reads as 0, so it cannot match: the third entry
	// must say 3.
	if (!item.is_object () || item.value ("item", 0) != static_cast<int> (position)) {
		problem = "item " + std::to_string (position) + " is not numbered " + std::to_string (position);
		return std::nullopt;
	}
	std::optional<ItemKind> kind = ItemKindFromName (item.value ("kind", std::string ()));
	if (!kind) {
		problem = "item " + std::to_string (position) + " has an unknown kind";
		return std::nullopt;
	}
	// From here on a member of the wrong type can make value throw; ReadDialogTemplate catches
	// that and reports it as the problem.
	ItemRecord record;
	record.kind = *kind;
	record.rect = RectOf (item.value ("rect", Json ()));
	record.text = KR::UniString (WB::TextMember (item, "text"));
	record.toolTip = KR::UniString (WB::TextMember (item, "toolTip"));
	if (item.contains ("icon"))
		record.icon = Icon (resourceModule, item.value ("icon", 0));
	record.fontStyle = ShortOf (item.value ("fontStyle", Json (0)));
	record.alignment = ShortOf (item.value ("alignment", Json (0)));
	record.buttonType = ShortOf (item.value ("buttonType", Json (0)));
	record.frameType = ShortOf (item.value ("frameType", Json (0)));
	record.visible = item.value ("visible", true);
	record.enabled = item.value ("enabled", true);
	record.minValue = item.value ("min", 0);
	record.maxValue = item.value ("max", 100);
	record.value = item.value ("value", 0);
	if (item.contains ("link"))
		record.linkTarget = KR::UniString (WB::TextMember (item, "link"));
	// Each tab gets a serial of its own; a zero or negative count adds none.
	int tabItems = item.value ("tabItems", 0);
	for (int i = 0; i < tabItems; ++i)
		record.tabItems.push_back ({NewTabItemSerial (), nullptr});
	return record;
}

void ReadDocument (const Json& document, long long resourceModule, DialogTemplate& result, std::string& problem)
{
	// The object test comes first because value throws on anything else, including the discarded
	// result of a failed parse.
	if (!document.is_object () || !document.value ("items", Json ()).is_array ()) {
		problem = "it is not a template object with items";
		return;
	}
	// value returns a temporary, which this const reference keeps alive to the end of the
	// function.
	const Json& size = document.value ("size", Json ());
	if (size.is_array () && size.size () == 2)
		result.size = Point (ShortOf (size[0]), ShortOf (size[1]));
	result.title = KR::UniString (WB::TextMember (document, "title"));
	std::size_t position = 0;
	for (const Json& item : document["items"]) {
		std::optional<ItemRecord> record = ReadItem (item, resourceModule, ++position, problem);
		if (!record)
			return;
		result.items.push_back (std::move (*record));
	}
}

}

std::optional<DialogTemplate> ReadDialogTemplate (long long resourceModule, short templateId)
{
	MHHandle handle = LDLoadResource (LD::DialogType, resourceModule, templateId);
	if (handle == nullptr) {
		KR_WARNING ("no dialog template %d in resource module %d", templateId, resourceModule);
		return std::nullopt;
	}
	const char* bytes = static_cast<const char*> (MHGetPointer (handle));
	// With exceptions turned off, malformed text gives a discarded value, which ReadDocument
	// refuses. The document holds its own copy of the data, so the handle can be released right
	// after.
	Json document = Json::parse (bytes, bytes + MHGetHandleSize (handle), nullptr, false);
	MHKillHandle (handle);

	std::string problem;
	DialogTemplate result;
	try {
		ReadDocument (document, resourceModule, result, problem);
	} catch (const Json::exception& error) {
		problem = error.what ();
	}
	if (!problem.empty ()) {
		KR_WARNING ("dialog template %d cannot be read: %T", templateId, problem);
		return std::nullopt;
	}
	return result;
}

}
