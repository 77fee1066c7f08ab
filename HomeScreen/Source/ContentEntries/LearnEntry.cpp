/*
 * Builds the Learn page directly, without ProjectPageServices, since it offers no project or
 * recent project operations. CreateContent refreshes the sample projects, collects five extensions
 * and passes them to a WebAppPage opened at the Learn start page. The entry keeps ownership of its
 * three dependencies and lends them out by reference.
 */
#include "ContentEntries/LearnEntry.hpp"

#include "Model/EntryIds.hpp"
#include "Model/IProductDescriptor.hpp"
#include "Model/ISampleProjectManager.hpp"
#include "Model/ISpecFolderGetter.hpp"
#include "ResourceIds.hpp"
#include "UserInterface/WebAppPage.hpp"
#include "WebApp/GeneralExtension.hpp"
#include "WebApp/LoggingExtension.hpp"
#include "WebApp/NewsProviderExtension.hpp"
#include "WebApp/ProductExtension.hpp"
#include "WebApp/ProjectOperationsExtension.hpp"
#include "WebApp/SampleProjectOperationsExtension.hpp"

#include <utility>
#include <vector>

namespace HS {

namespace {

const EntryPresentation Presentation {LearnEntryId,		  Icons::LearnEntryNormal, Icons::LearnEntrySelected,
									  Icons::LearnHeader, StringLists::LearnEntry, "Learn Page"};

}

LearnEntry::LearnEntry (std::unique_ptr<ISampleProjectManager> sampleProjectManager,
						std::unique_ptr<ISpecFolderGetter> specFolderGetter,
						std::unique_ptr<IProductDescriptor> productDescriptor) :
	ModuleContentEntry (Presentation),
	sampleProjectManager (std::move (sampleProjectManager)), specFolderGetter (std::move (specFolderGetter)),
	productDescriptor (std::move (productDescriptor))
{
}

// The owned interfaces are complete types in this file, which the unique_ptr members need for
// their deletion code.
LearnEntry::LearnEntry (LearnEntry&&) noexcept = default;
LearnEntry& LearnEntry::operator= (LearnEntry&&) noexcept = default;
LearnEntry::~LearnEntry () = default;

std::unique_ptr<WK::TabPage> LearnEntry::CreateContent (const ContentCreationContext& context,
														IContentNavigator& navigator, ILogWriter& logWriter)
{
	// The samples are refreshed first, so each new page starts from a manager that has just been
	// asked to update.
	sampleProjectManager->RefreshSampleProjects ();

	// Navigation and logging use the objects passed to this call, while product and samples use
	// those the entry owns.
	std::vector<std::unique_ptr<IHostAppExtension>> extensions;
	extensions.push_back (std::make_unique<GeneralExtension> (navigator));
	extensions.push_back (std::make_unique<LoggingExtension> (logWriter));
	extensions.push_back (std::make_unique<NewsProviderExtension> ());
	extensions.push_back (std::make_unique<ProductExtension> (*productDescriptor));
	extensions.push_back (std::make_unique<SampleProjectOperationsExtension> (*sampleProjectManager));
	// The folder getter is passed as a reference to the entry's own object; the extensions are
	// moved because unique_ptr elements cannot be copied.
	return std::make_unique<UI::WebAppPage> (context.TabControl (), context.TabItem (),
											 UI::WebAppPage::StartPage::Learn, *specFolderGetter,
											 std::move (extensions));
}

}
