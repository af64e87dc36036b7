/*
 * Drives a dispatcher from a manual clock and compares, as whole lists, the message ids that one
 * listener hears. The tests post events, advance the time in ticks and check what arrived and in
 * which order. A callback that runs once lets a test act, or throw, in the middle of a delivery.
 */
#include "media/dispatch/dispatcher.h"

#include <gmock/gmock.h>

#include "tests/support/manual_time.h"
#include "tests/support/raised.h"

namespace media {
namespace {

using testing::ElementsAre;

class DispatcherTest : public testing::Test, public DDispatchListener {
protected:
    DispatcherTest() {
        // Activation comes before registration, so its announcement stays out of Heard.
        Dispatcher.SetActive(true);
        Dispatcher.AddListener("Test", *this);
    }

    void Dispatch(const TDispatchMessage& message) override {
        Heard.push_back(message.Msg);
        // The callback is cleared before it runs, so after a throw the repeated event finds none
        // and is delivered normally.
        if (message.Msg != dmTick && OnEvent) {
            std::exchange(OnEvent, nullptr)(message);
        }
    }

    void Tick(int count) { Time.Advance(55 * count); }

    tests::TManualTime Time;
    TDispatcher Dispatcher{Time};
    std::vector<TDispatchId> Heard;
    std::function<void(const TDispatchMessage&)> OnEvent;  // called once
};

TEST_F(DispatcherTest, DeliversOneEventATickSoundsFirstTheRestInOrder) {
    // This second registration must not double the deliveries: each event is heard once below.
    Dispatcher.AddListener("TEST", *this);
    Dispatcher.PostEvent(dmGameStart);
    Dispatcher.PostEvent(dmGamePause);
    Dispatcher.PostEvent(dmPlaySound, 1, 2, 3);
    OnEvent = [](const TDispatchMessage& message) {
        EXPECT_THAT((std::array{message.Arg1, message.Arg2, message.Arg3}), ElementsAre(1, 2, 3));
    };
    Tick(4);
    EXPECT_THAT(Heard,
                ElementsAre(dmPlaySound, dmTick, dmGameStart, dmTick, dmGamePause, dmTick, dmTick));
}

TEST_F(DispatcherTest, KeepsEventsWhileSuspendedAndAnnouncesEachActivationOnce) {
    Dispatcher.Suspend();
    Dispatcher.PostEvent(dmScore);
    Tick(3);
    Dispatcher.SetActive(true);
    Dispatcher.SetActive(true);
    Tick(1);
    // The three ticks while suspended left no trace, not even a dmTick.
    EXPECT_THAT(Heard, ElementsAre(dmActivation, dmScore, dmTick));
}

TEST_F(DispatcherTest, AListenerMayFlushAndPostWhileItIsTold) {
    Dispatcher.PostEvent(dmGameStart);
    Dispatcher.PostEvent(dmScore);
    // The flush discards the waiting dmScore, but the sound posted after it must survive the end
    // of the current delivery.
    OnEvent = [&](const TDispatchMessage&) {
        Dispatcher.Flush();
        Dispatcher.PostEvent(dmPlaySound);
    };
    Tick(3);
    EXPECT_THAT(Heard, ElementsAre(dmGameStart, dmTick, dmPlaySound, dmTick, dmTick));
}

TEST_F(DispatcherTest, AnEventWhoseListenerFailedComesAgain) {
    Dispatcher.PostEvent(dmScore);
    OnEvent = [](const TDispatchMessage&) { throw platform::EError("failed"); };
    EXPECT_THROW(Tick(1), platform::EError);
    // The failure cost the first tick its dmTick, while the event stayed queued for the next.
    Tick(2);
    EXPECT_THAT(Heard, ElementsAre(dmScore, dmScore, dmTick, dmTick));
}

TEST_F(DispatcherTest, RefusesUnknownAndEmptyEvents) {
    EXPECT_EQ(tests::Raised<EDispatcherError>([&] { Dispatcher.PostEvent(dmPauseSound); }),
              "Event not reported");
    EXPECT_THROW(Dispatcher.ReportEvent(dmPauseSound, 0, {}), EEventCreationError);
}

}  // namespace
}  // namespace media
