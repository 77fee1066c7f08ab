#pragma once

#include "KR/UniString.hpp"
#include "WK/NativePoint.hpp"
#include "WK/Testing.hpp"

#include <optional>
#include <vector>

// What the headless model keeps in place of a screen: queued menu answers, the mouse position,
// the menus shown and the help anchors opened. Read and set through WK::Testing.
namespace WK::HeadlessState {

// The queued answer for the next menu, if the driver queued one.
std::optional<std::optional<short>> TakeMenuAnswer ();
void RecordShownMenu (Testing::ShownContextMenu menu);
NativePoint MousePosition ();
void RecordContextHelp (const KR::UniString& anchor);

// The driver's side.
void QueueMenuAnswer (std::optional<short> answer);
void SetMousePosition (const NativePoint& position);
const std::vector<Testing::ShownContextMenu>& ShownMenus ();
const std::vector<KR::UniString>& ContextHelpAnchors ();
void Reset ();

}
