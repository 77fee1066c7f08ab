#include "ContentEntries/AboutEntry.hpp"

#include "ContentEntries/AboutPage.hpp"
#include "Model/EntryIds.hpp"
#include "PQUpdate/UpdateManager.hpp"

namespace HS {

namespace {

const EntryPresentation Presentation {AboutEntryId, 32000, 32026, 32006, 31000, "About Page"};

}

AboutEntry::AboutEntry () :
	ModuleContentEntry (Presentation)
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
