#pragma once

#include <memory>
#include <string>

#include "platform/resource_library.h"
#include "platform/timers.h"

class QLabel;

namespace shell {

// Unrolls the credits in two labels: each topic, then its names one after the other.
class TCreditsRoll {
public:
    TCreditsRoll(const platform::TResourceLibrary& texts, platform::TWindowTimers& timers,
                 QLabel& topic, QLabel& peopleName)
        : Texts_(texts), Timers_(timers), Topic_(topic), PeopleName_(peopleName) {}

    // From the beginning.
    void Start();

private:
    using TPhase = void (TCreditsRoll::*)();

    void Enter(TPhase phase, int interval);
    void Choose();
    void GrowTopic();
    void GrowName();
    void Stop();

    // Shows the label with no width yet.
    void BeginText(QLabel& label, const std::string& resource, int left) const;

    const platform::TResourceLibrary& Texts_;
    platform::TWindowTimers& Timers_;
    QLabel& Topic_;
    QLabel& PeopleName_;
    std::unique_ptr<platform::TTimerHandle> Timer_;
    size_t TopicsShown_ = 0;
    int NamesShown_ = 0;
};

}  // namespace shell
