#include <csignal>
#include <deque>
#include <iostream>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "tests/e2e/battle_driver/battler.h"
#include "tests/e2e/driver/waiting.h"
#include "transport/api/transport_api.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using std::chrono::system_clock;

constexpr auto kReport = "Network Game Report";
// The limits of the program as it ships. The address sanitizer makes a program's steps up to five
// times slower (eleven boards coming up together take the longest), but not the session's timers,
// which tell a departure.
#ifdef __SANITIZE_ADDRESS__
constexpr int kSlowdown = 5;
#else
constexpr int kSlowdown = 1;
#endif
constexpr milliseconds kJoinLimit = kSlowdown * 1s;
constexpr milliseconds kDepartureLimit = 2s;
constexpr milliseconds kFreezeLimit = kSlowdown * milliseconds(100);
// Eleven programs building their play screens at once, on one computer's cores and with a display
// each, have been late by 22 to 115 ms in runs on the same kind of machine, at times over the limit
// of a player's own computer. The test holds them to this while the start is measured and reported
// apart from the rest.
constexpr milliseconds kElevenStartLimit = kSlowdown * milliseconds(200);
constexpr auto kPlayTime = 5s;

milliseconds Since(TWallTime start) {
    return std::chrono::duration_cast<milliseconds>(system_clock::now() - start);
}

// Each figure also goes to the output, where a slow machine shows how near its limit it came.
class FullRoomTest : public testing::Test {
protected:
    TBattler& Add(bool scripted) {
        const int number = static_cast<int>(Battlers.size()) + 1;
        return Battlers.emplace_back(
            Network,
            TBattlerOptions{.Name = "Player " + std::to_string(number), .Scripted = scripted});
    }

    void JoinAll() {
        for (size_t i = 1; i < Battlers.size(); ++i) {
            const TJoinTimes times = Battlers[i].Join(Battlers.front());
            std::cout << "joiner " << i + 1 << " after Next: own list " << times.ToOwnList.count()
                      << " ms, host's list " << times.ToHostsList.count() << " ms\n";
            EXPECT_LE(times.ToOwnList, kJoinLimit) << "joiner " << i + 1;
            EXPECT_LE(times.ToHostsList - times.ToOwnList, kJoinLimit) << "joiner " << i + 1;
        }
    }

    // Returns when the start was pressed and a second after every play screen was up, as a
    // lateness is noted only when the late timer runs.
    std::pair<TWallTime, TWallTime> PlayAWhile() {
        const TWallTime start = system_clock::now();
        Battlers.front().PressStart();
        for (TBattler& battler : Battlers) {
            battler.Player.AwaitPlayScreen();
        }
        std::this_thread::sleep_for(1s);
        const TWallTime playing = system_clock::now();
        std::this_thread::sleep_for(kPlayTime);
        return {start, playing};
    }

    void ExpectNoFreeze(TWallTime since, TWallTime until = system_clock::now(),
                        milliseconds limit = kFreezeLimit) {
        for (const TBattler& battler : Battlers) {
            const milliseconds worst = battler.MaxLateness(since, until);
            std::cout << "worst timer lateness of " << battler.Player.Caption() << ": "
                      << worst.count() << " ms\n";
            EXPECT_LE(worst, limit) << battler.Player.Caption();
        }
    }

    TTemporaryFolder Folder;
    TIsolatedTransport Network{Folder.Path()};
    std::deque<TBattler> Battlers;
};

TEST_F(FullRoomTest, TwoJoinPlayAndOneIsSeenKilledWithinTwoSecondsWhileNoWindowFreezes) {
    TBattler& host = Add(false);
    TBattler& joiner = Add(true);
    const TWallTime began = system_clock::now();
    host.Host(9);
    JoinAll();
    PlayAWhile();
    ExpectNoFreeze(began);

    joiner.Player.Program().Signal(SIGKILL);
    const TWallTime killed = system_clock::now();
    Await("the host's report", [&] { return host.Computer.FindWindow(kReport).has_value(); });
    const milliseconds seen = Since(killed);
    std::cout << "a player killed in the battle is out after " << seen.count() << " ms\n";
    EXPECT_LE(seen, kDepartureLimit);
    Battlers.pop_back();
    host.CloseReport();
    host.Player.AwaitMenus();
    ExpectNoFreeze(killed);
}

TEST_F(FullRoomTest, ElevenJoinEachWithinASecondAndOneKilledInTheRoomIsSeenOutWithinTwo) {
    Add(false);
    for (int i = 1; i < transport::kMaxPlayers; ++i) {
        Add(true);
    }
    const TWallTime began = system_clock::now();
    Battlers.front().Host(9);
    JoinAll();
    ExpectNoFreeze(began);

    Battlers.back().Player.Program().Signal(SIGKILL);
    const TWallTime killed = system_clock::now();
    Battlers.pop_back();
    const int others = transport::kMaxPlayers - 2;
    const TWallTime seen = Battlers.front().AwaitListed(others, killed);
    std::cout << "a player killed in the waiting room is out after "
              << std::chrono::duration_cast<milliseconds>(seen - killed).count() << " ms\n";
    EXPECT_LE(seen - killed, kDepartureLimit);

    // The room is full again for the battle.
    Add(true).Join(Battlers.front());
    const auto [start, playing] = PlayAWhile();
    std::cout << "from the departure to the start:\n";
    ExpectNoFreeze(killed, start);
    std::cout << "eleven play screens coming up:\n";
    ExpectNoFreeze(start, playing, kElevenStartLimit);
    std::cout << "the battle:\n";
    ExpectNoFreeze(playing);
}

}  // namespace
}  // namespace tests
