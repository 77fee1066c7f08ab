#pragma once

// The host record that the real-engine measurement and its static copies share, so that the copy
// shows what the measured page shows.
#include "Runner/DesktopSession.hpp"
#include "Runner/RecordingHost.hpp"

namespace HS::Bench {

inline void FillHostRecord (const HS::Integration::DesktopSession& desktop, HS::Integration::HostRecord& record)
{
	record.specFolder = desktop.GetSpecFolder ();
	record.recentList.projects.emplace_back ("Harbour tower", "/projects/harbour-tower.pln", "pln", 1700000000, "",
											 12345678, false, false);
}

}
