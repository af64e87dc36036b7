#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "platform/clock.h"
#include "transport/session/endpoint.h"
#include "transport/session/session.h"

namespace transport {

// A session on an endpoint, kept alive by a thread of its own whatever the game is busy with.
// Create or Join comes first; Use and NextEvent may then be called from any thread.
class TConnection {
public:
    explicit TConnection(std::unique_ptr<TEndpoint> endpoint);

    void Create(TSessionDescription description);

    // Waits for the outcome.
    bool Join(const TSessionKey& key, const TGuid& instance, TAddress host);

    // Runs the action under the lock and sends what it queued. Does nothing after Close.
    void Use(const std::function<void(TSession&)>& action);

    // Waits for the next event; nothing once a stop is requested.
    std::optional<TSessionEvent> NextEvent(const std::stop_token& stop);

    // Leaves in good order and frees the port. To be called once.
    void Close();

private:
    void StartThread();
    void Run(const std::stop_token& stop);

    platform::TSystemClock Clock_;
    std::mutex Mutex_;
    std::condition_variable_any Changed_;
    std::unique_ptr<TEndpoint> Endpoint_;  // null after Close
    TSession Session_;
    std::jthread Thread_;
};

}  // namespace transport
