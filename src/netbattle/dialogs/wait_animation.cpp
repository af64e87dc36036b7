/*
 * Loads the frames Wait0 to Wait11 once and steps through them on a timer, a full round taking 12
 * * 80 = 960 milliseconds.
 */
#include "netbattle/dialogs/wait_animation.h"

#include <string>

#include "platform/desktop/images.h"

namespace netbattle {
namespace {

constexpr int kFrameCount = 12;
constexpr int kFrameMilliseconds = 80;

}  // namespace

TWaitAnimation::TWaitAnimation(const platform::TResourceLibrary& library) {
    for (int i = 0; i < kFrameCount; ++i) {
        Frames_.push_back(platform::DecodeBitmap(
            library.Load(platform::TResourceKind::Icon, "Wait" + std::to_string(i))));
    }
    setPixmap(Frames_.front());
    startTimer(kFrameMilliseconds);
}

void TWaitAnimation::timerEvent(QTimerEvent* /*event*/) {
    // Wraps from the last frame to the first: (11 + 1) % 12 = 0.
    Current_ = (Current_ + 1) % Frames_.size();
    setPixmap(Frames_[Current_]);
}

}  // namespace netbattle
