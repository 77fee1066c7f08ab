/*
 * Registers module images under numeric handles and looks up their embedded resources by type and
 * id or by name. One process-wide registry holds the modules and the current language, so a
 * language change affects the next string lookup in every module. String lists are parsed from
 * JSON on first use and kept per module and language, while other lookups scan the image's table
 * directly. A handle must come from LDInitModuleImageCache before anything can be found through
 * it.
 */
#include "LD/Resources.hpp"

#include "KR/Assert.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using StringLists = std::map<KR::Int32, std::vector<KR::UniString>>;

struct Module {
	// Not owned: the image must outlive the registration, since lookups read its table each time.
	const LD::ModuleImage* image;
	// Parsed string lists per language, filled on first use.
	std::map<std::string, std::optional<StringLists>> strings;
};

struct Registry {
	std::map<long long, Module> modules;
	// Counting starts at 1, so the 0 returned for a null image never matches a module.
	long long nextHandle = 1;
	KR::UniString language = "en";
};

Registry& TheRegistry ()
{
	static Registry registry;
	return registry;
}

Module* FindModule (long long resModule)
{
	auto it = TheRegistry ().modules.find (resModule);
	return it != TheRegistry ().modules.end () ? &it->second : nullptr;
}

std::optional<StringLists> ParseStringLists (const LD::EmbeddedResource& resource)
{
	// With exceptions turned off, malformed JSON comes back as a discarded value, which the next
	// check catches.
	nlohmann::json document = nlohmann::json::parse (resource.bytes, resource.bytes + resource.size, nullptr, false);
	if (document.is_discarded () || !document.is_object ()) {
		KR_WARNING ("string resource \"%T\" is not a JSON object", resource.name);
		return std::nullopt;
	}
	StringLists lists;
	for (const auto& [key, texts] : document.items ()) {
		if (!texts.is_array ())
			continue;
		// A key that is no number makes stoi throw, which drops the whole language and not just
		// this list. Texts of the wrong type become empty strings so that later ones keep their
		// index.
		std::vector<KR::UniString>& list = lists[std::stoi (key)];
		for (const auto& text : texts)
			list.push_back (text.is_string () ? KR::UniString (text.get<std::string> ()) : KR::UniString ());
	}
	return lists;
}

const StringLists* LanguageLists (Module& module, const std::string& language)
{
	// The empty entry goes in before the search, so a missing or unusable language is remembered
	// too and is neither searched nor warned about again.
	auto [it, added] = module.strings.try_emplace (language);
	if (added) {
		for (std::size_t i = 0; i < module.image->count; ++i) {
			const LD::EmbeddedResource& candidate = module.image->resources[i];
			if (candidate.type == LD::StringsType && candidate.name != nullptr && language == candidate.name) {
				try {
					it->second = ParseStringLists (candidate);
				} catch (const std::exception&) {
					KR_WARNING ("string resource has a list id that is not a number");
				}
				break;
			}
		}
	}
	return it->second ? &*it->second : nullptr;
}

const KR::UniString* FindString (Module& module, const std::string& language, KR::Int32 listId, KR::Int32 index)
{
	const StringLists* lists = LanguageLists (module, language);
	if (lists == nullptr)
		return nullptr;
	auto list = lists->find (listId);
	// Indexes count from 1: a list of three texts accepts 1 to 3, and 3 reads element 2.
	if (list == lists->end () || index < 1 || static_cast<std::size_t> (index) > list->second.size ())
		return nullptr;
	return &list->second[static_cast<std::size_t> (index - 1)];
}

}

long long LDInitModuleImageCache (const LD::ModuleImage* instance)
{
	if (!KR_PRECOND (instance != nullptr))
		return 0;
	Registry& registry = TheRegistry ();
	long long handle = registry.nextHandle++;
	registry.modules.emplace (handle, Module {instance, {}});
	return handle;
}

void LDRemoveModuleImageCache (long long resModule)
{
	TheRegistry ().modules.erase (resModule);
}

KR::UniString LDGetIndString (KR::Int32 listId, KR::Int32 index, long long resModule, KR::Int32 /*stringType*/)
{
	Module* module = FindModule (resModule);
	if (module != nullptr) {
		const std::string& language = TheRegistry ().language.ToUtf8 ();
		// The fallback works per string: a translation that lacks one text still supplies its
		// others, and only the gap is filled from English.
		const KR::UniString* text = FindString (*module, language, listId, index);
		if (text == nullptr && language != "en")
			text = FindString (*module, "en", listId, index);
		if (text != nullptr)
			return *text;
	}
	KR_WARNING ("no string %d/%d in resource module %d", listId, index, resModule);
	return {};
}

MHHandle LDLoadResource (KR::UInt32 type, long long resModule, KR::Int32 id)
{
	const LD::EmbeddedResource* resource = LD::FindResource (resModule, type, id);
	if (resource == nullptr)
		return nullptr;
	if (type != LD::DataType)
		return MHNewHandle (resource->bytes, resource->size);

	// Framed: the stored length must fit, and a zero byte must follow the content.
	if (resource->size < 5) {
		KR_WARNING ("data resource too short for its frame");
		return nullptr;
	}
	const unsigned char* b = resource->bytes;
	// The length is stored lowest byte first, so 3, 0, 0, 0 means 3.
	std::size_t length = static_cast<std::size_t> (b[0]) | static_cast<std::size_t> (b[1]) << 8 |
						 static_cast<std::size_t> (b[2]) << 16 | static_cast<std::size_t> (b[3]) << 24;
	// In an 8-byte resource the length may be at most 3, which puts the zero at b[7], the last
	// byte. The length is tested first so that b[4 + length] stays inside the resource, and the
	// minimum of 5 keeps the subtraction from wrapping.
	if (length > resource->size - 5 || b[4 + length] != 0) {
		KR_WARNING ("data resource frame does not match its size");
		return nullptr;
	}
	return MHNewHandle (b + 4, length);
}

namespace LD {

namespace {

// The first resource of the module that the test accepts.
template <class Test> const EmbeddedResource* FindFirst (long long resModule, Test test)
{
	Module* module = FindModule (resModule);
	if (module == nullptr)
		return nullptr;
	const EmbeddedResource* end = module->image->resources + module->image->count;
	// If several entries match, the one earliest in the table wins.
	const EmbeddedResource* found = std::find_if (module->image->resources, end, test);
	return found != end ? found : nullptr;
}

}

const EmbeddedResource* FindResource (long long resModule, KR::UInt32 type, KR::Int32 id)
{
	return FindFirst (resModule,
					  [&] (const EmbeddedResource& resource) { return resource.type == type && resource.id == id; });
}

const EmbeddedResource* FindNamedResource (long long resModule, KR::UInt32 type, std::string_view name)
{
	return FindFirst (resModule, [&] (const EmbeddedResource& resource) {
		return resource.type == type && resource.name != nullptr && name == resource.name;
	});
}

void SetLanguage (const KR::UniString& languageCode)
{
	TheRegistry ().language = languageCode;
}

const KR::UniString& GetLanguage ()
{
	return TheRegistry ().language;
}

}
