#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "media/timing/ticker.h"
#include "media/timing/ticker_factory.h"

namespace media {

struct TTimerClient {
    std::function<bool()> IsActive;
    const int* Interval = nullptr;  // in milliseconds; the address identifies the client
    std::function<void()> OnTick;
    int Skip = 0;  // ticks to let pass between two calls
    int Countdown = 0;
};

// One timer that calls each active client at its own interval, rounded to the resolution.
class TSharedTimer {
public:
    TSharedTimer(TTickerFactory& tickers, int resolution);
    TSharedTimer(const TSharedTimer&) = delete;
    TSharedTimer& operator=(const TSharedTimer&) = delete;

    // Clients may be added and deleted during a tick.
    void Add(TTimerClient client);
    void Delete(const TTimerClient& client);

    // To be called when a client's activity has changed, or its interval.
    void Recalc(bool periodChanged);
    void Tick();

    TTimerClient GetItem(int index) const;

    // -1 when the client is not there.
    int IndexOf(const TTimerClient& client) const;

private:
    int RoundedInterval(const TTimerClient& client) const;
    void Reschedule();

    int Resolution_;
    int Period_ = 0;  // 0 while no client has an interval to go by
    std::vector<TTimerClient> Clients_;
    std::unique_ptr<TTicker> Timer_;
};

}  // namespace media
