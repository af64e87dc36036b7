// Eleven real programs in one battle on the loopback provider, each steered by the scripted player.
// Then it measures the processor and the bandwidth. Eleven more battle in networks of their own,
// with a delay and a loss on the way out of each, for the mirror lag; making those networks needs
// root.

#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>
#include <future>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "bench/frame/group.h"
#include "tests/e2e/battle_driver/battler.h"
#include "tests/e2e/battle_driver/delayed_network.h"
#include "tests/e2e/battle_driver/tick_log.h"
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
constexpr std::array kLossPercents{0, 10, 20};
constexpr auto kLagTime = 20s;
constexpr auto kLagGrace = 4s;     // for the mirrors to replay the last ticks taken
constexpr auto kDelay = "150+50";  // milliseconds each way, as the wire filter takes it
constexpr double kNoFigure = std::numeric_limits<double>::infinity();

struct TLoad {
    double PercentOfACore = std::numeric_limits<double>::max();      // of the busiest program
    double KilobytesPerSecond = std::numeric_limits<double>::max();  // of the mean one
};

struct TLag {
    double Median = kNoFigure;  // seconds
    double NinetyFifth = kNoFigure;
    double Longest = kNoFigure;  // how stale the stalest mirror was, with no limit of its own
};

struct TBattleFigures {
    std::optional<tests::TJoinTimes> LastJoin;
    TLoad Load;
    std::map<int, TLag> LagByLoss;
};

// With all headers, and with whatever else in this network uses the loopback device.
double LoopbackKilobytes() {
    std::ifstream devices("/proc/self/net/dev");
    for (std::string line; std::getline(devices, line);) {
        std::istringstream words(line);
        std::string device;
        words >> device;
        if (device == "lo:") {
            double received = 0;  // bytes, packets and six more columns
            double sent = 0;
            for (int column = 0; column < 8; ++column) {
                words >> received;
            }
            words >> sent;
            return sent / 1000;
        }
    }
    return 0;
}

std::filesystem::path TickLog(const tests::TTemporaryFolder& folder, int player) {
    return folder.Path() / ("ticks-" + std::to_string(player));
}

// The host first. Each program writes its tick log in the folder.
tests::TJoinTimes StartBattle(const tests::TIsolatedTransport& transport,
                              const tests::TTemporaryFolder& folder, std::deque<TBattler>& battlers,
                              const tests::TDelayedNetwork* network = nullptr) {
    tests::TJoinTimes lastJoin;
    for (int i = 0; i < kPlayers; ++i) {
        std::cerr << "Player " << i + 1 << " of " << kPlayers << " joins\n";
        TBattler& battler = battlers.emplace_back(
            transport, tests::TBattlerOptions{
                           .Name = "Player " + std::to_string(i + 1),
                           .Style = core::kStyleIds[i % core::kStyleIds.size()],
                           .Scripted = true,
                           .Environment = {{"GRAVOK_TICK_LOG", TickLog(folder, i)}},
                           .Launcher = network ? network->Launcher(i) : std::vector<std::string>{},
                           .LocalNetwork = network != nullptr});
        if (i == 0) {
            battler.Host(kRounds);
        } else {
            lastJoin = battler.Join(battlers.front());
        }
    }
    battlers.front().PressStart();
    for (TBattler& battler : battlers) {
        battler.Player.AwaitPlayScreen();
    }
    return lastJoin;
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

double Percentile(std::vector<double>& values, double share) {
    if (values.empty()) {
        return kNoFigure;
    }
    const auto at = values.begin() + static_cast<ptrdiff_t>(share * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// A tick that a mirror had not replayed by the end of the log counts as lagging without end, so
// that a mirror that stands still cannot leave the figures better than they were.
TLag MirrorLag(const tests::TTemporaryFolder& folder, int64_t until) {
    std::vector<tests::TTickLog> logs;
    for (int i = 0; i < kPlayers; ++i) {
        logs.push_back(tests::ReadTickLog(TickLog(folder, i)));
    }
    const std::map<uint32_t, const tests::TTickLog*> byId = tests::ByOwnId(logs);
    std::vector<double> lags;
    for (const tests::TTickLog& watcher : logs) {
        for (const auto& [peer, replayed] : watcher.Mirrors) {
            const auto owner = byId.find(peer);
            if (owner == byId.end() || replayed.empty()) {
                continue;
            }
            // Those before the first that it logged went by before its log began.
            const int32_t first = replayed.begin()->first;
            for (const auto& [tick, taken] : owner->second->Board) {
                if (tick < first || taken > until) {
                    continue;
                }
                const auto when = replayed.find(tick);
                lags.push_back(when == replayed.end() ? kNoFigure
                                                      : double(when->second - taken) / 1e9);
            }
        }
    }
    const double median = Percentile(lags, 0.5);
    const double ninetyFifth = Percentile(lags, 0.95);
    return {.Median = median, .NinetyFifth = ninetyFifth, .Longest = Percentile(lags, 1)};
}

TLag MeasureLag(const tests::TTemporaryFolder& folder, const tests::TDelayedNetwork& network,
                int lossPercent) {
    network.SetLoss(lossPercent);
    std::vector<std::filesystem::path> switches;
    for (int i = 0; i < kPlayers; ++i) {
        switches.push_back(TickLog(folder, i).string() + ".on");
        std::ofstream{switches.back()};
    }
    std::this_thread::sleep_for(kLagTime);
    const int64_t until =
        (TClock::now() - kLagGrace).time_since_epoch() / std::chrono::nanoseconds(1);
    for (const auto& file : switches) {
        std::filesystem::remove(file);
    }
    std::this_thread::sleep_for(1s);  // each program closes its log
    return MirrorLag(folder, until);
}

// The best of several samples: whatever else the machine does only ever adds.
TBattleFigures MeasureBattle() {
    TBattleFigures figures;
    {
        const tests::TTemporaryFolder folder;
        const tests::TIsolatedTransport transport(folder.Path());
        std::deque<TBattler> battlers;
        figures.LastJoin = StartBattle(transport, folder, battlers);
        for (int sample = 0; sample < kSamples; ++sample) {
            const TLoad load = Sample(battlers);
            figures.Load.PercentOfACore =
                std::min(figures.Load.PercentOfACore, load.PercentOfACore);
            figures.Load.KilobytesPerSecond =
                std::min(figures.Load.KilobytesPerSecond, load.KilobytesPerSecond);
        }
    }
    if (const char* whyNot = tests::TDelayedNetwork::WhyNot()) {
        std::cerr << "There is no mirror lag, as " << whyNot << "\n";
        return figures;
    }
    const tests::TTemporaryFolder folder;
    const tests::TIsolatedTransport transport(folder.Path());
    const tests::TDelayedNetwork network(kPlayers, kDelay);
    std::deque<TBattler> battlers;
    StartBattle(transport, folder, battlers, &network);
    for (const int loss : kLossPercents) {
        std::cerr << "Mirror lag at " << loss << " % loss\n";
        const TLag lag = MeasureLag(folder, network, loss);
        std::cerr << "The longest mirror lag at " << loss << " % loss was " << lag.Longest
                  << " s\n";
        figures.LagByLoss[loss] = lag;
    }
    return figures;
}

double JoinFigure(const TBattleFigures& figures,
                  std::chrono::milliseconds tests::TJoinTimes::*time) {
    return figures.LastJoin ? TSeconds((*figures.LastJoin).*time).count() : kNoFigure;
}

}  // namespace

void DefineGroup(TGroup& group) {
    const std::shared_future<TBattleFigures> figures =
        std::async(std::launch::deferred, MeasureBattle);
    const auto figure = [figures](auto of) {
        return [figures, of](const TResults&) { return of(figures.get()); };
    };
    group.AddFigure({"11th player's join, from Next to his waiting room", " s", 1,
                     figure([](const TBattleFigures& f) {
                         return JoinFigure(f, &tests::TJoinTimes::ToOwnList);
                     })});
    group.AddFigure({"11th player's join, from Next to the host's list", " s", 2,
                     figure([](const TBattleFigures& f) {
                         return JoinFigure(f, &tests::TJoinTimes::ToHostsList);
                     })});
    group.AddFigure({"processor, 11 players", " % of a core", 5,
                     figure([](const TBattleFigures& f) { return f.Load.PercentOfACore; })});
    group.AddFigure({"sent by each of 11 players", " KB/s", 20,
                     figure([](const TBattleFigures& f) { return f.Load.KilobytesPerSecond; })});
    for (const int loss : kLossPercents) {
        const std::string where =
            "mirror lag, 150 +- 50 ms and " + std::to_string(loss) + " % loss each way, ";
        const auto lag = [loss](const TBattleFigures& f) {
            return f.LagByLoss.contains(loss) ? f.LagByLoss.at(loss) : TLag{};
        };
        group.AddFigure({where + "median", " s", 1,
                         figure([lag](const TBattleFigures& f) { return lag(f).Median; })});
        group.AddFigure({where + "95th percentile", " s", 1,
                         figure([lag](const TBattleFigures& f) { return lag(f).NinetyFifth; })});
    }
}

}  // namespace bench
