#pragma once

// The host record that the real-engine measurement and its static copies share, so that the copy
// shows what the measured page shows, and the wait for a page's route-paint stamp.
#include "PaintStamp.hpp"
#include "Runner/DesktopSession.hpp"
#include "Runner/MainLoop.hpp"
#include "Runner/PageScript.hpp"
#include "Runner/RecordingHost.hpp"

#include <webkit2/webkit2.h>

#include <chrono>
#include <optional>
#include <string>

namespace HS::Bench {

// The page's route-paint stamp (its JSON text) once it is there, running the main loop for at
// most 30 s; nothing when the page did not paint.
inline std::optional<std::string> WaitForRoutePaint (WebKitWebView* view)
{
	std::optional<std::string> painted;
	HS::Integration::RunUntil (
		[&] {
			painted = HS::Integration::Evaluate (view, ReadPaintScript, std::chrono::seconds (2));
			return painted.has_value () && *painted != "null";
		},
		std::chrono::seconds (30));
	if (!painted || *painted == "null")
		return std::nullopt;
	return painted;
}

inline void FillHostRecord (const HS::Integration::DesktopSession& desktop, HS::Integration::HostRecord& record)
{
	record.specFolder = desktop.GetSpecFolder ();
	record.recentList.projects.emplace_back ("Harbour tower", "/projects/harbour-tower.pln", "pln", 1700000000, "",
											 12345678, false, false);
}

}
