#pragma once

#include <functional>
#include <thread>

#include "platform/mailbox.h"
#include "platform/system/named_objects.h"

namespace platform {

// Watches the event by which a second start of a program calls the running one. Each signal, one
// that came earlier included, runs `signalled` on the main thread.
class TCentinelThread {
public:
    TCentinelThread(TNamedEvent& event, TMainThread& mainThread, std::function<void()> signalled);

private:
    TMailbox Mailbox_;
    std::jthread Thread_;
};

}  // namespace platform
