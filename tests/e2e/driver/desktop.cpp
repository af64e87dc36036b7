/*
 * Runs a private X display by driving command-line programs: Xvfb as the server, openbox as the
 * window manager, xdotool and xrandr for input and changes of mode. Orders go out as short-lived
 * processes that must exit with 0, while what the test sees comes back through Screen_, a
 * connection to the same display. An order that has returned tells only that the tool has ended,
 * not that a window has responded, so callers then wait with AwaitWindow or AwaitActive.
 */
#include "tests/e2e/driver/desktop.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/errors.h"
#include "tests/e2e/driver/waiting.h"

namespace tests {
namespace {

// The window manager runs as the system configures it, not as the developer does.
TCommand WindowManagerCommand(const std::string& display, const std::string& emptyFolder) {
    // --sm-disable keeps openbox from connecting to a session manager, such as that of the
    // developer's own desktop.
    return {.Words = {"openbox", "--sm-disable"},
            .Environment = {{"DISPLAY", display},
                            {"XDG_CONFIG_HOME", emptyFolder},
                            {"XDG_CACHE_HOME", emptyFolder}},
            .Quiet = true};
}

}  // namespace

// Members are built in the order of their declaration: StartServer uses Size_ and fills Server_,
// so both must stand before Display_. They are destroyed in reverse, so the window manager ends
// first and the server last.
TDesktop::TDesktop(platform::TSize size)
    : Size_(size),
      Display_(StartServer()),
      Screen_(Display_),
      WindowManager_(WindowManagerCommand(Display_, Scratch_.Path())) {
    Await("the window manager", [this] { return Screen_.HasWindowManager(); });
}

// The server takes a free display and writes its number once it is ready.
std::string TDesktop::StartServer() {
    const std::string screen = fmt::format("{}x{}x24", Size_.Width, Size_.Height);
    // The server writes its number to descriptor 1, the pipe that StartAndReadLine reads: "99"
    // becomes ":99". -noreset keeps the server's state when its last client disconnects.
    return ':' + StartAndReadLine(Server_, {.Words = {"Xvfb", "-displayfd", "1", "-nolisten", "tcp",
                                                      "-noreset", "-screen", "0", screen},
                                            .Quiet = true});
}

void TDesktop::Press(const std::vector<std::string>& keys) {
    std::vector<std::string> words{"key"};
    words.insert(words.end(), keys.begin(), keys.end());
    Operate(words);
}

void TDesktop::Type(std::string text) {
    // X has separate keysyms for Return and Linefeed; the carriage return stands for the former.
    std::ranges::replace(text, '\n', '\r');
    // "--" ends the options, so a text that begins with a dash is typed too.
    Operate({"type", "--", text});
}

void TDesktop::Click(platform::TPoint onScreen) {
    Operate({"mousemove", std::to_string(onScreen.X), std::to_string(onScreen.Y), "click", "1"});
}

void TDesktop::Activate(const TWindow& window) {
    Operate({"windowactivate", std::to_string(window.Id)});
    // Compares the Id, since several windows can share a title.
    AwaitWindow("the activation of " + window.Title,
                [&](const TWindow& other) { return other.Id == window.Id && other.Active; });
}

void TDesktop::Minimise(const TWindow& window) {
    Operate({"windowminimize", std::to_string(window.Id)});
}

void TDesktop::ChangeResolution(platform::TSize size) {
    const std::string width = std::to_string(size.Width);
    const std::string height = std::to_string(size.Height);
    const std::string mode = width + 'x' + height;
    // No blanking is given, so every horizontal timing is the width and every vertical one the
    // height: 800x600 gives 800 four times, then 600 four times. The mode must exist before it is
    // added to the output, and be added before it is chosen.
    Run({"xrandr", "--newmode", mode, "0", width, width, width, width, height, height, height,
         height});
    Run({"xrandr", "--addmode", "screen", mode});
    Run({"xrandr", "--size", mode});
    // Set only once all three commands have succeeded, as Screenshot takes its area from it.
    Size_ = size;
}

void TDesktop::Operate(std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    Run(words);
}

void TDesktop::Run(const std::vector<std::string>& words) {
    if (TProcess({words, {{"DISPLAY", Display_}}}).AwaitExit() != 0) {
        throw platform::EError(fmt::format("Failed: {}", fmt::join(words, " ")));
    }
}

std::optional<TWindow> TDesktop::FindWindow(
    const std::function<bool(const TWindow&)>& matches) const {
    const std::vector<TWindow> windows = Screen_.Windows();
    // The list runs from bottom to top, so the search goes backwards to meet the topmost match
    // first.
    const auto found = std::find_if(windows.rbegin(), windows.rend(), matches);
    return found != windows.rend() ? std::optional(*found) : std::nullopt;
}

std::optional<TWindow> TDesktop::FindWindow(const std::string& title) const {
    return FindWindow([&](const TWindow& window) { return window.Title == title; });
}

TWindow TDesktop::AwaitWindow(const std::string& what,
                              const std::function<bool(const TWindow&)>& matches) const {
    std::optional<TWindow> found;
    // Keeps the very window that matched, so the caller gets the state that ended the wait.
    Eventually([&] { return (found = FindWindow(matches)).has_value(); });
    if (found) {
        return *found;
    }
    std::string message = "Waited in vain for " + what + ". The windows are:";
    for (const TWindow& window : Screen_.Windows()) {
        message += fmt::format("\n  \"{}\"{}{}", window.Title, window.Framed ? ", framed" : "",
                               window.Active ? ", active" : "");
    }
    throw platform::EError(message);
}

TWindow TDesktop::AwaitActive(const std::string& title) const {
    return AwaitWindow("the active window \"" + title + '"', [&](const TWindow& window) {
        return window.Title == title && window.Active;
    });
}

}  // namespace tests
