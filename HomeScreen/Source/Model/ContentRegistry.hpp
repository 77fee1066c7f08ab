#pragma once

#include "HomeScreenExport.hpp"
#include "KR/EventReceiver.hpp"
#include "KR/EventSender.hpp"
#include "Model/ContentGroup.hpp"
#include "Model/GroupId.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace HS {

// The content groups of the home screen in the order they were added. Every change of the
// shown content (an item added or removed, a non-empty group added or removed) sends
// changeEvent once.
class HS_EXPORT ContentRegistry final : public KR::EventReceiver {
public:
	KR::EventSender<> changeEvent;

	ContentRegistry ();
	ContentRegistry (const ContentRegistry&) = delete;
	ContentRegistry& operator= (const ContentRegistry&) = delete;
	~ContentRegistry ();

	// A group whose identifier is registered already is refused and destroyed.
	bool AddGroup (std::unique_ptr<ContentGroup> group);
	ContentGroup& GetGroup (const GroupId& id);
	const ContentGroup& GetGroup (const GroupId& id) const;
	bool HasGroup (const GroupId& id) const;
	// The removed group and its items live until the change event has been sent.
	void RemoveGroup (const GroupId& id);
	void EnumerateGroups (const std::function<void (const ContentGroup&)>& callback) const;
	unsigned long long GroupCount () const;

private:
	std::vector<std::unique_ptr<ContentGroup>>::const_iterator Find (const GroupId& id) const;

	std::vector<std::unique_ptr<ContentGroup>> groups;
};

}
