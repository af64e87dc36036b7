// Eleven real programs in one battle on the loopback provider, each steered by the scripted player.

#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>
#include <future>
#include <iostream>
#include <limits>
#include <thread>

#include "bench/frame/group.h"
#include "tests/e2e/battle_driver/battler.h"
#include "transport/api/transport_api.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using tests::TBattler;
using TClock = std::chrono::steady_clock;
using TSeconds = std::chrono::duration<double>;

constexpr int kPlayers = transport::kMaxPlayers;
constexpr int kRounds = 9;  // nobody is out before the last sample
constexpr int kSamples = 4;
constexpr auto kSampleTime = 10s;

struct TLoad {
    double PercentOfACore = std::numeric_limits<double>::max();      // of the busiest program
    double KilobytesPerSecond = std::numeric_limits<double>::max();  // of the mean one
};

// With all headers, and with whatever else on this computer uses the loopback device.
double LoopbackKilobytes() {
    double bytes = 0;
    std::ifstream("/sys/class/net/lo/statistics/tx_bytes") >> bytes;
    return bytes / 1000;
}

void StartBattle(const tests::TIsolatedTransport& network, std::deque<TBattler>& battlers) {
    for (int i = 0; i < kPlayers; ++i) {
        std::cerr << "Player " << i + 1 << " of " << kPlayers << " joins\n";
        TBattler& battler = battlers.emplace_back(
            network, tests::TBattlerOptions{.Name = "Player " + std::to_string(i + 1),
                                            .Style = core::kStyleIds[i % core::kStyleIds.size()],
                                            .Scripted = true});
        if (i == 0) {
            battler.Host(kRounds);
        } else {
            battler.Join(battlers.front());
        }
    }
    battlers.front().PressStart();
    for (TBattler& battler : battlers) {
        battler.Player.AwaitPlayScreen();
    }
}

TLoad Sample(std::deque<TBattler>& battlers) {
    std::vector<std::chrono::nanoseconds> before;
    before.reserve(battlers.size());
    for (TBattler& battler : battlers) {
        before.push_back(battler.Player.Program().ProcessorTime());
    }
    const double sentBefore = LoopbackKilobytes();
    const auto began = TClock::now();
    std::this_thread::sleep_for(kSampleTime);
    const TSeconds elapsed = TClock::now() - began;

    TSeconds busiest{};
    for (size_t i = 0; i < battlers.size(); ++i) {
        busiest =
            std::max<TSeconds>(busiest, battlers[i].Player.Program().ProcessorTime() - before[i]);
    }
    return {.PercentOfACore = 100 * busiest / elapsed,
            .KilobytesPerSecond = (LoopbackKilobytes() - sentBefore) / elapsed.count() / kPlayers};
}

// The best of several samples: whatever else the machine does only ever adds.
TLoad MeasureBattle() {
    const tests::TTemporaryFolder folder;
    const tests::TIsolatedTransport network(folder.Path());
    std::deque<TBattler> battlers;
    StartBattle(network, battlers);
    TLoad best;
    for (int sample = 0; sample < kSamples; ++sample) {
        const TLoad load = Sample(battlers);
        best.PercentOfACore = std::min(best.PercentOfACore, load.PercentOfACore);
        best.KilobytesPerSecond = std::min(best.KilobytesPerSecond, load.KilobytesPerSecond);
    }
    return best;
}

}  // namespace

void DefineGroup(TGroup& group) {
    const std::shared_future<TLoad> load = std::async(std::launch::deferred, MeasureBattle);
    group.AddFigure({"processor, 11 players", " % of a core", 5,
                     [load](const TResults&) { return load.get().PercentOfACore; }});
    group.AddFigure({"sent by each of 11 players", " KB/s", 20,
                     [load](const TResults&) { return load.get().KilobytesPerSecond; }});
}

}  // namespace bench
