/*
 * Serves many clients from one ticker. Adding, deleting or a changed interval leads through Recalc
 * to Reschedule, which sets the ticker to the greatest common divisor of the rounded intervals and
 * gives clients the number of ticks to skip. Tick then counts these down and calls the clients
 * that are due. The ticker runs only while some client is active.
 */
#include "media/animation/shared_timer.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

#include "media/helpers/num_utils.h"
#include "platform/errors.h"

namespace media {
namespace {

constexpr std::string_view kUnit = "SharedTimer";

}  // namespace

TSharedTimer::TSharedTimer(TTickerFactory& tickers, int resolution)
    : Resolution_(resolution), Timer_(tickers.MakeEnhancedTimer()) {
    Timer_->SetPostMessages(true);
    Timer_->SetResolution(resolution / 2);
    Timer_->SetOnTimer([this] { Tick(); });
}

void TSharedTimer::Add(TTimerClient client) {
    Clients_.push_back(std::move(client));
    Recalc(true);
}

void TSharedTimer::Delete(const TTimerClient& client) {
    const int index = IndexOf(client);
    platform::Assert(index >= 0, "Deleting unregistered client in TSharedTimer.Delete", kUnit);
    Clients_.erase(Clients_.begin() + index);
    Recalc(true);
}

void TSharedTimer::Recalc(bool periodChanged) {
    if (periodChanged) {
        Reschedule();
    }
    Timer_->SetEnabled(Period_ > 0 && std::ranges::any_of(Clients_, [](const TTimerClient& client) {
                           return client.IsActive();
                       }));
}

void TSharedTimer::Tick() {
    // Works on a copy, because a callback may add or delete clients; IndexOf then finds the live
    // entry, or tells that it has gone.
    for (const TTimerClient& listed : std::vector(Clients_)) {
        const int index = IndexOf(listed);
        if (index < 0 || !listed.IsActive()) {
            continue;
        }
        if (TTimerClient& client = Clients_[index]; client.Skip > 0 && client.Countdown > 0) {
            --client.Countdown;
        } else {
            // Reset before the call, since the callback may move or erase the entry that `client`
            // refers to.
            client.Countdown = std::max(client.Skip, 0);
            listed.OnTick();
        }
    }
}

TTimerClient TSharedTimer::GetItem(int index) const {
    platform::Assert(index >= 0 && index < std::ssize(Clients_),
                     "Bad index in TimerClient.TSharedTimer.GetItem", kUnit);
    return Clients_[index];
}

int TSharedTimer::IndexOf(const TTimerClient& client) const {
    const auto found = std::ranges::find(Clients_, client.Interval, &TTimerClient::Interval);
    return found == Clients_.end() ? -1 : static_cast<int>(found - Clients_.begin());
}

int TSharedTimer::RoundedInterval(const TTimerClient& client) const {
    // Leaves room to round up without overflowing an int.
    const int longest = std::numeric_limits<int>::max() - Resolution_;
    return static_cast<int>(RoundToMultiple(std::clamp(*client.Interval, 0, longest), Resolution_));
}

// Idle clients count too, so that each has the right pace from the moment that it wakes.
void TSharedTimer::Reschedule() {
    const int64_t oldPeriod = std::exchange(Period_, 0);
    for (const TTimerClient& client : Clients_) {
        Period_ = std::gcd(Period_, RoundedInterval(client));
    }
    if (Period_ == 0) {
        return;
    }
    for (TTimerClient& client : Clients_) {
        // Rounded intervals of 40 and 60 ms give a period of 20 and skips of 1 and 2.
        client.Skip = std::max(RoundedInterval(client) / Period_ - 1, 0);
        // Keeps the time left: 2 ticks of 20 ms become 4 of 10 ms, but no more than Skip.
        client.Countdown = static_cast<int>(
            std::min<int64_t>(client.Countdown * oldPeriod / Period_, client.Skip));
    }
    Timer_->SetInterval(Period_);
}

}  // namespace media
