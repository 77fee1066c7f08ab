#pragma once

#include "WK/Panel.hpp"

namespace WK {

// A window made by the host from a dialog template of a resource module.
class Dialog : public Panel {
public:
	Dialog (long long resourceModule, short templateId);
	~Dialog () override;
};

}
