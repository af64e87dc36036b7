// The whole program, measured from outside. Each limit is 1.5 times what a bare Qt window with an
// audio device and one moving block takes, but those of the wake-ups and of memory: the latter is a
// few percent above what the game takes now that it holds each picture and sound once.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "bench/frame/group.h"
#include "bench/frame/machine.h"
#include "tests/e2e/driver/boards.h"
#include "tests/e2e/driver/player.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;
using TMilliseconds = std::chrono::duration<double, std::milli>;

constexpr double kAllowance = 1.5;
constexpr double kResidentLimit = 44;
constexpr uint8_t kLeftKeyCode = 113;
constexpr uint8_t kRightKeyCode = 114;

std::filesystem::path ProcessFolder(const tests::TProcess& process) {
    return "/proc/" + std::to_string(process.Id());
}

// A Training game that has just begun.
struct TTraining {
    TTraining() {
        Player.StartGame();
        Player.SignUp();
        Player.ChooseMenu("gnt");
        Player.AwaitPlayScreen();
        std::this_thread::sleep_for(2s);
        Board = BoardBounds(Player.AwaitPlayScreen(), core::TPanelSide::Left);
    }

    tests::TComputer Computer;
    tests::TPlayer Player{Computer, "Anna"};
    platform::TRect Board;
};

// The best of several starts.
double MillisecondsToLoginForm(const TResults&) {
    tests::TComputer computer;
    TMilliseconds best = TMilliseconds::max();
    for (int start = 0; start < 10; ++start) {
        const auto started = TClock::now();
        const auto program = computer.Start("Gravok Fracas");
        computer.AwaitWindow("the login form", [&](const tests::TWindow& window) {
            return window.Process == program->Id();
        });
        best = std::min<TMilliseconds>(best, TClock::now() - started);
    }
    return best.count();
}

// The median, as a falling piece now and then is drawn before the key's turn has come.
double MillisecondsFromKeyToPixel(const TResults&) {
    constexpr auto kLimit = 200ms;
    const TTraining game;
    std::vector<TMilliseconds> times;
    for (int press = 0; press < 101; ++press) {
        const uint8_t key = press % 2 == 0 ? kLeftKeyCode : kRightKeyCode;
        times.emplace_back(
            game.Computer.Screen().TimeKeyToDrawing(key, game.Board, kLimit).value_or(kLimit));
        std::this_thread::sleep_for(37ms);
    }
    std::ranges::sort(times);
    return times[times.size() / 2].count();
}

double PercentOfACore(const TResults&) {
    TTraining game;
    const auto began = TClock::now();
    const auto before = game.Player.Program().ProcessorTime();
    std::this_thread::sleep_for(10s);
    return 100 * TMilliseconds(game.Player.Program().ProcessorTime() - before) /
           (TClock::now() - began);
}

// By thread: how often the scheduler has put it on a processor, which is how often it woke, give or
// take the times it was preempted.
std::map<std::string, int64_t> TimesRun(const tests::TProcess& process) {
    std::map<std::string, int64_t> times;
    for (const auto& thread :
         std::filesystem::directory_iterator(ProcessFolder(process) / "task")) {
        int64_t running = 0;
        int64_t waiting = 0;
        int64_t count = 0;
        if (std::ifstream(thread.path() / "schedstat") >> running >> waiting >> count) {
            times[thread.path().filename()] = count;
        }
    }
    return times;
}

// Of every thread; one that starts meanwhile counts from its start, one that ends is missed.
double WakeUpsPerSecond(const TResults&) {
    TTraining game;
    const auto began = TClock::now();
    const auto before = TimesRun(game.Player.Program());
    std::this_thread::sleep_for(10s);
    int64_t wakeUps = 0;
    for (const auto& [thread, count] : TimesRun(game.Player.Program())) {
        const auto earlier = before.find(thread);
        wakeUps += count - (earlier != before.end() ? earlier->second : 0);
    }
    return static_cast<double>(wakeUps) /
           std::chrono::duration<double>(TClock::now() - began).count();
}

double ResidentMegabytes(const TResults&) {
    TTraining game;
    std::ifstream status(ProcessFolder(game.Player.Program()) / "status");
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace

void DefineGroup(TGroup& group) {
    group.AddFigure({"start to login form", " ms", 125 * kAllowance, MillisecondsToLoginForm});
    group.AddFigure({"key to changed pixel", " ms", 0.7 * kAllowance, MillisecondsFromKeyToPixel});
    group.AddFigure({"processor in Training", " % of a core", 0.7 * kAllowance, PercentOfACore});
    group.AddFigure({"wake-ups in Training", " a second", 100, WakeUpsPerSecond});
    group.AddFigure(WakeUpPrice());
    group.AddFigure({"resident in Training", " MB", kResidentLimit, ResidentMegabytes});
}

}  // namespace bench
