/*
 * Answers the web page's general calls: it opens links, reports version, content server and
 * presentation mode, delivers the localised strings, switches the home screen's page and passes
 * announcements to the screen reader. RegisterFunctions binds the script names to the methods, and
 * each method then takes its arguments as WB values and returns a WB value or an empty reference.
 * Announcements also need the sender from SetMessageSender. The preferences are read anew on each
 * call, while the version information is built once and shared.
 */
#include "WebApp/GeneralExtension.hpp"

#include "KR/Pref/FixPathSession.hpp"
#include "KRUtils/ContentServer.hpp"
#include "KRUtils/ProductVersionInfo.hpp"
#include "Model/EntryIds.hpp"
#include "Model/IContentNavigator.hpp"
#include "ModuleResources.hpp"
#include "ResourceIds.hpp"
#include "WB/Array.hpp"
#include "WB/Object.hpp"
#include "WB/Value.hpp"
#include "WebApp/HostAppFunction.hpp"
#include "WebApp/WebLink.hpp"

#include <cstdint>
#include <stdexcept>

namespace HS {

namespace {

struct LocalizationSection {
	const char* name;
	// Strings 1 to count of the list are sent, so the count has to follow the string list when
	// strings are added or removed.
	std::int16_t count;
	std::int16_t resourceId;
};

constexpr LocalizationSection LocalizationSections[] = {
	{"SideBar", 4, StringLists::WebSideBar},
	{"Loading", 2, StringLists::WebLoading},
	{"News", 3, StringLists::WebNews},
	{"NewsCard", 2, StringLists::WebNewsCard},
	{"Learn", 22, StringLists::WebLearn},
	{"Update", 8, StringLists::WebUpdate},
	{"Home", 15, StringLists::WebHome},
	{"ProjectCard", 7, StringLists::WebProjectCard},
	{"Recent", 24, StringLists::WebRecent},
	// Beyond the nine sections above: content freshness, sample updates, presentation mode.
	{"Display", 10, StringLists::WebDisplay},
};

// "ServerType" of section "Onboarding" chooses the content server.
enum ServerType : long {
	Production = 0,
	Development = 1,
	Test = 2,
	Acceptance = 3,
	Custom = 4
};

const KRUtils::ProductVersionInfo& VersionInfo ()
{
	// Built on the first call and kept for the rest of the process, so later version queries reuse
	// it.
	static const KRUtils::ProductVersionInfo versionInfo;
	return versionInfo;
}

KR::UniString ReadCustomServer ()
{
	KRPref::FixPathSession session ("Onboarding", false);
	KR::UniString address;
	session.GetStringValue ("CustomServer", address, KR::UniString (), KRPref::WriteBackMode::NoWriteBack);
	return address;
}

}

// The navigator is held by reference, so it has to outlive the extension.
GeneralExtension::GeneralExtension (IContentNavigator& navigator) : navigator (navigator)
{
}

void GeneralExtension::RegisterFunctions (KR::Ref<WB::Object> hostApp)
{
	static constexpr HostAppFunction<GeneralExtension> functions[] = {
		{HostFunctions::General::openInBrowser, &GeneralExtension::OpenInBrowser},
		{HostFunctions::General::getPlanoraVersionInfo, &GeneralExtension::GetPlanoraVersionInfo},
		{HostFunctions::General::getCMSHostUrl, &GeneralExtension::GetCMSHostUrl},
		{HostFunctions::General::getLocalization, &GeneralExtension::GetLocalization},
		{HostFunctions::General::navigate, &GeneralExtension::Navigate},
		// Beyond the five above: the host's presentation-mode setting.
		{HostFunctions::General::isPresentationMode, &GeneralExtension::IsPresentationMode},
		// The page's status messages for screen readers, which hear no live region in this engine.
		{HostFunctions::General::announce, &GeneralExtension::Announce},
	};
	AddHostAppFunctions (hostApp, *this, functions);
}

void GeneralExtension::SetMessageSender (const WebAppMessageSender& pageSender)
{
	// Keeps its own copy of the sender. Until one is set, Announce still checks its arguments but
	// sends nothing.
	sender = pageSender;
}

// announce(text, politeness): the text, and "polite" (wait until the screen reader is done) or
// "assertive" (interrupt it); without a politeness, polite.
KR::Ref<WB::Base> GeneralExtension::Announce (KR::Ref<WB::Base> arguments)
{
	KR::Ref<WB::Base> text = arguments;
	KR::UniString politeness = "polite";
	// A bare value is taken as the text and keeps the polite default. An array must hold exactly
	// two items, text and politeness, so one with a single item is refused too.
	if (WB::Is<WB::Array> (arguments)) {
		const auto& items = WB::As<WB::Array> (arguments).GetItemArray ();
		if (items.GetSize () != 2 || !WB::Is<WB::Value> (items[1]) || !WB::As<WB::Value> (items[1]).IsString ())
			throw std::invalid_argument ("announce takes a text and a politeness");
		text = items[0];
		politeness = WB::As<WB::Value> (items[1]).GetString ();
	}
	if (!WB::Is<WB::Value> (text) || !WB::As<WB::Value> (text).IsString ())
		throw std::invalid_argument ("announce takes a text");
	if (!(politeness == "polite") && !(politeness == "assertive"))
		throw std::invalid_argument ("the politeness is \"polite\" or \"assertive\"");
	// Trimming comes before the check for emptiness, so a text made only of blanks is dropped as
	// well.
	KR::UniString message = WB::As<WB::Value> (text).GetString ().Trim ();
	// An empty message would only interrupt the screen reader.
	if (!message.IsEmpty () && sender.has_value ())
		sender->Announce (message, politeness == "assertive");
	return {};
}

KR::Ref<WB::Base> GeneralExtension::OpenInBrowser (KR::Ref<WB::Base> url)
{
	// Anything but a string is ignored without an error, unlike in Announce, which throws.
	if (WB::Is<WB::Value> (url) && WB::As<WB::Value> (url).IsString ())
		OpenWebLink (WB::As<WB::Value> (url).GetString ());
	return {};
}

KR::Ref<WB::Base> GeneralExtension::GetPlanoraVersionInfo (KR::Ref<WB::Base>)
{
	const KRUtils::ProductVersionInfo& versionInfo = VersionInfo ();
	auto result = KR::MakeRef<WB::Object> ();
	// The prefix is joined on before lowering the case, so a short version of "5.1" would give
	// "pq5.1".
	result->AddItem ("pqversion",
					 KR::MakeRef<WB::Value> (("PQ" + versionInfo.GetShortVersionString ()).ToLowerCase ()));
	result->AddItem ("krprodtype", KR::MakeRef<WB::Value> (versionInfo.GetKRProductType ().ToLowerCase ()));
	result->AddItem ("krlanguage", KR::MakeRef<WB::Value> (versionInfo.GetKRLanguageCode ().ToLowerCase ()));
	return result;
}

KR::Ref<WB::Base> GeneralExtension::GetCMSHostUrl (KR::Ref<WB::Base>)
{
	return KR::MakeRef<WB::Value> (CurrentContentServerAddress ());
}

// WebAppPage also builds its content security policy from this address, once, when the page is
// made. A server type changed later reaches getCMSHostUrl at the next call, but the policy only
// with a new page.
KR::UniString CurrentContentServerAddress ()
{
	long serverType = Production;
	{
		// The inner block ends this session before ReadCustomServer opens its own on the same
		// section.
		KRPref::FixPathSession session ("Onboarding", false);
		if (session.GetLongValue ("ServerType", serverType, Production, KRPref::WriteBackMode::NoWriteBack) !=
			KRPref::NoError)
			serverType = Production;
	}
	// Production is the starting value, so a stored type outside the enumeration, such as 7, also
	// ends up there.
	KR::UniString address = KRUtils::GetContentServerAddress (KRUtils::ContentServer::Production);
	switch (serverType) {
		case Development: address = KRUtils::GetContentServerAddress (KRUtils::ContentServer::Development); break;
		case Test: address = KRUtils::GetContentServerAddress (KRUtils::ContentServer::Test); break;
		case Acceptance: address = KRUtils::GetContentServerAddress (KRUtils::ContentServer::Acceptance); break;
		// The stored text is used as it is; with no custom address set, the result is empty and
		// does not fall back to production.
		case Custom: address = ReadCustomServer (); break;
		default: break;
	}
	return address;
}

// Builds an array of sections in table order, each an object with "name" and "resources". The
// first is "SideBar", whose resources hold the ids 1 to 4, each with its string as "res".
KR::Ref<WB::Base> GeneralExtension::GetLocalization (KR::Ref<WB::Base>)
{
	auto sections = KR::MakeRef<WB::Array> ();
	for (const LocalizationSection& section : LocalizationSections) {
		auto resources = KR::MakeRef<WB::Array> ();
		// String positions start at 1, and the same number goes out as the id, so reordering a
		// string list changes which text the page finds under an id.
		for (std::int16_t index = 1; index <= section.count; ++index) {
			auto resource = KR::MakeRef<WB::Object> ();
			resource->AddItem ("id", KR::MakeRef<WB::Value> (static_cast<int> (index)));
			resource->AddItem ("res", KR::MakeRef<WB::Value> (ModuleString (section.resourceId, index)));
			resources->AddItem (resource);
		}
		auto entry = KR::MakeRef<WB::Object> ();
		entry->AddItem ("name", KR::MakeRef<WB::Value> (section.name));
		entry->AddItem ("resources", resources);
		sections->AddItem (entry);
	}
	return sections;
}

KR::Ref<WB::Base> GeneralExtension::Navigate (KR::Ref<WB::Base> target)
{
	const KR::UniString name = WB::As<WB::Value> (target).GetString ();
	EntryId id;
	if (name == "home")
		id = HomeEntryId;
	else if (name == "learn")
		id = LearnEntryId;
	else if (name == "news")
		id = NewsEntryId;
	else if (name == "recent")
		id = RecentProjectsEntryId;
	else
		throw std::invalid_argument ("There is no page \"" + name.ToUtf8 () + "\" to go to.");
	// Reached only with one of the four known names; any other has thrown above, leaving the
	// current page in place.
	navigator.SwitchToEntryPage (id);
	return {};
}

// "PresentationMode" of section "HomeScreen": 1 hides project names and pictures on every page
// (a shared screen); anything else, or no preferences at all, leaves the pages' own choice.
KR::Ref<WB::Base> GeneralExtension::IsPresentationMode (KR::Ref<WB::Base>)
{
	long mode = 0;
	KRPref::FixPathSession session ("HomeScreen", false);
	if (session.GetLongValue ("PresentationMode", mode, 0, KRPref::WriteBackMode::NoWriteBack) != KRPref::NoError)
		mode = 0;
	// The page gets a number, not a boolean, and only a stored 1 counts: a stored 2 gives 0.
	return KR::MakeRef<WB::Value> (mode == 1 ? 1 : 0);
}

}
