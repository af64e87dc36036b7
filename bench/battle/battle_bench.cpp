// Eleven real programs in one battle on the loopback provider, each steered by the scripted player.
// Gathering them takes about four minutes, as a joiner waits 3 s for each player already there.
// Then it measures the processor and the bandwidth, and the mirror lag at several losses.
//
// The mirror lag is measured on the loopback device, without added delay: losses come from a
// packet filter, so that it needs a network namespace of its own in which it may change the
// filter, as scripts/bench gives it when it runs as root.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <future>
#include <iostream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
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
constexpr std::array kLossPercents{0, 10, 20};
constexpr auto kLagTime = 20s;
constexpr auto kLagGrace = 4s;  // for the mirrors to replay the last ticks taken
constexpr double kNoFigure = std::numeric_limits<double>::infinity();

struct TLoad {
    double PercentOfACore = std::numeric_limits<double>::max();      // of the busiest program
    double KilobytesPerSecond = std::numeric_limits<double>::max();  // of the mean one
};

struct TLag {
    double Median = kNoFigure;  // seconds
    double NinetyFifth = kNoFigure;
};

struct TBattleFigures {
    tests::TJoinTimes LastJoin{.ToWaitingRoom = TSeconds(kNoFigure),
                               .ToHostsList = TSeconds(kNoFigure)};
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
            double received = 0;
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

// Drops that share of the datagrams that leave on the loopback device, so of each way.
bool SetLoss(int percent) {
    std::string rules =
        "nft add table inet gravok_loss && nft flush table inet gravok_loss && "
        "nft 'add chain inet gravok_loss out { type filter hook output priority 0 ; }'";
    if (percent > 0) {
        rules +=
            " && nft add rule inet gravok_loss out oif lo meta l4proto udp numgen random mod "
            "100 '<' " +
            std::to_string(percent) + " drop";
    }
    return std::system((rules + " 2>/dev/null").c_str()) == 0;
}

std::filesystem::path TickLog(const tests::TTemporaryFolder& folder, int player) {
    return folder.Path() / ("ticks-" + std::to_string(player));
}

tests::TJoinTimes StartBattle(const tests::TIsolatedTransport& network,
                              const tests::TTemporaryFolder& folder,
                              std::deque<TBattler>& battlers) {
    tests::TJoinTimes lastJoin;
    for (int i = 0; i < kPlayers; ++i) {
        std::cerr << "Player " << i + 1 << " of " << kPlayers << " joins\n";
        TBattler& battler = battlers.emplace_back(
            network,
            tests::TBattlerOptions{.Name = "Player " + std::to_string(i + 1),
                                   .Style = core::kStyleIds[i % core::kStyleIds.size()],
                                   .Scripted = true,
                                   .Environment = {{"GRAVOK_TICK_LOG", TickLog(folder, i)}}});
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

// When each tick of a board was taken, by tick number, and when each mirror replayed it.
struct TTickTimes {
    std::map<int32_t, int64_t> Board;
    std::map<uint32_t, std::map<int32_t, int64_t>> Mirrors;  // by peer
};

TTickTimes ReadTickLog(const std::filesystem::path& file) {
    TTickTimes times;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string what;
        uint32_t peer = 0;
        int32_t tick = 0;
        int64_t nanoseconds = 0;
        words >> what;
        if (what == "R") {
            words >> peer;
        }
        if (words >> tick >> nanoseconds) {
            (what == "S" ? times.Board : times.Mirrors[peer]).emplace(tick, nanoseconds);
        }
    }
    return times;
}

double Percentile(std::vector<double>& values, double share) {
    if (values.empty()) {
        return kNoFigure;
    }
    const auto at = values.begin() + static_cast<ptrdiff_t>(share * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// Each program's own id is the one that all others have a mirror of, and it has not.
TLag MirrorLag(const tests::TTemporaryFolder& folder, int64_t until) {
    std::vector<TTickTimes> logs;
    std::set<uint32_t> everybody;
    for (int i = 0; i < kPlayers; ++i) {
        logs.push_back(ReadTickLog(TickLog(folder, i)));
        for (const auto& [peer, ticks] : logs.back().Mirrors) {
            everybody.insert(peer);
        }
    }
    std::map<uint32_t, const TTickTimes*> byId;
    for (const TTickTimes& log : logs) {
        std::set<uint32_t> own = everybody;
        for (const auto& [peer, ticks] : log.Mirrors) {
            own.erase(peer);
        }
        if (own.size() == 1) {
            byId[*own.begin()] = &log;
        }
    }
    std::vector<double> lags;
    for (const TTickTimes& watcher : logs) {
        for (const auto& [peer, replayed] : watcher.Mirrors) {
            const auto owner = byId.find(peer);
            if (owner == byId.end()) {
                continue;
            }
            for (const auto& [tick, when] : replayed) {
                const auto taken = owner->second->Board.find(tick);
                if (taken != owner->second->Board.end() && taken->second <= until) {
                    lags.push_back(double(when - taken->second) / 1e9);
                }
            }
        }
    }
    const double median = Percentile(lags, 0.5);
    return {.Median = median, .NinetyFifth = Percentile(lags, 0.95)};
}

TLag MeasureLag(const tests::TTemporaryFolder& folder, int lossPercent) {
    if (!SetLoss(lossPercent)) {
        std::cerr << "The packet filter cannot be changed here, so there is no lag at "
                  << lossPercent << " % loss\n";
        return {};
    }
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
    SetLoss(0);
    return MirrorLag(folder, until);
}

// The best of several samples: whatever else the machine does only ever adds.
TBattleFigures MeasureBattle() {
    const tests::TTemporaryFolder folder;
    const tests::TIsolatedTransport network(folder.Path());
    std::deque<TBattler> battlers;
    TBattleFigures figures{.LastJoin = StartBattle(network, folder, battlers)};
    for (int sample = 0; sample < kSamples; ++sample) {
        const TLoad load = Sample(battlers);
        figures.Load.PercentOfACore = std::min(figures.Load.PercentOfACore, load.PercentOfACore);
        figures.Load.KilobytesPerSecond =
            std::min(figures.Load.KilobytesPerSecond, load.KilobytesPerSecond);
    }
    for (const int loss : kLossPercents) {
        std::cerr << "Mirror lag at " << loss << " % loss\n";
        figures.LagByLoss[loss] = MeasureLag(folder, loss);
    }
    return figures;
}

}  // namespace

void DefineGroup(TGroup& group) {
    const std::shared_future<TBattleFigures> figures =
        std::async(std::launch::deferred, MeasureBattle);
    const auto figure = [figures](auto of) {
        return [figures, of](const TResults&) { return of(figures.get()); };
    };
    group.AddFigure(
        {"11th player's join, from Next to his waiting room", " s", 1,
         figure([](const TBattleFigures& f) { return f.LastJoin.ToWaitingRoom.count(); })});
    group.AddFigure(
        {"11th player's join, from Next to the host's list", " s", 2,
         figure([](const TBattleFigures& f) { return f.LastJoin.ToHostsList.count(); })});
    group.AddFigure({"processor, 11 players", " % of a core", 5,
                     figure([](const TBattleFigures& f) { return f.Load.PercentOfACore; })});
    group.AddFigure({"sent by each of 11 players", " KB/s", 20,
                     figure([](const TBattleFigures& f) { return f.Load.KilobytesPerSecond; })});
    for (const int loss : kLossPercents) {
        const std::string where =
            "mirror lag at " + std::to_string(loss) + " % loss on loopback, no added delay, ";
        group.AddFigure({where + "median", " s", 1, figure([loss](const TBattleFigures& f) {
                             return f.LagByLoss.at(loss).Median;
                         })});
        group.AddFigure(
            {where + "95th percentile", " s", 1,
             figure([loss](const TBattleFigures& f) { return f.LagByLoss.at(loss).NinetyFifth; })});
    }
}

}  // namespace bench
