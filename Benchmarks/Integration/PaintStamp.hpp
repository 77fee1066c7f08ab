#pragma once

// The mark the web app sets once its route's content has been painted, the same mark stamped
// into the floors' documents, and the script that reads it as wall-clock milliseconds (null
// until it is there). Shared by the measurement and its cold-start programs.
namespace HS::Bench {

constexpr const char* PaintMark = "homescreen-route-paint";

// A script element for a floor's document: the same mark after the next frame, as the app sets it.
constexpr const char* PaintStampScript =
	"<script>requestAnimationFrame (function () { var channel = new MessageChannel ();"
	" channel.port1.onmessage = function () { performance.mark ('homescreen-route-paint'); };"
	" channel.port2.postMessage (0); });</script>";

constexpr const char* ReadPaintScript = "var mark = performance.getEntriesByName ('homescreen-route-paint')[0];"
										" return mark ? performance.timeOrigin + mark.startTime : null;";

}
