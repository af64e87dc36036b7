/*
 * Runs the credits as a state machine on a timer: Choose picks the next topic or name, GrowTopic
 * or GrowName widens its label tick by tick, and control returns to Choose until Stop hides both
 * labels. The two counters record how far the roll has come.
 */
#include "shell/credits/credits_roll.h"

#include <algorithm>
#include <array>

#include <QLabel>

#include "media/streaming/guard_keeper.h"

namespace shell {
namespace {

struct TTopic {
    int NamesBefore;
    int NameLeft;
};

// NamesBefore is the count of names shown when a topic is due: the second topic comes after name
// 10 and heads names 11 to 21. The first must be 0, since Choose reads kTopics[TopicsShown_ - 1]
// for each name.
constexpr std::array kTopics{TTopic{0, 101}, TTopic{10, 70}, TTopic{21, 60}, TTopic{28, 66}};
constexpr int kNameCount = 32;

constexpr int kTopicLeft = 15;
constexpr int kTop = 234;
constexpr int kTopicGrowth = 5;  // pixels a tick
constexpr int kNameGrowth = 3;
constexpr int kTick = 10;   // ms
constexpr int kRest = 500;  // ms

// False once the label has its whole width.
bool Grow(QLabel& label, int growth) {
    // A width of 23 at growth 5 goes 5, 10, 15, 20, 23; the call that reaches 23 still returns
    // true, the next one false.
    const int width = label.sizeHint().width();
    const bool growing = label.width() < width;
    label.resize(std::min(label.width() + growth, width), label.height());
    return growing;
}

}  // namespace

void TCreditsRoll::Start() {
    TopicsShown_ = 0;
    NamesShown_ = 0;
    Enter(&TCreditsRoll::Choose, kTick);
}

void TCreditsRoll::Enter(TPhase phase, int interval) {
    Timer_ = Timers_.StartWindowTimer(interval, [this, phase] { (this->*phase)(); });
}

void TCreditsRoll::Choose() {
    if (TopicsShown_ < kTopics.size() && kTopics[TopicsShown_].NamesBefore == NamesShown_) {
        PeopleName_.hide();
        BeginText(Topic_, "CreditTopic" + std::to_string(++TopicsShown_), 0);
        Enter(&TCreditsRoll::GrowTopic, kTick);
    } else if (NamesShown_ < kNameCount) {
        BeginText(PeopleName_, "CreditName" + std::to_string(++NamesShown_),
                  kTopics[TopicsShown_ - 1].NameLeft);
        Enter(&TCreditsRoll::GrowName, kTick);
    } else {
        // The last name has already rested 500 ms after GrowName, so it stays for about a second.
        Enter(&TCreditsRoll::Stop, kRest);
    }
}

void TCreditsRoll::GrowTopic() {
    if (Grow(Topic_, kTopicGrowth)) {
        return;
    }
    if (Topic_.x() < kTopicLeft) {
        Topic_.move(Topic_.x() + 1, kTop);
    } else {
        Enter(&TCreditsRoll::Choose, kTick);
    }
}

void TCreditsRoll::GrowName() {
    if (!Grow(PeopleName_, kNameGrowth)) {
        Enter(&TCreditsRoll::Choose, kRest);
    }
}

void TCreditsRoll::Stop() {
    Topic_.hide();
    PeopleName_.hide();
    Timer_.reset();
}

void TCreditsRoll::BeginText(QLabel& label, const std::string& resource, int left) const {
    const platform::TByteView cipher = Texts_.Load(platform::TResourceKind::RcData, resource);
    label.setText(QString::fromStdString(
        media::TGuardKeeper::DecodeString(std::string(cipher.begin(), cipher.end()))));
    // The text must be set by now, since the height comes from its size hint.
    label.setGeometry(left, kTop, 0, label.sizeHint().height());
    label.show();
}

}  // namespace shell
