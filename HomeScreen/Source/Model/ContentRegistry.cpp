/*
 * Holds the groups in the order added, unique by identifier, and relays their change events as its
 * own. AddGroup attaches the registry to a group's event and RemoveGroup detaches it, so only
 * registered groups are heard. Lookups go through Find, a linear search.
 */
#include "Model/ContentRegistry.hpp"

#include "KR/Assert.hpp"

#include <stdexcept>
#include <utility>

namespace HS {

ContentRegistry::ContentRegistry () = default;

// Destroys the groups first to last while changeEvent, declared before them, still exists.
ContentRegistry::~ContentRegistry ()
{
	for (auto& group : groups)
		group.reset ();
}

bool ContentRegistry::AddGroup (std::unique_ptr<ContentGroup> group)
{
	if (!KR_PRECOND (group != nullptr))
		return false;
	if (HasGroup (group->Id ())) {
		group.reset ();
		return false;
	}
	// Read before the move below, which leaves group null.
	bool hadItems = group->Count () != 0;
	group->changeEvent.Attach (*this, [this] () { changeEvent.Send (); });
	groups.push_back (std::move (group));
	// An empty group shows nothing, so adding it sends no event; its first item will, through the
	// handler attached above.
	if (hadItems)
		changeEvent.Send ();
	return true;
}

ContentGroup& ContentRegistry::GetGroup (const GroupId& id)
{
	// Reuses the const lookup, including its exception; casting const away is sound because this
	// registry is not const.
	return const_cast<ContentGroup&> (std::as_const (*this).GetGroup (id));
}

const ContentGroup& ContentRegistry::GetGroup (const GroupId& id) const
{
	auto it = Find (id);
	if (it == groups.end ())
		throw std::invalid_argument ("Group not found!");
	return **it;
}

bool ContentRegistry::HasGroup (const GroupId& id) const
{
	return Find (id) != groups.end ();
}

void ContentRegistry::RemoveGroup (const GroupId& id)
{
	auto it = Find (id);
	if (it == groups.end ())
		return;
	// Find returns a const iterator, so the cast is needed to take ownership out of the list.
	std::unique_ptr<ContentGroup> removed = std::move (const_cast<std::unique_ptr<ContentGroup>&> (*it));
	groups.erase (it);
	// No longer part of the registry: its later changes are not the registry's.
	removed->changeEvent.Detach (*this);
	if (removed->Count () != 0)
		changeEvent.Send ();
}

void ContentRegistry::EnumerateGroups (const std::function<void (const ContentGroup&)>& callback) const
{
	for (const auto& group : groups)
		callback (*group);
}

unsigned long long ContentRegistry::GroupCount () const
{
	return groups.size ();
}

std::vector<std::unique_ptr<ContentGroup>>::const_iterator ContentRegistry::Find (const GroupId& id) const
{
	for (auto it = groups.begin (); it != groups.end (); ++it)
		if ((*it)->Id () == id)
			return it;
	return groups.end ();
}

}
