/*
 * Queues posted events and passes them to listeners at the pace of a timer. Posting files the
 * message in Arguments_ under a fresh number and enters that number in Pending_ by priority, so
 * the two must gain and lose numbers together. A tick takes one number out, sends the event's ids
 * in turn to the listeners in list order, and follows with dmTick. An id has to be reported before
 * it can be posted; the constructor does so for the built-in ones.
 */
#include "media/dispatch/dispatcher.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/text.h"

namespace media {
namespace {

constexpr int kInterval = 55;
// Sounds have the lower number, so a sound posted after waiting effects is still delivered before
// them.
constexpr int kSoundPriority = 0;
constexpr int kEffectPriority = 5;

constexpr std::array kSoundEvents{dmPlaySound, dmStopSound};
constexpr std::array kEffectEvents{
    dmGameStart, dmGamePause,   dmGameResume,  dmGameAbort,  dmGameOver,
    dmObserving, dmRowsRemoved, dmHardDrop,    dmLifeLost,   dmWeaponSent,
    dmScore,     dmHook541,     dmTargetShown, dmTargetNone, dmWeaponReceived,
};

// Ids kept free for styles. Each of the pairs also delivers its second id.
constexpr TDispatchId kSpareEvent{510};
// Posting 511 delivers 511 and then 513 with the same arguments; 513 is not registered here
// itself, so posting it throws unless it has been reported separately.
constexpr auto kSparePairs = std::to_array<std::pair<uint16_t, uint16_t>>(
    {{511, 513}, {512, 513}, {521, 523}, {522, 523}, {524, 526}, {525, 526}});

}  // namespace

TDispatcher::TDispatcher(TTickerFactory& tickers) : Timer_(tickers.MakeSimpleTimer()) {
    Timer_->SetInterval(kInterval);
    // The callback holds this, so the dispatcher must stay at one address.
    Timer_->SetOnTimer([this] { Tick(); });
    for (const TDispatchId id : kSoundEvents) {
        ReportEvent(id, kSoundPriority, {id});
    }
    for (const TDispatchId id : kEffectEvents) {
        ReportEvent(id, kEffectPriority, {id});
    }
    ReportEvent(kSpareEvent, kEffectPriority, {kSpareEvent});
    for (const auto& [id, second] : kSparePairs) {
        ReportEvent(TDispatchId{id}, kEffectPriority, {TDispatchId{id}, TDispatchId{second}});
    }
}

void TDispatcher::ReportEvent(TDispatchId id, int priority, std::vector<TDispatchId> messages) {
    if (messages.empty()) {
        throw EEventCreationError("Not enough actual parameters to create an Event");
    }
    // The first report of an id stands: try_emplace leaves an existing entry alone, and a repeat
    // is no error.
    Events_.try_emplace(id, TEvent{priority, std::move(messages)});
}

void TDispatcher::PostEvent(TDispatchId id, int32_t arg1, int32_t arg2, int32_t arg3) {
    const auto event = Events_.find(id);
    if (event == Events_.end()) {
        throw EDispatcherError("Event not reported");
    }
    const auto posting = static_cast<int32_t>(Postings_++);
    // Designated initialisers must follow the order of the struct, where Arg3 stands before Arg2.
    Arguments_[posting] = {.Msg = id, .Arg1 = arg1, .Arg3 = arg3, .Arg2 = arg2};
    Pending_.Add(posting, event->second.Priority);
}

void TDispatcher::SetActive(bool active) {
    if (active != Active()) {
        // Listeners are told before the timer changes, so Active() still gives the old answer
        // while they handle this.
        Deliver({.Msg = dmActivation, .Arg1 = active ? 1 : 0});
        Timer_->SetEnabled(active);
    }
}

void TDispatcher::Flush() {
    Pending_.Clear();
    Arguments_.clear();
}

void TDispatcher::FlushAllBut(TDispatchId kept) {
    for (auto event = Arguments_.begin(); event != Arguments_.end();) {
        if (event->second.Msg == kept) {
            ++event;
        } else {
            Pending_.DeleteAt(Pending_.IndexOf(event->first));
            event = Arguments_.erase(event);
        }
    }
}

void TDispatcher::AddListener(std::string_view name, DDispatchListener& listener) {
    if (FindListener(name) == Listeners_.end()) {
        Listeners_.push_back({std::string(name), &listener});
    }
}

void TDispatcher::AddListenerFirst(std::string_view name, DDispatchListener& listener) {
    if (FindListener(name) == Listeners_.end()) {
        Listeners_.insert(Listeners_.begin(), {std::string(name), &listener});
    }
}

void TDispatcher::RemoveListener(std::string_view name) {
    if (const auto listener = FindListener(name); listener != Listeners_.end()) {
        Listeners_.erase(listener);
    }
}

void TDispatcher::Tick() {
    if (Pending_.Count() > 0) {
        DeliverNextEvent();
    }
    // Sent even when nothing was pending, but not when delivering the event threw.
    Deliver({.Msg = dmTick});
}

// The event leaves the queue only once it has been delivered, so a listener's exception brings it
// back on the next tick. It is found again by its number, since listeners may post and flush.
void TDispatcher::DeliverNextEvent() {
    const int32_t posting = Pending_.GetValue(Pending_.Count());
    // A copy, because a listener that flushes destroys the stored message.
    TDispatchMessage message = Arguments_.at(posting);
    for (const TDispatchId id : Events_.at(message.Msg).Messages) {
        message.Msg = id;
        Deliver(message);
    }
    Pending_.DeleteAt(Pending_.IndexOf(posting));
    Arguments_.erase(posting);
}

void TDispatcher::Deliver(const TDispatchMessage& message) {
    // An index is used because a change to the list can invalidate iterators. With listeners A, B
    // and C, if A removes itself at index 0, B moves there and is served next.
    for (size_t index = 0; index < Listeners_.size();) {
        DDispatchListener* listener = Listeners_[index].Object;
        listener->Dispatch(message);
        // A listener that removed itself has left its place to the next.
        if (index < Listeners_.size() && Listeners_[index].Object == listener) {
            ++index;
        }
    }
}

std::vector<TDispatcher::TListener>::iterator TDispatcher::FindListener(std::string_view name) {
    return std::ranges::find_if(Listeners_, [&](const TListener& listener) {
        return platform::SameText(listener.Name, name);
    });
}

}  // namespace media
