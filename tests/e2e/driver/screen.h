#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "tests/e2e/driver/picture.h"

struct xcb_connection_t;

namespace tests {

// A top-level window as it was at one moment.
struct TWindow {
    uint32_t Id = 0;
    int Process = 0;
    std::string Title;
    platform::TRect Bounds;  // on the screen, without the window manager's frame
    bool Framed = false;
    bool Active = false;
    bool Minimised = false;
};

// A connection to a display, through which a test sees what a person in front of it would see.
class TScreen {
public:
    explicit TScreen(const std::string& display);
    TScreen(const TScreen&) = delete;
    TScreen& operator=(const TScreen&) = delete;
    ~TScreen();

    bool HasWindowManager() const;

    // From the bottom of the stack to its top.
    std::vector<TWindow> Windows() const;

    // Open menus, which the window manager does not list.
    size_t PopupCount() const;

    TPicture Capture(const platform::TRect& area) const;

    // Presses and releases the key with that hardware code. The time from the press to the first
    // drawing on the screen inside `area`; nothing when there is none within `limit`.
    std::optional<std::chrono::nanoseconds> TimeKeyToDrawing(uint8_t keyCode,
                                                             const platform::TRect& area,
                                                             std::chrono::milliseconds limit) const;

private:
    // Empty when the window lacks the property, or is gone.
    std::string Property(uint32_t window, const std::string& name) const;
    std::vector<uint32_t> Numbers(uint32_t window, const std::string& name) const;
    uint32_t Atom(const std::string& name) const;
    std::optional<platform::TRect> Bounds(uint32_t window) const;

    xcb_connection_t* Connection_;
    uint32_t Root_ = 0;
};

}  // namespace tests
