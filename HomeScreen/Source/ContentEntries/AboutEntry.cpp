/*
 * Gives the home screen entry its fixed icons and names, builds its page for the tab item it is
 * handed, and starts an update check on each selection. The page hears of the outcome by observing
 * the same update manager, not through this class.
 */
#include "ContentEntries/AboutEntry.hpp"

#include "ContentEntries/AboutPage.hpp"
#include "Model/EntryIds.hpp"
#include "PQUpdate/UpdateManager.hpp"
#include "ResourceIds.hpp"

namespace HS {

namespace {

const EntryPresentation Presentation {AboutEntryId,		  Icons::AboutEntryNormal, Icons::AboutEntrySelected,
									  Icons::Information, StringLists::AboutEntry, "About Page"};

}

AboutEntry::AboutEntry () : ModuleContentEntry (Presentation)
{
}

AboutEntry::AboutEntry (const AboutEntry&) = default;
AboutEntry::AboutEntry (AboutEntry&&) noexcept = default;
AboutEntry& AboutEntry::operator= (const AboutEntry&) = default;
AboutEntry& AboutEntry::operator= (AboutEntry&&) noexcept = default;
AboutEntry::~AboutEntry () = default;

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
