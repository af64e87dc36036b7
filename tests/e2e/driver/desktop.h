#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/driver/process.h"
#include "tests/e2e/driver/screen.h"
#include "tests/support/folders.h"

namespace tests {

// A virtual display with a window manager, a keyboard and a mouse, for one test alone. Keys are
// named as xdotool names them: "F2", "Escape", "Left", "alt+g".
class TDesktop {
public:
    explicit TDesktop(platform::TSize size = {1024, 768});

    const std::string& Display() const { return Display_; }
    const TScreen& Screen() const { return Screen_; }

    void Press(const std::vector<std::string>& keys);
    void Hold(const std::string& key) { Operate({"keydown", key}); }
    void Release(const std::string& key) { Operate({"keyup", key}); }
    void Type(std::string text);  // a line feed is the Enter key
    void Click(platform::TPoint onScreen);
    void Activate(const TWindow& window);
    void Minimise(const TWindow& window);

    // To a size no larger than the first.
    void ChangeResolution(platform::TSize size);

    // The topmost window that matches.
    std::optional<TWindow> FindWindow(const std::function<bool(const TWindow&)>& matches) const;
    std::optional<TWindow> FindWindow(const std::string& title) const;

    // These raise platform::EError, listing the windows there are, when no such window comes.
    TWindow AwaitWindow(const std::string& what,
                        const std::function<bool(const TWindow&)>& matches) const;
    TWindow AwaitActive(const std::string& title) const;

    TPicture Screenshot() const { return Screen_.Capture(platform::MakeBounds({}, Size_)); }

private:
    std::string StartServer();
    void Operate(std::vector<std::string> words);
    void Run(const std::vector<std::string>& words);

    platform::TSize Size_;
    TTemporaryFolder Scratch_;
    std::optional<TProcess> Server_;
    std::string Display_;
    TScreen Screen_;
    TProcess WindowManager_;
};

}  // namespace tests
