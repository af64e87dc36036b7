#pragma once

#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "transport/session/connection.h"

namespace transport {

// Hands a connection's events to the game, one after another. The thread owns all that it uses,
// because a callback may outlast this object.
class TReceiveThread {
public:
    using TDispatch = std::function<void(const TSessionEvent&)>;

    // An exception out of `dispatch` ends the session, which is then reported as lost.
    TReceiveThread(std::shared_ptr<TConnection> connection, TDispatch dispatch);
    TReceiveThread(const TReceiveThread&) = delete;
    TReceiveThread& operator=(const TReceiveThread&) = delete;

    // Waits up to 10 s for a running callback, unless it is called from that callback.
    ~TReceiveThread();

private:
    std::future<void> Finished_;
    std::jthread Thread_;
};

}  // namespace transport
