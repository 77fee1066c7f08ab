/*
 * Serves the page's recent-project list, its opening options and, where the host has them, further
 * actions on the list. Calls from the page arrive as WB values, are converted to locations, flags
 * and options, and go to the manager, the opening strategy or the object returned by Actions.
 * Lists travel the other way, from the host's enumerations into WB arrays. Between construction
 * and destruction a callback is registered with the manager; it posts changeMessage to the page,
 * but only once SetMessageSender has supplied a sender.
 */
#include "WebApp/RecentProjectOperationsExtension.hpp"

#include "FL/Location.hpp"
#include "Model/IRecentActions.hpp"
#include "Model/IRecentProjectManager.hpp"
#include "Model/IRecentProjectOpeningStrategy.hpp"
#include "Model/RecentProject.hpp"
#include "WB/Array.hpp"
#include "WB/Object.hpp"
#include "WB/Value.hpp"
#include "WebApp/HostAppFunction.hpp"
#include "WebApp/WebAppMessage.hpp"

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace HS {

namespace {

using ProjectOpeningOption = IRecentProjectOpeningStrategy::ProjectOpeningOption;

KR::Ref<WB::Base> Text (const KR::UniString& text)
{
	return KR::MakeRef<WB::Value> (text);
}

KR::Ref<WB::Base> Flag (bool flag)
{
	return KR::MakeRef<WB::Value> (flag ? 1 : 0);
}

// The property names of a project object, made once rather than for every project.
struct ProjectKeys {
	KR::UniString name = "name";
	KR::UniString path = "path";
	KR::UniString date = "date";
	KR::UniString thumbnail = "thumbnail";
	KR::UniString size = "size";
	KR::UniString type = "type";
	KR::UniString isRecovery = "isRecovery";
	KR::UniString isMissing = "isMissing";
	KR::UniString planImages = "planImages";
	KR::UniString metadata = "metadata";
};
// Holds only while ProjectKeys has nothing but KR::UniString members: the ten names above give 10.
// A new name is then counted without a change here, whereas a member of another type would falsify
// the number.
constexpr std::size_t ProjectKeyCount = sizeof (ProjectKeys) / sizeof (KR::UniString);

// Counted first so that every list is allocated once at its final length.
template <class Item>
std::size_t Count (const RecentProject& project,
				   void (RecentProject::*enumerate) (KR::FunctionRef<void (const Item&)>) const)
{
	// Runs the project's own enumeration with a callback that only counts. The number suits the
	// later filling pass as long as both passes yield the same items.
	std::size_t count = 0;
	(project.*enumerate) ([&] (const Item&) { ++count; });
	return count;
}

KR::Ref<WB::Base> MakeProjectObject (const RecentProject& project, const ProjectKeys& keys)
{
	auto planImages = KR::MakeRef<WB::Array> ();
	planImages->Reserve (Count (project, &RecentProject::EnumeratePlanImages));
	project.EnumeratePlanImages ([&] (const KR::UniString& image) { planImages->AddItem (Text (image)); });
	auto metadata = KR::MakeRef<WB::Array> ();
	metadata->Reserve (Count (project, &RecentProject::EnumerateMetadata));
	// Each pair becomes an object of its own with a single property, so the array keeps the order
	// of the pairs and any repeated names: ("Area", "120") is sent as { Area: "120" }.
	project.EnumerateMetadata ([&] (const RecentProject::Metadata& pair) {
		auto entry = KR::MakeRef<WB::Object> ();
		entry->AddItem (pair.first, Text (pair.second));
		metadata->AddItem (std::move (entry));
	});

	auto object = KR::MakeRef<WB::Object> ();
	object->Reserve (ProjectKeyCount);
	// Size and date go to the page as text like the other fields; only the two flags are integers,
	// 1 or 0.
	object->AddItem (keys.name, Text (project.Name ()));
	object->AddItem (keys.path, Text (project.Path ()));
	object->AddItem (keys.date, Text (project.LastUsedDate ()));
	object->AddItem (keys.thumbnail, Text (project.Thumbnail ()));
	object->AddItem (keys.size, Text (project.Size ()));
	object->AddItem (keys.type, Text (project.Type ()));
	object->AddItem (keys.isRecovery, Flag (project.IsRecovery ()));
	object->AddItem (keys.isMissing, Flag (project.IsMissing ()));
	object->AddItem (keys.planImages, std::move (planImages));
	object->AddItem (keys.metadata, std::move (metadata));
	return object;
}

// Any text but the two known names throws, so GetSettings and SetSettings never reach the strategy
// with an option the page made up.
ProjectOpeningOption ReadOption (const KR::Ref<WB::Base>& key)
{
	const KR::UniString name = WB::As<WB::Value> (key).GetString ();
	if (name == "recent_legacy")
		return ProjectOpeningOption::Legacy;
	if (name == "recent_archive")
		return ProjectOpeningOption::Archive;
	throw std::logic_error ("Invalid Project Opening Option!");
}

// An empty text is refused here, before a location is made from it, so the handlers that use this
// method never pass the host an action without a path.
FL::Location ReadPath (const KR::Ref<WB::Base>& path)
{
	const KR::UniString text = WB::As<WB::Value> (path).GetString ();
	if (text.IsEmpty ())
		throw std::logic_error ("A project path is needed!");
	return FL::Location (text);
}

}

RecentProjectOperationsExtension::RecentProjectOperationsExtension (IRecentProjectManager& recentProjectManager,
																	IRecentProjectOpeningStrategy& openingStrategy,
																	const KR::UniString& changeMessage) :
	id (KR::Guid::Generate ()),
	changeMessage (changeMessage), recentProjectManager (recentProjectManager), openingStrategy (openingStrategy)
{
	// The callback captures `this`, so the object must stay at its address and be unregistered
	// before it is gone. Registration comes after all members are initialised, because the
	// callback reads `id` and `messageSender`.
	recentProjectManager.RegisterChangeCallback (
		id, [this] (const KR::Guid& listenerId) { RecentProjectsChanged (listenerId); });
}

RecentProjectOperationsExtension::~RecentProjectOperationsExtension ()
{
	// Must use the id given at registration; a callback left behind would run on a destroyed
	// object.
	recentProjectManager.UnregisterChangeCallback (id);
}

void RecentProjectOperationsExtension::RegisterFunctions (KR::Ref<WB::Object> hostApp)
{
	static constexpr HostAppFunction<RecentProjectOperationsExtension> functions[] = {
		{HostFunctions::RecentProjectOperations::getRecentProjects,
		 &RecentProjectOperationsExtension::GetRecentProjects},
		{HostFunctions::RecentProjectOperations::removeRecent, &RecentProjectOperationsExtension::RemoveRecent},
		{HostFunctions::RecentProjectOperations::getSettings, &RecentProjectOperationsExtension::GetSettings},
		{HostFunctions::RecentProjectOperations::setSettings, &RecentProjectOperationsExtension::SetSettings},
	};
	AddHostAppFunctions (hostApp, *this, functions);
	// Without host actions the seven functions below are not added to hostApp at all, rather than
	// being added and failing when called.
	if (recentProjectManager.GetRecentActions () == nullptr)
		return;
	static constexpr HostAppFunction<RecentProjectOperationsExtension> actionFunctions[] = {
		{HostFunctions::RecentProjectOperations::getPinnedProjects,
		 &RecentProjectOperationsExtension::GetPinnedProjects},
		{HostFunctions::RecentProjectOperations::setProjectPinned, &RecentProjectOperationsExtension::SetProjectPinned},
		{HostFunctions::RecentProjectOperations::setProjectsPinned,
		 &RecentProjectOperationsExtension::SetProjectsPinned},
		{HostFunctions::RecentProjectOperations::showInFileManager,
		 &RecentProjectOperationsExtension::ShowInFileManager},
		{HostFunctions::RecentProjectOperations::copyProjectPath, &RecentProjectOperationsExtension::CopyProjectPath},
		{HostFunctions::RecentProjectOperations::getUnavailableProjects,
		 &RecentProjectOperationsExtension::GetUnavailableProjects},
		{HostFunctions::RecentProjectOperations::restoreRecent, &RecentProjectOperationsExtension::RestoreRecent},
	};
	AddHostAppFunctions (hostApp, *this, actionFunctions);
}

void RecentProjectOperationsExtension::SetMessageSender (const WebAppMessageSender& sender)
{
	// Keeps a copy of its own, so the caller's sender need not outlive this call. A second call
	// replaces the earlier sender.
	messageSender.emplace (sender);
}

KR::Ref<WB::Base> RecentProjectOperationsExtension::GetRecentProjects (KR::Ref<WB::Base>) const
{
	// Built on the first call and shared by all later ones, whichever instance they come from.
	static const ProjectKeys keys;
	auto projects = KR::MakeRef<WB::Array> ();
	// The page gets the projects in the manager's order. With no recent projects the result is an
	// empty array, not an empty reference.
	recentProjectManager.EnumerateRecentProjects (
		[&] (const RecentProject& project) { projects->AddItem (MakeProjectObject (project, keys)); });
	return projects;
}

KR::Ref<WB::Base> RecentProjectOperationsExtension::RemoveRecent (KR::Ref<WB::Base> path) const
{
	recentProjectManager.RemoveRecentProject (FL::Location (WB::As<WB::Value> (path).GetString ()));
	return {};
}

KR::Ref<WB::Base> RecentProjectOperationsExtension::GetSettings (KR::Ref<WB::Base> key) const
{
	return Flag (openingStrategy.GetOption (ReadOption (key)));
}

KR::Ref<WB::Base> RecentProjectOperationsExtension::SetSettings (KR::Ref<WB::Base> keyAndValue) const
{
	const KR::Array<KR::Ref<WB::Base>>& items =
		DeclaredArguments (keyAndValue, HostFunctions::RecentProjectOperations::setSettings);
	// Key and value are both converted before SetOption is called, so an unknown key changes
	// nothing. Any number but 0 switches the option on: ["recent_archive", 2] sets Archive to
	// true.
	ProjectOpeningOption option = ReadOption (items[0]);
	int value = WB::As<WB::Value> (items.GetLast ()).GetInteger ();
	openingStrategy.SetOption (option, value != 0);
	return {};
}

// Asks the manager anew on each call instead of keeping a pointer from RegisterFunctions. The
// handlers can use the returned reference unchecked, because a null pointer ends in an exception
// here.
IRecentActions& RecentProjectOperationsExtension::Actions () const
{
	IRecentActions* actions = recentProjectManager.GetRecentActions ();
	if (actions == nullptr)
		throw std::logic_error ("The host offers no actions on its recent projects!");
	return *actions;
}

KR::Ref<WB::Base> RecentProjectOperationsExtension::GetPinnedProjects (KR::Ref<WB::Base>) const
{
	auto paths = KR::MakeRef<WB::Array> ();
	Actions ().EnumeratePinnedProjects ([&] (const KR::UniString& path) { paths->AddItem (Text (path)); });
	return paths;
}

KR::Ref<WB::Base> RecentProjectOperationsExtension::SetProjectPinned (KR::Ref<WB::Base> pathAndFlag) const
{
	const KR::Array<KR::Ref<WB::Base>>& items =
		DeclaredArguments (pathAndFlag, HostFunctions::RecentProjectOperations::setProjectPinned);
	// A flag of 0 unpins the project and any other number pins it.
	Actions ().SetProjectPinned (ReadPath (items[0]), WB::As<WB::Value> (items[1]).GetInteger () != 0);
	return {};
}

KR::Ref<WB::Base> RecentProjectOperationsExtension::SetProjectsPinned (KR::Ref<WB::Base> pathsAndFlag) const
{
	const KR::Array<KR::Ref<WB::Base>>& items =
		DeclaredArguments (pathsAndFlag, HostFunctions::RecentProjectOperations::setProjectsPinned);
	// Every path is converted before the host is called, so one empty path throws and no pin
	// changes. The single flag applies to the whole list: [["a", "b"], 1] pins both.
	std::vector<FL::Location> locations;
	for (const KR::Ref<WB::Base>& path : WB::As<WB::Array> (items[0]).GetItemArray ())
		locations.push_back (ReadPath (path));
	Actions ().SetProjectsPinned (locations, WB::As<WB::Value> (items[1]).GetInteger () != 0);
	return {};
}

KR::Ref<WB::Base> RecentProjectOperationsExtension::ShowInFileManager (KR::Ref<WB::Base> path) const
{
	Actions ().ShowInFileManager (ReadPath (path));
	return {};
}

KR::Ref<WB::Base> RecentProjectOperationsExtension::CopyProjectPath (KR::Ref<WB::Base> path) const
{
	Actions ().CopyPathToClipboard (ReadPath (path));
	return {};
}

KR::Ref<WB::Base> RecentProjectOperationsExtension::GetUnavailableProjects (KR::Ref<WB::Base>) const
{
	using Availability = IRecentActions::Availability;
	auto projects = KR::MakeRef<WB::Array> ();
	// Only Missing is told apart. Any other availability is sent as "unreachable", and so would be
	// a value added to the enumeration later.
	Actions ().EnumerateUnavailableProjects ([&] (const KR::UniString& path, Availability availability) {
		auto entry = KR::MakeRef<WB::Object> ();
		entry->AddItem ("path", Text (path));
		entry->AddItem ("state", Text (availability == Availability::Missing ? "missing" : "unreachable"));
		projects->AddItem (entry);
	});
	return projects;
}

KR::Ref<WB::Base> RecentProjectOperationsExtension::RestoreRecent (KR::Ref<WB::Base> paths) const
{
	// Here the argument is itself the array of paths, not an array nested beside a flag as in
	// SetProjectsPinned. Again one empty path throws before anything is restored.
	std::vector<FL::Location> locations;
	for (const KR::Ref<WB::Base>& path : WB::As<WB::Array> (paths).GetItemArray ())
		locations.push_back (ReadPath (path));
	Actions ().RestoreRecentProjects (locations);
	return {};
}

void RecentProjectOperationsExtension::RecentProjectsChanged (const KR::Guid& listenerId) const
{
	// The manager names the listener that a change is meant for, and calls for other ids are
	// ignored. A change that comes before the sender is set is dropped, not queued.
	if (listenerId != id || !messageSender.has_value ())
		return;
	PostWebAppMessage (changeMessage, *messageSender);
}

}
