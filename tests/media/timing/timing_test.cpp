#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "media/timing/enhanced_timer.h"
#include "media/timing/multi_timer.h"
#include "media/timing/trusted_timer.h"
#include "tests/support/manual_time.h"

namespace media {
namespace {

using namespace std::chrono_literals;

TEST(SimpleTimerTest, RoundsToItsGrain) {
    tests::TManualTime time;
    const auto timer = time.MakeSimpleTimer();
    for (const auto& [asked, given] : {std::pair{500, 495}, {2000, 1980}, {10, 55}, {0, 55}}) {
        timer->SetInterval(asked);
        EXPECT_EQ(timer->Interval(), given);
    }
}

enum class TThreaded { Enhanced, EnhancedPosting, StandAlone, Multimedia };

// Real threads; this thread plays the main one.
class ThreadedTickerTest : public testing::TestWithParam<TThreaded> {
protected:
    void Start(std::function<void()> handler) {
        if (GetParam() == TThreaded::Enhanced || GetParam() == TThreaded::EnhancedPosting) {
            Ticker = std::make_unique<TEnhancedTimer>(MainThread);
        } else {
            Ticker = std::make_unique<TTrustedEnhTimer>(
                MainThread,
                GetParam() == TThreaded::StandAlone ? TPacing::StandAlone : TPacing::Multimedia);
        }
        Ticker->SetPostMessages(GetParam() == TThreaded::EnhancedPosting);
        Ticker->SetInterval(2);
        Ticker->SetOnTimer(std::move(handler));
        Ticker->SetEnabled(true);
    }

    void RunUntilTicks(int count) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (Ticks < count && std::chrono::steady_clock::now() < deadline) {
            MainThread.ProcessMessages();
            std::this_thread::sleep_for(1ms);
        }
    }

    tests::TManualTime MainThread;
    std::unique_ptr<TTicker> Ticker;
    int Ticks = 0;
};

TEST_P(ThreadedTickerTest, TicksOnTheMainThreadUntilDestroyedInsideItsOwnTick) {
    Start([this, main = std::this_thread::get_id()] {
        if (++Ticks == 5) {
            Ticker.reset();
        }
        EXPECT_EQ(std::this_thread::get_id(), main);
    });
    RunUntilTicks(5);
    std::this_thread::sleep_for(10ms);
    MainThread.ProcessMessages();
    EXPECT_EQ(Ticks, 5);
}

TEST_P(ThreadedTickerTest, DropsAWaitingTickWithoutRunningOtherMessages) {
    Start([this] { ++Ticks; });
    RunUntilTicks(1);
    const int before = Ticks;
    std::this_thread::sleep_for(10ms);
    Ticker->SetEnabled(false);
    Ticker->SetEnabled(true);
    bool otherRan = false;
    MainThread.Post([&] { otherRan = true; });
    std::this_thread::sleep_for(10ms);
    Ticker.reset();
    EXPECT_FALSE(otherRan);
    MainThread.ProcessMessages();
    EXPECT_EQ(Ticks, before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ThreadedTickerTest,
                         testing::Values(TThreaded::Enhanced, TThreaded::EnhancedPosting,
                                         TThreaded::StandAlone, TThreaded::Multimedia));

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

    std::unique_ptr<TNamedTask> Add(char name) {
        auto task = std::make_unique<TNamedTask>(Log, name);
        Scheduler->AddTask(*task);
        return task;
    }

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
        Scheduler->RemoveTask(std::move(a));
        c = Add('C');
        Scheduler->RemoveTask(Add('D'));
    };
    Time.Advance(200);
    EXPECT_EQ(Log, "ABadBC");
}

TEST_F(MultiTimerTest, RunsItsTimerOnlyWhileItHasATask) {
    Scheduler->OnEmpty = [&] { Log += '.'; };
    EXPECT_EQ(Time.RunningTimers(), 0);
    Scheduler->RemoveTask(Add('A'));
    Time.Advance(300);
    EXPECT_EQ(Log, "A.a");
    EXPECT_EQ(Time.RunningTimers(), 0);
}

TEST_F(MultiTimerTest, DestroyedInsideItsTickItFreesWhatIsPendingAndStops) {
    const auto a = Add('A');
    Scheduler->RemoveTask(Add('B'));
    a->Work = [&] { Scheduler.reset(); };
    Time.Advance(300);
    EXPECT_EQ(Log, "Ab");
}

}  // namespace
}  // namespace media
