#pragma once

#include <functional>

class QWidget;

namespace platform {

// Calls `changed` when the screen that the window is on takes another resolution. Screens that
// come, go or are rearranged, and the window's moving to another screen, are no such change.
void WatchResolution(QWidget& window, std::function<void()> changed);

}  // namespace platform
