// Checks the module's resource files and embeds them: next to <file.cpp>, which holds the table,
// the resources' bytes go into <file>.bin and the assembler source <file>.S includes them (.incbin).
// Run by the build: a file that does not parse, or that lacks what the module reads, stops
// the build with the file's name and the reason.
//
//   HomeScreenResourceCompiler --output <file.cpp> --header <file.hpp> --namespace <ns> --symbol <name>
//       --requirements <file.json> [--strings <lang>.json]... [--dialog <id>.json]...
//       [--icon <id> <png 96 dpi> <png 192 dpi>]... [--data <id> <file>]... [--ids <names.hpp>]
// With --ids, every id of the requirements needs a name there ("names"), and <names.hpp> gets
// them as constants.
#include "FL/FileContents.hpp"
#include "LD/DialogItemKinds.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// A resource file that cannot be used; the message names the file and the reason.
class ResourceError final : public std::runtime_error {
public:
	ResourceError (const fs::path& file, const std::string& reason) :
		std::runtime_error (file.string () + ": " + reason)
	{
	}
};

struct Resource {
	std::string type;
	int id;
	std::string name;
	std::vector<unsigned char> bytes;
};

std::vector<unsigned char> ReadFile (const fs::path& file)
{
	std::string bytes;
	if (!FL::ReadFileContents (FL::Location (file), bytes).IsOK ())
		throw ResourceError (file, "cannot be read");
	return {bytes.begin (), bytes.end ()};
}

Json ReadJson (const fs::path& file)
{
	std::vector<unsigned char> bytes = ReadFile (file);
	try {
		return Json::parse (bytes.begin (), bytes.end ());
	} catch (const Json::parse_error& error) {
		throw ResourceError (file, std::string ("is not valid JSON: ") + error.what ());
	}
}

int IdFromStem (const fs::path& file)
{
	std::string stem = file.stem ().string ();
	if (stem.empty () || stem.find_first_not_of ("0123456789") != std::string::npos)
		throw ResourceError (file, "its name must be the resource id");
	return std::stoi (stem);
}

// The placeholders of a text in order: "%T" and "%d" (printf formats) and "{0}", "{1}", ...
// (the web application's numbered ones), joined by blanks.
std::string PlaceholdersOf (const std::string& text, std::string& problem)
{
	std::string result;
	auto add = [&result] (const std::string& placeholder) { result += (result.empty () ? "" : " ") + placeholder; };
	for (std::size_t i = 0; i < text.size (); ++i) {
		if (text[i] == '%') {
			char next = i + 1 < text.size () ? text[i + 1] : '\0';
			if (next == '%') {
				++i;
			} else if (next == 'T' || next == 'd') {
				add (std::string ("%") + next);
				++i;
			} else {
				problem = "a \"%\" that is neither \"%T\", \"%d\" nor \"%%\"";
				return {};
			}
		} else if (text[i] == '{') {
			std::size_t close = text.find ('}', i);
			std::string number = close == std::string::npos ? "" : text.substr (i + 1, close - i - 1);
			if (!number.empty () && number.find_first_not_of ("0123456789") == std::string::npos) {
				add ("{" + number + "}");
				i = close;
			}
		}
	}
	return result;
}

void CheckStrings (const fs::path& file, const Json& document, const Json& requirements, bool isBaseLanguage)
{
	if (!document.is_object ())
		throw ResourceError (file, "must be an object of string lists (list id -> array of texts)");
	for (const auto& [key, texts] : document.items ()) {
		if (key.empty () || key.find_first_not_of ("0123456789") != std::string::npos)
			throw ResourceError (file, "list id \"" + key + "\" is not a number");
		if (!texts.is_array ())
			throw ResourceError (file, "list " + key + " is not an array of texts");
		for (std::size_t i = 0; i < texts.size (); ++i) {
			if (!texts[i].is_string ())
				throw ResourceError (file, "string " + key + "/" + std::to_string (i + 1) + " is not a text");
		}
	}
	for (const auto& [key, wanted] : requirements.items ()) {
		auto list = document.find (key);
		if (list == document.end ()) {
			if (isBaseLanguage)
				throw ResourceError (file, "string list " + key + " is missing");
			continue;
		}
		if (list->size () < wanted.size ()) {
			if (isBaseLanguage)
				throw ResourceError (file, "string list " + key + " has " + std::to_string (list->size ()) +
											   " texts, the module reads " + std::to_string (wanted.size ()));
		}
		for (std::size_t i = 0; i < wanted.size () && i < list->size (); ++i) {
			std::string problem;
			std::string found = PlaceholdersOf ((*list)[i].get<std::string> (), problem);
			std::string place = "string " + key + "/" + std::to_string (i + 1);
			if (!problem.empty ())
				throw ResourceError (file, place + " has " + problem);
			if (found != wanted[i].get<std::string> ())
				throw ResourceError (file, place + " must hold the placeholders \"" + wanted[i].get<std::string> () +
											   "\" but holds \"" + found + "\"");
		}
	}
}

bool Overlaps (const Json& rect, const Json& area)
{
	int l = rect[0], t = rect[1], r = l + rect[2].get<int> (), b = t + rect[3].get<int> ();
	int al = area[0], at = area[1], ar = al + area[2].get<int> (), ab = at + area[3].get<int> ();
	return l < ar && al < r && t < ab && at < b;
}

bool IsRect (const Json& value)
{
	if (!value.is_array () || value.size () != 4)
		return false;
	for (std::size_t i = 0; i < 4; ++i) {
		if (!value[i].is_number_integer () || value[i].get<int> () < (i < 2 ? -32768 : 0) ||
			value[i].get<int> () > 32767)
			return false;
	}
	return true;
}

void CheckDialog (const fs::path& file, const Json& document, const Json* requirement)
{
	if (!document.is_object () || !document.contains ("items") || !document["items"].is_array ())
		throw ResourceError (file, "must be an object with an array \"items\"");
	const Json size = document.value ("size", Json ());
	if (!size.is_array () || size.size () != 2 || !size[0].is_number_integer () || !size[1].is_number_integer ())
		throw ResourceError (file, "\"size\" must be [width, height]");
	const Json& items = document["items"];
	for (std::size_t i = 0; i < items.size (); ++i) {
		const Json& item = items[i];
		std::string place = "item " + std::to_string (i + 1);
		if (!item.is_object () || item.value ("item", Json ()) != Json (i + 1))
			throw ResourceError (file, place + " must be an object numbered " + std::to_string (i + 1) +
										   " (items are numbered 1..n in order)");
		if (!item.contains ("kind") || !item["kind"].is_string () ||
			!LD::IsDialogItemKindName (item["kind"].get<std::string> ()))
			throw ResourceError (file, place + " has no known \"kind\"");
		if (!IsRect (item.value ("rect", Json ())))
			throw ResourceError (file, place + " needs \"rect\": [left, top, width, height] with a size of 0 or more");
		for (const char* key : {"text", "toolTip", "link"}) {
			if (item.contains (key) && !item[key].is_string ())
				throw ResourceError (file, place + ": \"" + key + "\" must be a text");
		}
		for (const char* key :
			 {"icon", "fontStyle", "alignment", "tabItems", "value", "min", "max", "buttonType", "frameType"}) {
			if (item.contains (key) && !item[key].is_number_integer ())
				throw ResourceError (file, place + ": \"" + key + "\" must be an integer");
		}
		for (const char* key : {"visible", "enabled"}) {
			if (item.contains (key) && !item[key].is_boolean ())
				throw ResourceError (file, place + ": \"" + key + "\" must be true or false");
		}
	}
	if (requirement == nullptr)
		return;
	const Json requiredItems = requirement->value ("items", Json::object ());
	for (const auto& [number, kind] : requiredItems.items ()) {
		std::size_t index = std::stoul (number);
		if (index < 1 || index > items.size ())
			throw ResourceError (file, "item " + number + " (" + kind.get<std::string> () + ") is missing");
		if (items[index - 1]["kind"] != kind)
			throw ResourceError (file, "item " + number + " must be a " + kind.get<std::string> () + ", not a " +
										   items[index - 1]["kind"].get<std::string> ());
	}
	if (requirement->contains ("free")) {
		const Json& area = (*requirement)["free"];
		for (std::size_t i = 0; i < items.size (); ++i) {
			if (Overlaps (items[i]["rect"], area))
				throw ResourceError (file, "item " + std::to_string (i + 1) + " lies in the area " + area.dump () +
											   " that the program fills at run time");
		}
	}
}

std::pair<std::uint32_t, std::uint32_t> PngSize (const fs::path& file, const std::vector<unsigned char>& bytes)
{
	static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
	if (bytes.size () < 24 || !std::equal (std::begin (signature), std::end (signature), bytes.begin ()))
		throw ResourceError (file, "is not a PNG image");
	auto at = [&bytes] (std::size_t offset) {
		return std::uint32_t (bytes[offset]) << 24 | std::uint32_t (bytes[offset + 1]) << 16 |
			   std::uint32_t (bytes[offset + 2]) << 8 | std::uint32_t (bytes[offset + 3]);
	};
	return {at (16), at (20)};
}

void CheckIcon (int id, const fs::path& file, const std::vector<unsigned char>& bytes, int scale,
				const Json& requirements)
{
	auto [width, height] = PngSize (file, bytes);
	auto wanted = requirements.find (std::to_string (id));
	if (wanted == requirements.end ())
		return;
	std::uint32_t w = (*wanted)[0].get<std::uint32_t> () * scale, h = (*wanted)[1].get<std::uint32_t> () * scale;
	if (width != w || height != h)
		throw ResourceError (file, "icon " + std::to_string (id) + " must be " + std::to_string (w) + " x " +
									   std::to_string (h) + " pixels, it is " + std::to_string (width) + " x " +
									   std::to_string (height));
}

void Write (const fs::path& file, const std::string& content)
{
	fs::create_directories (file.parent_path ());
	std::ofstream stream (file, std::ios::binary | std::ios::trunc);
	stream << content;
	if (!stream)
		throw ResourceError (file, "cannot be written");
}

// The symbol of the embedded bytes, unique per namespace and image.
std::string DataSymbol (const std::string& ns, const std::string& symbol)
{
	std::string name = ns + "_" + symbol + "_bytes";
	for (char& c : name) {
		if (!std::isalnum (static_cast<unsigned char> (c)))
			c = '_';
	}
	return name;
}

// Every resource's bytes, one after the other; the table finds them by offset.
std::string Blob (const std::vector<Resource>& resources)
{
	std::string blob;
	for (const Resource& r : resources)
		blob.append (r.bytes.begin (), r.bytes.end ());
	return blob;
}

// The assembler source that embeds the blob as it stands: no compiler has to parse the bytes.
std::string Assembly (const std::string& dataSymbol, const fs::path& blob)
{
	std::string path;
	for (char c : fs::absolute (blob).string ()) {
		if (c == '"' || c == '\\')
			path += '\\';
		path += c;
	}
	std::ostringstream out;
	out << "/* Generated by HomeScreenResourceCompiler; do not edit. */\n"
		<< "\t.section .rodata\n\t.balign 16\n\t.globl " << dataSymbol << "\n\t.hidden " << dataSymbol << "\n\t.type "
		<< dataSymbol << ", @object\n"
		<< dataSymbol << ":\n\t.incbin \"" << path << "\"\n\t.size " << dataSymbol << ", . - " << dataSymbol << "\n"
		<< "\t.section .note.GNU-stack, \"\", @progbits\n";
	return out.str ();
}

std::string Source (const std::vector<Resource>& resources, const std::string& ns, const std::string& symbol,
					const std::string& header)
{
	const std::string data = DataSymbol (ns, symbol);
	std::ostringstream out;
	out << "// Generated from the module's resource files by HomeScreenResourceCompiler; do not edit.\n"
		<< "#include \"" << header << "\"\n\n"
		<< "// The resources' bytes, embedded by the assembler source next to this file.\n"
		<< "extern \"C\" __attribute__ ((visibility (\"hidden\"))) const unsigned char " << data << "[];\n\n"
		<< "namespace {\n\nconst LD::EmbeddedResource resources[] = {\n";
	std::size_t offset = 0;
	for (const Resource& r : resources) {
		out << "\t{LD::FourCC (\"" << r.type << "\"), " << r.id << ", \"" << r.name << "\", " << data << " + " << offset
			<< ", " << r.bytes.size () << "},\n";
		offset += r.bytes.size ();
	}
	out << "};\n\n}\n\nnamespace " << ns << " {\n\nconst LD::ModuleImage " << symbol << "{resources, "
		<< resources.size () << "};\n\n}\n";
	return out.str ();
}

bool IsIdentifier (const std::string& name)
{
	if (name.empty () || std::isdigit (static_cast<unsigned char> (name[0])))
		return false;
	return std::all_of (name.begin (), name.end (),
						[] (char c) { return std::isalnum (static_cast<unsigned char> (c)) || c == '_'; });
}

using NamedIds = std::vector<std::pair<std::string, int>>;

// The names of one kind of id ("icon", "string list"...): each a C++ name for an id the module
// reads, and every such id named once.
NamedIds CheckNames (const fs::path& file, const Json& names, const std::string& what, const Json& required)
{
	if (!names.is_object ())
		throw ResourceError (file, "the names of each " + what + " must be an object");
	NamedIds result;
	std::map<int, std::string> byId;
	for (const auto& [name, id] : names.items ()) {
		if (!IsIdentifier (name))
			throw ResourceError (file, "\"" + name + "\" cannot name a " + what + ": it is no C++ name");
		if (!id.is_number_integer ())
			throw ResourceError (file, "the " + what + " name " + name + " needs a number");
		int number = id.get<int> ();
		if (!required.contains (std::to_string (number)))
			throw ResourceError (file, "the " + what + " name " + name + " is for " + std::to_string (number) +
										   ", which the module does not read");
		if (auto [it, added] = byId.emplace (number, name); !added)
			throw ResourceError (file, what + " " + std::to_string (number) + " has two names, " + it->second +
										   " and " + name);
		result.emplace_back (name, number);
	}
	for (const auto& [id, value] : required.items ()) {
		if (!byId.contains (std::stoi (id)))
			throw ResourceError (file, what + " " + id + " has no name");
	}
	return result;
}

void Constants (std::ostringstream& out, const std::string& ns, const std::string& group, const char* type,
				const NamedIds& ids)
{
	out << "\nnamespace " << ns << "::" << group << " {\n\n";
	for (const auto& [name, id] : ids)
		out << "inline constexpr " << type << " " << name << " = " << id << ";\n";
	out << "\n}\n";
}

// The names of the ids (requirements "names") as constants the code uses in place of the numbers.
std::string IdsHeader (const fs::path& file, const Json& requirements, const std::string& ns)
{
	if (!requirements.contains ("names") || !requirements["names"].is_object ())
		throw ResourceError (file, "\"names\" is missing: every id needs a name");
	const Json& names = requirements["names"];
	const Json none = Json::object ();
	auto group = [&] (const char* key) -> const Json& { return names.contains (key) ? names[key] : none; };
	auto required = [&] (const char* key) -> const Json& {
		return requirements.contains (key) ? requirements[key] : none;
	};

	std::ostringstream out;
	out << "// Generated from the names in the module's requirements by HomeScreenResourceCompiler; do not edit.\n"
		<< "#pragma once\n";
	Constants (out, ns, "Icons", "int", CheckNames (file, group ("icons"), "icon", required ("icons")));
	Constants (out, ns, "StringLists", "int",
			   CheckNames (file, group ("strings"), "string list", required ("strings")));

	const Json& dialogs = group ("dialogs");
	if (!dialogs.is_object ())
		throw ResourceError (file, "the names of each dialog template must be an object");
	Json dialogIds = Json::object ();
	for (const auto& [name, dialog] : dialogs.items ()) {
		if (!dialog.is_object () || !dialog.contains ("id"))
			throw ResourceError (file, "the dialog template name " + name + " needs an \"id\"");
		dialogIds[name] = dialog["id"];
	}
	Constants (out, ns, "Dialogs", "short", CheckNames (file, dialogIds, "dialog template", required ("dialogs")));
	for (const auto& [name, dialog] : dialogs.items ()) {
		const Json& requirement = required ("dialogs")[std::to_string (dialog["id"].get<int> ())];
		const Json& items = requirement.contains ("items") ? requirement["items"] : none;
		Constants (out, ns, name + "Items", "short",
				   CheckNames (file, dialog.contains ("items") ? dialog["items"] : none, name + " item", items));
	}
	return out.str ();
}

// Writes the file only when its content changes, so that what includes it is not compiled again.
void WriteIfChanged (const fs::path& file, const std::string& content)
{
	std::error_code error;
	if (fs::exists (file, error)) {
		std::vector<unsigned char> old = ReadFile (file);
		if (std::string (old.begin (), old.end ()) == content)
			return;
	}
	Write (file, content);
}

std::string Header (const std::string& ns, const std::string& symbol)
{
	return "// Generated by HomeScreenResourceCompiler; do not edit.\n#pragma once\n\n#include "
		   "\"LD/ResourceTypes.hpp\"\n\n"
		   "namespace " +
		   ns + " {\n\n// The resources embedded into the library at build time.\nextern const LD::ModuleImage " +
		   symbol + ";\n\n}\n";
}

int Run (const std::vector<std::string>& args)
{
	fs::path output, header, requirementsFile, ids;
	std::string ns = "Resources", symbol = "EmbeddedResourceImage";
	std::vector<fs::path> strings, dialogs;
	std::vector<std::tuple<int, fs::path, fs::path>> icons;
	std::vector<std::pair<int, fs::path>> data;
	for (std::size_t i = 0; i < args.size (); ++i) {
		auto next = [&] () -> const std::string& {
			if (++i >= args.size ())
				throw std::invalid_argument ("option " + args[i - 1] + " needs a value");
			return args[i];
		};
		const std::string& arg = args[i];
		if (arg == "--output")
			output = next ();
		else if (arg == "--header")
			header = next ();
		else if (arg == "--ids")
			ids = next ();
		else if (arg == "--namespace")
			ns = next ();
		else if (arg == "--symbol")
			symbol = next ();
		else if (arg == "--requirements")
			requirementsFile = next ();
		else if (arg == "--strings")
			strings.emplace_back (next ());
		else if (arg == "--dialog")
			dialogs.emplace_back (next ());
		else if (arg == "--icon") {
			int id = std::stoi (next ());
			fs::path small = next ();
			icons.emplace_back (id, small, next ());
		} else if (arg == "--data") {
			int id = std::stoi (next ());
			data.emplace_back (id, next ());
		} else
			throw std::invalid_argument ("unknown option " + arg);
	}
	if (output.empty () || header.empty () || requirementsFile.empty ())
		throw std::invalid_argument ("--output, --header and --requirements are needed");

	const Json requirements = ReadJson (requirementsFile);
	std::vector<Resource> resources;

	bool hasBaseLanguage = false;
	for (const fs::path& file : strings) {
		std::string language = file.stem ().string ();
		Json document = ReadJson (file);
		const Json stringRequirements = requirements.value ("strings", Json::object ());
		CheckStrings (file, document, stringRequirements, language == "en");
		hasBaseLanguage = hasBaseLanguage || language == "en";
		std::string text = document.dump ();
		resources.push_back ({"STRS", 0, language, {text.begin (), text.end ()}});
	}
	if (!hasBaseLanguage)
		throw ResourceError (requirementsFile, "the English string lists (en.json) are missing");

	const Json dialogRequirements = requirements.value ("dialogs", Json::object ());
	std::map<int, bool> seenDialogs;
	for (const fs::path& file : dialogs) {
		int id = IdFromStem (file);
		Json document = ReadJson (file);
		auto requirement = dialogRequirements.find (std::to_string (id));
		CheckDialog (file, document, requirement != dialogRequirements.end () ? &*requirement : nullptr);
		seenDialogs[id] = true;
		std::string text = document.dump ();
		resources.push_back ({"DLOG", id, "", {text.begin (), text.end ()}});
	}
	for (const auto& [id, requirement] : dialogRequirements.items ()) {
		if (!seenDialogs.contains (std::stoi (id)))
			throw ResourceError (requirementsFile, "dialog template " + id + " (" + id + ".json) is missing");
	}

	const Json iconRequirements = requirements.value ("icons", Json::object ());
	std::map<int, bool> seenIcons;
	for (const auto& [id, small, large] : icons) {
		std::vector<unsigned char> smallBytes = ReadFile (small), largeBytes = ReadFile (large);
		CheckIcon (id, small, smallBytes, 1, iconRequirements);
		CheckIcon (id, large, largeBytes, 2, iconRequirements);
		seenIcons[id] = true;
		resources.push_back ({"ICON", 0, "I" + std::to_string (id) + "&96", std::move (smallBytes)});
		resources.push_back ({"ICON", 0, "I" + std::to_string (id) + "&192", std::move (largeBytes)});
	}
	for (const auto& [id, size] : iconRequirements.items ()) {
		if (!seenIcons.contains (std::stoi (id)))
			throw ResourceError (requirementsFile, "icon " + id + " (" + id + ".svg) is missing");
	}

	for (const auto& [id, file] : data) {
		std::vector<unsigned char> content = ReadFile (file);
		std::vector<unsigned char> framed;
		std::uint32_t length = static_cast<std::uint32_t> (content.size ());
		for (int shift = 0; shift < 32; shift += 8)
			framed.push_back (static_cast<unsigned char> (length >> shift));
		framed.insert (framed.end (), content.begin (), content.end ());
		framed.push_back (0);
		resources.push_back ({"DATA", id, "", std::move (framed)});
	}

	fs::path assembly = fs::path (output).replace_extension (".S"), blob = fs::path (output).replace_extension (".bin");
	Write (blob, Blob (resources));
	Write (assembly, Assembly (DataSymbol (ns, symbol), blob));
	if (!ids.empty ())
		WriteIfChanged (ids, IdsHeader (requirementsFile, requirements, ns));
	Write (header, Header (ns, symbol));
	Write (output, Source (resources, ns, symbol, header.filename ().string ()));
	return 0;
}

}

int main (int argc, char** argv)
{
	try {
		return Run (std::vector<std::string> (argv + 1, argv + argc));
	} catch (const std::exception& error) {
		std::cerr << "error: " << error.what () << "\n";
		return 1;
	}
}
