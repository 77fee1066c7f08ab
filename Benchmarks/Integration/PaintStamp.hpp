#pragma once

// The mark the web app sets once its route's content has been painted, the same mark stamped
// into the floors' documents, and the script that reads it as wall-clock milliseconds (null
// until it is there). Shared by the measurement and its cold-start programs.
#include <glib.h>

#include <cstdio>

namespace HS::Bench {

// A cold-start program's moment on the way to the paint, "stage <name> <wall-clock milliseconds>",
// so that the measurement can say where the time went.
inline void PrintStage (const char* name)
{
	std::printf ("stage %s %.3f\n", name, static_cast<double> (g_get_real_time ()) / 1000.0);
}

// The document's navigation start and the end of its parsing as wall-clock milliseconds, "[start, parsed]".
constexpr const char* ReadDocumentTimesScript =
	"var t = performance.timing; return [t.navigationStart, t.domInteractive];";

constexpr const char* PaintMark = "homescreen-route-paint";

// A script element for a floor's document: the same mark after the next frame, as the app sets it.
constexpr const char* PaintStampScript =
	"<script>requestAnimationFrame (function () { var channel = new MessageChannel ();"
	" channel.port1.onmessage = function () { performance.mark ('homescreen-route-paint'); };"
	" channel.port2.postMessage (0); });</script>";

constexpr const char* ReadPaintScript = "var mark = performance.getEntriesByName ('homescreen-route-paint')[0];"
										" return mark ? performance.timeOrigin + mark.startTime : null;";

}
