#include "transport/session/connection.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>
#include <utility>

#include <pthread.h>

namespace transport {
namespace {

// In milliseconds. What arrives within this much of the first datagram is read with it, in one
// wake; for the acknowledgements it is little beside a link's delay.
constexpr int32_t kGatherTime = 15;
// With nothing due, for a stop to be seen.
constexpr int32_t kMostWait = 100;

}  // namespace

TConnection::TConnection(std::unique_ptr<TEndpoint> endpoint)
    : Endpoint_(std::move(endpoint)), Session_(*Endpoint_, Clock_) {}

void TConnection::Create(TSessionDescription description) {
    Session_.Create(std::move(description));
    StartThread();
}

bool TConnection::Join(const TSessionKey& key, const TGuid& instance, TAddress host) {
    Session_.Join(key, instance, host);
    Endpoint_->Flush();
    StartThread();
    std::unique_lock lock(Mutex_);
    Changed_.wait(lock, [&] { return Session_.State() != TSessionState::Joining; });
    return Session_.State() == TSessionState::Open;
}

void TConnection::Use(const std::function<void(TSession&)>& action) {
    const std::scoped_lock lock(Mutex_);
    if (Endpoint_) {
        action(Session_);
        Endpoint_->Flush();
    }
}

std::optional<TSessionEvent> TConnection::NextEvent(const std::stop_token& stop) {
    std::unique_lock lock(Mutex_);
    Changed_.wait(lock, stop, [&] { return Session_.Events().Count() > 0; });
    return stop.stop_requested() ? std::nullopt : Session_.Events().Pop();
}

void TConnection::Close() {
    Thread_ = {};
    std::unique_lock lock(Mutex_);
    const std::unique_ptr<TEndpoint> endpoint = std::move(Endpoint_);
    lock.unlock();
    endpoint->Leave(Clock_);
}

void TConnection::StartThread() {
    Thread_ = std::jthread([this](const std::stop_token& stop) {
        pthread_setname_np(pthread_self(), "GF connection");
        Run(stop);
    });
}

// Sleeps until a datagram arrives or the session's or ENet's next timer is due. A send from
// another thread can bring ENet's next repeat forward by no more than kMostWait.
void TConnection::Run(const std::stop_token& stop) {
    int32_t wait = 0;
    while (!stop.stop_requested()) {
        if (Endpoint_->Wait(wait)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(wait, kGatherTime)));
        }
        std::unique_lock lock(Mutex_);
        const TSessionState before = Session_.State();
        try {
            Endpoint_->Pump(Session_);
            // Answers and links dialled go now; keep-alives wait to share a datagram with the
            // next acknowledgements.
            Endpoint_->Flush();
            Session_.Tick();
        } catch (const std::exception&) {
            Session_.Abandon();
        }
        const bool changed = Session_.State() != before || Session_.Events().Count() > 0;
        wait = Endpoint_->UntilDue(Session_.UntilDue(kMostWait));
        lock.unlock();
        // After the unlock, or a waiter would wake only to wait for the lock.
        if (changed) {
            Changed_.notify_all();
        }
    }
}

}  // namespace transport
