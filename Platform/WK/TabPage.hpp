#pragma once

namespace WK {

// A panel shown on one tab item of a tab control.
class TabPage;

}
