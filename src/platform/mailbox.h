#pragma once

#include <functional>
#include <memory>

#include "platform/main_thread.h"

namespace platform {

// Carries actions from any thread to an object on the main thread. What is still waiting when the
// mailbox is closed or destroyed never runs, so an action may safely refer to the mailbox's owner.
class TMailbox {
public:
    explicit TMailbox(TMainThread& mainThread);
    TMailbox(const TMailbox&) = delete;
    TMailbox& operator=(const TMailbox&) = delete;
    ~TMailbox();

    void Post(std::function<void()> action);

    // From another thread than the main one: posts, then waits until the action has run or the
    // mailbox is closed. The action may still be running in that case, so it must own its data.
    void Synchronize(std::function<void()> action);

    // On the main thread: runs now, in order, what is waiting in this mailbox and nothing else.
    void DeliverPending();

    // Drops what is waiting, releases the threads inside Synchronize, and takes nothing more.
    void Close();

private:
    struct TState;

    TMainThread& MainThread_;
    std::shared_ptr<TState> State_;
};

}  // namespace platform
