/*
 * Queues actions under a lock and posts one wake-up to the main thread for each; every wake-up
 * runs at most one action. The queue lives in a shared state, so wake-ups that arrive after the
 * mailbox has gone find it empty and do nothing.
 */
#include "platform/mailbox.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace platform {

// Shared with the main thread's queue and with waiting threads, which may outlive the mailbox.
struct TMailbox::TState {
    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<std::function<void()>> Waiting;
    bool Closed = false;

    bool RunNext() {
        std::unique_lock lock(Lock);
        // DeliverPending or Close may have emptied the queue before this wake-up came.
        if (Waiting.empty()) {
            return false;
        }
        const std::function<void()> action = std::move(Waiting.front());
        Waiting.pop_front();
        // Unlocked first, so that the action itself may post to or close this mailbox.
        lock.unlock();
        action();
        return true;
    }

    // The flag changes under the lock, so a waiter cannot miss it between testing and falling
    // asleep.
    void Set(bool& flag) {
        std::unique_lock lock(Lock);
        flag = true;
        lock.unlock();
        Changed.notify_all();
    }
};

TMailbox::TMailbox(TMainThread& mainThread)
    : MainThread_(mainThread), State_(std::make_shared<TState>()) {}

TMailbox::~TMailbox() {
    Close();
}

void TMailbox::Post(std::function<void()> action) {
    // The main thread is woken only once the lock is free, by when this mailbox may be gone.
    const std::shared_ptr<TState> state = State_;
    TMainThread& mainThread = MainThread_;
    std::unique_lock lock(state->Lock);
    if (!state->Closed) {
        state->Waiting.push_back(std::move(action));
        lock.unlock();
        mainThread.Post([state] { state->RunNext(); });
    }
}

void TMailbox::Synchronize(std::function<void()> action) {
    const std::shared_ptr<TState> state = State_;
    const auto done = std::make_shared<bool>(false);
    Post([action = std::move(action), &shared = *state, done] {
        try {
            action();
        } catch (...) {
            // An action that raises must release its waiter too; the exception then goes on to the
            // main thread.
            shared.Set(*done);
            throw;
        }
        shared.Set(*done);
    });
    std::unique_lock lock(state->Lock);
    state->Changed.wait(lock, [&] { return *done || state->Closed; });
}

void TMailbox::DeliverPending() {
    const std::shared_ptr<TState> state = State_;
    while (state->RunNext()) {
    }
}

void TMailbox::Close() {
    State_->Set(State_->Closed);
    // Declared before the lock, so the dropped actions are destroyed after it is released.
    std::deque<std::function<void()>> dropped;
    const std::scoped_lock lock(State_->Lock);
    dropped.swap(State_->Waiting);
}

}  // namespace platform
