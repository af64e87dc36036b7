#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>
#include <thread>

#include <gtest/gtest.h>

#include "tests/e2e/battle_driver/battler.h"
#include "tests/e2e/battle_driver/delayed_network.h"
#include "tests/e2e/battle_driver/tick_log.h"
#include "transport/api/transport_api.h"

namespace tests {
namespace {

using namespace std::chrono_literals;

constexpr int kPlayers = transport::kMaxPlayers;
constexpr auto kDelay = "150+50";  // milliseconds each way
// In milliseconds, for the program as it ships. The address sanitizer makes each step of a program
// slower, so its windows are given more time.
#ifdef __SANITIZE_ADDRESS__
constexpr auto kMostLateness = 300;
#else
constexpr auto kMostLateness = 100;
#endif

class DelayedBattleTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* whyNot = TDelayedNetwork::WhyNot()) {
            GTEST_SKIP() << whyNot;
        }
    }

    std::filesystem::path TickLog(int player) const {
        return Folder.Path() / ("ticks-" + std::to_string(player));
    }

    TTemporaryFolder Folder;
};

// Nobody tires before the loss goes down to 10 %, and then they go out one after the other.
TEST_F(DelayedBattleTest, ElevenPlayToTheEndThroughDelayAndLossAndAllSeeTheSame) {
    const TIsolatedTransport transport(Folder.Path());
    const TDelayedNetwork network(kPlayers, kDelay);
    std::deque<TBattler> battlers;
    for (int i = 0; i < kPlayers; ++i) {
        TBattler& battler = battlers.emplace_back(
            transport,
            TBattlerOptions{.Name = "Player " + std::to_string(i + 1),
                            .Style = core::kStyleIds[i % core::kStyleIds.size()],
                            .Scripted = true,
                            .Environment = {{"GRAVOK_TICK_LOG", TickLog(i)},
                                            {"GRAVOK_TIRES_AFTER", std::to_string(30 + 3 * i)}},
                            .Launcher = network.Launcher(i),
                            .LocalNetwork = true});
        if (i == 0) {
            battler.Host(1);
        } else {
            battler.Join(battlers.front());
        }
    }
    network.SetLoss(20);
    battlers.front().PressStart();
    for (TBattler& battler : battlers) {
        battler.Player.AwaitPlayScreen();
    }
    // From here on the battle plays: how long the start keeps a window busy is not measured here.
    const auto start = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int i = 0; i < kPlayers; ++i) {
        std::ofstream{TickLog(i).string() + ".on"};
    }
    std::this_thread::sleep_for(20s);
    network.SetLoss(10);
    for (TBattler& battler : battlers) {
        battler.CloseReport();
    }

    std::vector<TTickLog> logs;
    for (int i = 0; i < kPlayers; ++i) {
        logs.push_back(ReadTickLog(TickLog(i)));
        std::cout << "worst timer lateness of player " << i + 1 << ": " << logs.back().MostLate
                  << " ms\n";
        EXPECT_LT(logs.back().MostLate, kMostLateness)
            << "Player " << i + 1 << ", " << double(logs.back().MostLateAt - start) / 1e9
            << " s after the play screens were up";
        EXPECT_TRUE(logs.back().Left.empty()) << "Player " << i + 1 << " dropped a peer";
    }

    // Each saved the place that its report gave it.
    std::vector<int> places;
    for (const TBattler& battler : battlers) {
        const core::TPlayerConfigInfo player = battler.SavedProfile()->General.Player;
        places.push_back(player.SumOfPlaces);
        EXPECT_EQ(player.SumOfPlayers, kPlayers);
    }
    std::vector<int> everyPlace(kPlayers);
    std::iota(everyPlace.begin(), everyPlace.end(), 0);
    EXPECT_TRUE(std::ranges::is_permutation(places, everyPlace));

    // The winner's board went on after the end had reached the others.
    const std::map<uint32_t, const TTickLog*> byId = ByOwnId(logs);
    ASSERT_EQ(byId.size(), size_t{kPlayers});
    int comparisons = 0;
    for (const auto& [id, owner] : byId) {
        if (places.at(owner - logs.data()) == 0) {
            continue;
        }
        for (const TTickLog& watcher : logs) {
            if (&watcher != owner) {
                EXPECT_EQ(watcher.Ends.at(id), owner->Ends.at(0)) << "of " << id;
                ++comparisons;
            }
        }
    }
    EXPECT_EQ(comparisons, (kPlayers - 1) * (kPlayers - 1));
}

}  // namespace
}  // namespace tests
