#pragma once

#include "KR/Guid.hpp"
#include "KR/UniString.hpp"
#include "WebApp/IHostAppExtension.hpp"
#include "WebApp/WebAppMessageSender.hpp"

#include <optional>

namespace WB {
class Base;
}

namespace HS {

class IRecentActions;
class IRecentProjectManager;
class IRecentProjectOpeningStrategy;

// Host functions for the recent-project list and its two opening options; tells the page to
// reload the list whenever the host reports a change for this listener.
class RecentProjectOperationsExtension final : public IHostAppExtension {
public:
	// `changeMessage` is the message object posted on a change ("{ key: 'recent', ... }").
	RecentProjectOperationsExtension (IRecentProjectManager& recentProjectManager,
									  IRecentProjectOpeningStrategy& openingStrategy,
									  const KR::UniString& changeMessage);
	~RecentProjectOperationsExtension () override;

	void RegisterFunctions (KR::Ref<WB::Object> hostApp) override;
	void SetMessageSender (const WebAppMessageSender& sender) override;

private:
	KR::Ref<WB::Base> GetRecentProjects (KR::Ref<WB::Base>) const;
	KR::Ref<WB::Base> RemoveRecent (KR::Ref<WB::Base> path) const;
	KR::Ref<WB::Base> GetSettings (KR::Ref<WB::Base> key) const;
	KR::Ref<WB::Base> SetSettings (KR::Ref<WB::Base> keyAndValue) const;

	// Offered only when the host has further actions on its list.
	KR::Ref<WB::Base> GetPinnedProjects (KR::Ref<WB::Base>) const;
	KR::Ref<WB::Base> SetProjectPinned (KR::Ref<WB::Base> pathAndFlag) const;
	KR::Ref<WB::Base> SetProjectsPinned (KR::Ref<WB::Base> pathsAndFlag) const;
	KR::Ref<WB::Base> ShowInFileManager (KR::Ref<WB::Base> path) const;
	KR::Ref<WB::Base> CopyProjectPath (KR::Ref<WB::Base> path) const;
	KR::Ref<WB::Base> GetUnavailableProjects (KR::Ref<WB::Base>) const;
	KR::Ref<WB::Base> RestoreRecent (KR::Ref<WB::Base> paths) const;
	IRecentActions& Actions () const;

	void RecentProjectsChanged (const KR::Guid& listenerId) const;

	KR::Guid id;
	KR::UniString changeMessage;
	IRecentProjectManager& recentProjectManager;
	IRecentProjectOpeningStrategy& openingStrategy;
	std::optional<WebAppMessageSender> messageSender;
};

}
