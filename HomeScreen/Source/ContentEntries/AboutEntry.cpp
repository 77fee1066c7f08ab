#include "ContentEntries/AboutEntry.hpp"

#include "ContentEntries/ModuleResources.hpp"
#include "ContentEntries/AboutPage.hpp"
#include "Model/EntryIds.hpp"
#include "PQUpdate/UpdateManager.hpp"

namespace HS {

AboutEntry::AboutEntry () = default;
AboutEntry::AboutEntry (const AboutEntry&) = default;
AboutEntry::AboutEntry (AboutEntry&&) noexcept = default;
AboutEntry& AboutEntry::operator= (const AboutEntry&) = default;
AboutEntry& AboutEntry::operator= (AboutEntry&&) noexcept = default;
AboutEntry::~AboutEntry () = default;

EntryId AboutEntry::Id ()
{
	return AboutEntryId;
}

WK::Icon AboutEntry::Icon ()
{
	return ModuleIcon (32000);
}

WK::Icon AboutEntry::SelectedIcon ()
{
	return ModuleIcon (32026);
}

KR::UniString AboutEntry::Text ()
{
	return ModuleString (31000, 1);
}

KR::UniString AboutEntry::UsageId ()
{
	return "About Page";
}

WK::Icon AboutEntry::HeaderIcon ()
{
	return ModuleIcon (32006);
}

KR::UniString AboutEntry::HeaderText ()
{
	return ModuleString (31000, 2);
}

std::unique_ptr<WK::TabPage> AboutEntry::CreateContent (const ContentCreationContext& context, IContentNavigator&,
														ILogWriter&)
{
	return std::make_unique<AboutPage> (context.TabControl (), context.TabItem ());
}

void AboutEntry::OnSelected ()
{
	PQUpdate::UpdateManager::GetInstance ().CheckForUpdate (true);
}

}
