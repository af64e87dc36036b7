/*
 * Runs the tickers and the multitimer on a manual clock, so the expected times are exact and
 * nothing really waits. Time moves in Advance, which delivers the ticks that fall due on the way,
 * and the work of a tick may call Advance again to play a message loop inside it. ScheduleTest
 * logs when each named ticker ran; MultiTimerTest logs one letter for a task's run and another for
 * its end. The tests compare these logs, so order counts as well as time.
 */
#include <map>
#include <utility>

#include <gmock/gmock.h>

#include "media/timing/multi_timer.h"
#include "platform/errors.h"
#include "tests/support/manual_time.h"

namespace media {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(SimpleTimerTest, RoundsToItsGrain) {
    tests::TManualTime time;
    const auto timer = time.MakeSimpleTimer();
    // The grain is 55 ms. An interval is rounded down to a multiple of it, 500 to 9 * 55 = 495 and
    // 2000 to 36 * 55 = 1980, but not below one grain.
    for (const auto& [asked, given] : {std::pair{500, 495}, {2000, 1980}, {10, 55}, {0, 55}}) {
        timer->SetInterval(asked);
        EXPECT_EQ(timer->Interval(), given);
    }
}

// Each tick notes the time at which it ran and the name of its ticker.
class ScheduleTest : public testing::Test {
protected:
    using TMaker = std::unique_ptr<TTicker> (TTickerFactory::*)();

    TTicker& Start(char name, TMaker make = &TTickerFactory::MakeTrustedTimer, int interval = 30) {
        // A ticker already kept under this name is replaced and freed.
        auto& ticker = Tickers[name] = (Time.*make)();
        ticker->SetInterval(interval);
        ticker->SetOnTimer([this, name] {
            // Logged before the work runs, since that may throw or free this very ticker; nothing
            // here is touched afterwards.
            Log.emplace_back(platform::TicksBetween(Origin, Time.TickCount()), name);
            if (const auto work = Work.find(name); work != Work.end()) {
                work->second();
            }
        });
        ticker->SetEnabled(true);
        return *ticker;
    }

    std::vector<int> TimesOf(char name) const {
        std::vector<int> times;
        for (const auto& [time, ticked] : Log) {
            if (ticked == name) {
                times.push_back(time);
            }
        }
        return times;
    }

    tests::TManualTime Time;
    platform::TTickCount Origin = Time.TickCount();
    std::map<char, std::unique_ptr<TTicker>> Tickers;
    std::map<char, std::function<void()>> Work;
    std::vector<std::pair<int, char>> Log;
};

// A tick that lasts 10 ms is one that runs the message loop that long, as a dialog would.
TEST_F(ScheduleTest, ABoardsTickComesAtOnceAndEachNextOneAnIntervalAfterThePreviousHasRun) {
    // The second tick lasts 10 ms. The trusted timer counts from its end, so after 30 comes 30 +
    // 10 + 30 = 70; the enhanced one keeps to its grid of 30; the simple one turns 30 into 55.
    const struct {
        TMaker Make;
        std::vector<int> Times;
    } cases[] = {
        {&TTickerFactory::MakeTrustedTimer, {0, 30, 70, 100}},
        {&TTickerFactory::MakeEnhancedTimer, {30, 60, 90, 120}},
        {&TTickerFactory::MakeSimpleTimer, {55, 110, 165}},
    };
    for (const auto& test : cases) {
        Log.clear();
        Origin = Time.TickCount();
        Start('A', test.Make);
        // Set afresh for each case, so that the count starts at 0 again. The first tick waits for
        // the Advance below.
        Work['A'] = [&, ticks = 0]() mutable {
            if (++ticks == 2) {
                Time.Advance(10);
            }
        };
        Time.Advance(test.Times.back());
        EXPECT_EQ(TimesOf('A'), test.Times);
        Tickers.clear();
    }
}

TEST_F(ScheduleTest, TimersDueTogetherRunInTheOrderTheyWereEnabled) {
    Start('C');
    Start('A');
    Start('B');
    Time.Advance(30);
    // Enabling A again puts it behind C and B and brings a new immediate tick, hence its second
    // entry at 30.
    Tickers['A']->SetEnabled(false);
    Tickers['A']->SetEnabled(true);
    Time.Advance(30);
    EXPECT_THAT(Log, ElementsAre(Pair(0, 'C'), Pair(0, 'A'), Pair(0, 'B'), Pair(30, 'C'),
                                 Pair(30, 'A'), Pair(30, 'B'), Pair(30, 'A'), Pair(60, 'C'),
                                 Pair(60, 'B'), Pair(60, 'A')));
}

TEST_F(ScheduleTest, BoardsStartedAMillisecondApartTickInOneWakeFromTheirSecondTickOn) {
    Start('A');
    Time.Advance(1);
    Start('B');
    // B's second tick would be due at 31 but is taken along with A's at 30, and from there they
    // stay together.
    Time.Advance(61);
    EXPECT_THAT(Log, ElementsAre(Pair(0, 'A'), Pair(1, 'B'), Pair(30, 'A'), Pair(30, 'B'),
                                 Pair(60, 'A'), Pair(60, 'B')));
}

TEST_F(ScheduleTest, ATickMayStopAnyTimerItselfIncludedAndAStoppedTimersWaitingTickDoesNotRun) {
    Start('A');
    Start('B');
    Start('C');
    // All three are due at 0. A runs first, stops B, whose tick is already waiting, and then frees
    // itself.
    Work['A'] = [&] {
        Tickers['B']->SetEnabled(false);
        Tickers.erase('A');
    };
    Time.Advance(100);
    EXPECT_THAT(
        Log, ElementsAre(Pair(0, 'A'), Pair(0, 'C'), Pair(30, 'C'), Pair(60, 'C'), Pair(90, 'C')));
    EXPECT_EQ(Time.RunningTimers(), 1);
}

TEST_F(ScheduleTest, AModalLoopInsideATickRunsTheOtherTimersAndNotThatOne) {
    Start('A');
    Start('B');
    // Only the first tick opens the loop, which spans 0 to 70. B ticks in it at 0, 30 and 60; A is
    // not entered again and comes next at 70 + 30 = 100.
    Work['A'] = [&, modal = true]() mutable {
        if (std::exchange(modal, false)) {
            Time.Advance(70);
        }
    };
    Time.Advance(100);
    EXPECT_EQ(TimesOf('A'), (std::vector{0, 100}));
    EXPECT_EQ(TimesOf('B'), (std::vector{0, 30, 60, 90}));
}

TEST_F(ScheduleTest, ATickThatRaisesLeavesItsTimerRunning) {
    Start('A');
    Work['A'] = [&, raise = true]() mutable {
        if (std::exchange(raise, false)) {
            throw platform::EError("tick");
        }
    };
    // The first tick is due at once, so no time need pass, and the error comes out through
    // Advance.
    EXPECT_THROW(Time.Advance(0), platform::EError);
    Time.Advance(30);
    EXPECT_EQ(TimesOf('A'), (std::vector{0, 30}));
}

class MultiTimerTest : public testing::Test {
protected:
    // Logs its name in capitals when it runs, and in small letters when it is freed.
    struct TNamedTask : TTask {
        TNamedTask(std::string& log, char name) : Log(log), Name(name) {}
        ~TNamedTask() override { Log += static_cast<char>(Name - 'A' + 'a'); }
        void Execute() override {
            Log += Name;
            if (Work) {
                Work();
            }
        }

        std::string& Log;
        char Name;
        std::function<void()> Work;
    };

    MultiTimerTest() {
        Scheduler->SetInterval(100);
        Scheduler->SetEnabled(true);
    }

    // The caller keeps the task, and the scheduler gets a reference; RemoveTask is what hands over
    // ownership.
    std::unique_ptr<TNamedTask> Add(char name) {
        auto task = std::make_unique<TNamedTask>(Log, name);
        Scheduler->AddTask(*task);
        return task;
    }

    // Declared before the scheduler, and so destroyed after it, because the tasks that it frees
    // still write here.
    std::string Log;
    tests::TManualTime Time;
    std::unique_ptr<TMultiTimer> Scheduler = std::make_unique<TLocalMultitimer>(Time);
};

TEST_F(MultiTimerTest, ChangesDuringATickTakeEffectAtItsEnd) {
    auto a = Add('A');
    const auto b = Add('B');
    const auto skipped = Add('S');
    skipped->SetEnabled(false);
    std::unique_ptr<TNamedTask> c;
    a->Work = [&] {
        // A gives itself away while its own Work is running, so it must stay alive until the tick
        // ends.
        Scheduler->RemoveTask(std::move(a));
        c = Add('C');
        Scheduler->RemoveTask(Add('D'));
    };
    Time.Advance(200);
    // The first tick runs A and B, then frees A and D, which never ran; the second runs B and the
    // new C.
    EXPECT_EQ(Log, "ABadBC");
}

TEST_F(MultiTimerTest, RunsItsTimerOnlyWhileItHasATask) {
    Scheduler->OnEmpty = [&] { Log += '.'; };
    EXPECT_EQ(Time.RunningTimers(), 0);
    // Removal waits for the end of a tick even when asked for outside one: A still runs once, then
    // OnEmpty is called, then A is freed.
    Scheduler->RemoveTask(Add('A'));
    Time.Advance(300);
    EXPECT_EQ(Log, "A.a");
    EXPECT_EQ(Time.RunningTimers(), 0);
}

TEST_F(MultiTimerTest, DestroyedInsideItsTickItFreesWhatIsPendingAndStops) {
    const auto a = Add('A');
    Scheduler->RemoveTask(Add('B'));
    // B is pending and is freed with the scheduler without having run; A belongs to the test and
    // stays.
    a->Work = [&] { Scheduler.reset(); };
    Time.Advance(300);
    EXPECT_EQ(Log, "Ab");
}

}  // namespace
}  // namespace media
