#pragma once

namespace WK {

// The dialog's tab control: one tab item per content page.
class TabControl;

}
