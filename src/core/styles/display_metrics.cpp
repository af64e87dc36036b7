/*
 * Chooses the large window when the screen can hold it, otherwise the small one, and centres the
 * choice.
 */
#include "core/styles/display_metrics.h"

namespace core {
namespace {

TWindowSize LargestThatFits(platform::TSize screen) {
    const platform::TSize large = WindowMetrics(TWindowSize::Large).Window;
    return screen.Width < large.Width || screen.Height < large.Height ? TWindowSize::Small
                                                                      : TWindowSize::Large;
}

}  // namespace

// The TWindowMetrics base is built first, so Window is already set when FullScreen and
// WindowOrigin read it.
TDisplayMetrics::TDisplayMetrics(platform::TSize screen)
    : TWindowMetrics(WindowMetrics(LargestThatFits(screen))),
      Screen(screen),
      WindowSize(LargestThatFits(screen)),
      FullScreen(screen == Window),
      WindowOrigin{(screen.Width - Window.Width) / 2, (screen.Height - Window.Height) / 2} {}

}  // namespace core
