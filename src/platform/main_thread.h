#pragma once

#include <functional>

namespace platform {

// The message loop of the thread that runs the windows and all game logic.
class TMainThread {
public:
    virtual ~TMainThread() = default;

    // From any thread. Actions run in the order posted; what one raises goes to the application's
    // exception hook. An action that refers to an object belongs in that object's TMailbox.
    virtual void Post(std::function<void()> action) = 0;

    // Lets the messages that are waiting run.
    virtual void ProcessMessages() = 0;

    // Lets messages run until `done` answers true or the time is up, and tells which.
    virtual bool ProcessMessagesUntil(const std::function<bool()>& done, int milliseconds) = 0;
};

}  // namespace platform
