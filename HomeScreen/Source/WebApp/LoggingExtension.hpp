/*
 * Maps six script functions to private members that share one signature, as the function table in
 * RegisterFunctions requires, and forward to one log writer.
 */
#pragma once

#include "WebApp/IHostAppExtension.hpp"

namespace WB {
class Base;
}

namespace HS {

class ILogWriter;

// Host functions that pass the page's usage events to the host's usage log.
class LoggingExtension final : public IHostAppExtension {
public:
	explicit LoggingExtension (ILogWriter& logWriter);

	void RegisterFunctions (KR::Ref<WB::Object> hostApp) override;

private:
	KR::Ref<WB::Base> LogProjectAction (KR::Ref<WB::Base> action);
	KR::Ref<WB::Base> LogSampleProjectDownload (KR::Ref<WB::Base> idAndTitle);
	KR::Ref<WB::Base> LogOpenOnlineCourse (KR::Ref<WB::Base> idAndTitle);
	// Takes an array of id, title and position, in that order.
	KR::Ref<WB::Base> LogOpenNews (KR::Ref<WB::Base> idTitleAndPosition);
	KR::Ref<WB::Base> LogDiscoverMoreOnlineCourses (KR::Ref<WB::Base>);
	KR::Ref<WB::Base> LogDiscoverMoreSampleProjects (KR::Ref<WB::Base>);

	// Not owned; must outlive the extension.
	ILogWriter& logWriter;
};

}
