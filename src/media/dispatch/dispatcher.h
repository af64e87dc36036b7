#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "media/containers/integer_pool.h"
#include "media/dispatch/dispatch_message.h"
#include "media/timing/ticker_factory.h"
#include "platform/errors.h"

namespace media {

struct EDispatcherError : platform::EError {
    using EError::EError;
};

struct EEventCreationError : platform::EError {
    using EError::EError;
};

// Stands between the rules and what the player sees and hears. While active, it delivers one posted
// event to every listener each 55 ms, the lowest priority number first, and then dmTick. The game's
// own events are registered from the start. Main thread only.
class TDispatcher {
public:
    explicit TDispatcher(TTickerFactory& tickers);

    void ReportEvent(TDispatchId id, int priority, std::vector<TDispatchId> messages);
    void PostEvent(TDispatchId id, int32_t arg1 = 0, int32_t arg2 = 0, int32_t arg3 = 0);

    bool Active() const { return Timer_->Enabled(); }
    void SetActive(bool active);

    // Switches off without telling the listeners.
    void Suspend() { Timer_->SetEnabled(false); }

    // Drops what has not been delivered.
    void Flush();
    void FlushAllBut(TDispatchId kept);

    // Names match in any letter case; adding a taken one does nothing.
    void AddListener(std::string_view name, DDispatchListener& listener);
    void AddListenerFirst(std::string_view name, DDispatchListener& listener);
    void RemoveListener(std::string_view name);

private:
    struct TEvent {
        int Priority;
        std::vector<TDispatchId> Messages;
    };

    struct TListener {
        std::string Name;
        DDispatchListener* Object;
    };

    void Tick();
    void DeliverNextEvent();
    void Deliver(const TDispatchMessage& message);
    std::vector<TListener>::iterator FindListener(std::string_view name);

    std::map<TDispatchId, TEvent> Events_;
    std::vector<TListener> Listeners_;
    TIntegerPool Pending_;                           // posting numbers, keyed by priority
    std::map<int32_t, TDispatchMessage> Arguments_;  // by posting number
    uint32_t Postings_ = 0;
    std::unique_ptr<TTicker> Timer_;
};

}  // namespace media
