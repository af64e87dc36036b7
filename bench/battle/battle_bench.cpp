// Eleven real programs in one battle on the loopback provider, each steered by the scripted player,
// in a network of their own where that can be made. Then it measures the processor, the threads'
// wake-ups and what they send, and, from their tick logs, how evenly and how late the mirrors
// play. Eleven more battle in networks of their own, with a delay on the way out of each and a
// loss on the way in, for the mirror lag; making those networks needs root.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <fstream>
#include <future>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "bench/frame/group.h"
#include "bench/frame/machine.h"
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
constexpr auto kLoopbackLogTime = 15s;
constexpr auto kLagGrace = 4s;     // for the mirrors to replay the last ticks taken
constexpr auto kDelay = "150+50";  // milliseconds each way, as the wire filter takes it
constexpr double kNoFigure = std::numeric_limits<double>::infinity();

constexpr double kMost = std::numeric_limits<double>::max();

struct TLoad {
    double PercentOfACore = kMost;      // of the busiest program
    double WakeUpsPerSecond = kMost;    // of the busiest program's threads together
    double KilobytesPerSecond = kMost;  // of the mean one
    double DatagramsPerSecond = kMost;  // of the mean one
};

struct TLag {
    double Median = kNoFigure;  // seconds
    double NinetyFifth = kNoFigure;
    double Longest = kNoFigure;  // how stale the stalest mirror was
    double OneByOne = 0;         // the percentage of a peer's ticks that a mirror played alone
};

struct TBattleFigures {
    std::optional<tests::TJoinTimes> LastJoin;
    TLoad Load;
    TLag Loopback;
    std::map<int, TLag> LagByLoss;
};

// A network namespace with only its loopback device, so that nothing else on the computer adds
// to its counters. Nothing is made without root, and the programs then share the computer's.
class TLoopbackNetwork {
public:
    TLoopbackNetwork() {
        if (geteuid() != 0) {
            return;
        }
        Succeeds({"ip", "netns", "del", Name_});
        if (Succeeds({"ip", "netns", "add", Name_}) &&
            Succeeds({"ip", "-n", Name_, "link", "set", "lo", "up"})) {
            Made_ = true;
        }
    }
    ~TLoopbackNetwork() {
        if (Made_) {
            Succeeds({"ip", "netns", "del", Name_});
        }
    }
    TLoopbackNetwork(const TLoopbackNetwork&) = delete;
    TLoopbackNetwork& operator=(const TLoopbackNetwork&) = delete;

    std::vector<std::string> Launcher() const {
        return Made_ ? std::vector<std::string>{"ip", "netns", "exec", Name_}
                     : std::vector<std::string>{};
    }

private:
    static bool Succeeds(std::vector<std::string> words) {
        return tests::TProcess({.Words = std::move(words), .Quiet = true}).AwaitExit() == 0;
    }

    std::string Name_ = "gfl" + std::to_string(getpid());
    bool Made_ = false;
};

struct TSent {
    double Kilobytes = 0;  // with all headers
    double Datagrams = 0;
};

// In the network of that program: of its loopback device, or of all its others.
TSent Sent(const tests::TProcess& program, bool loopback = true) {
    std::ifstream devices("/proc/" + std::to_string(program.Id()) + "/net/dev");
    TSent sent;
    for (std::string line; std::getline(devices, line);) {
        std::istringstream words(line);
        std::string device;
        words >> device;
        if (device.ends_with(':') && (device == "lo:") == loopback) {
            double skipped = 0;  // what was received: bytes, packets and six more columns
            for (int column = 0; column < 8; ++column) {
                words >> skipped;
            }
            double bytes = 0;
            double datagrams = 0;
            words >> bytes >> datagrams;
            sent.Kilobytes += bytes / 1000;
            sent.Datagrams += datagrams;
        }
    }
    return sent;
}

struct TThreadRuns {
    std::string Name;
    int64_t Runs = 0;     // how often the scheduler has put it to work
    int64_t Running = 0;  // nanoseconds on a processor
};

// By thread id, of the threads that the program has now.
std::map<int, TThreadRuns> WakeUps(const tests::TProcess& program) {
    std::map<int, TThreadRuns> threads;
    for (const auto& thread :
         std::filesystem::directory_iterator("/proc/" + std::to_string(program.Id()) + "/task")) {
        TThreadRuns& runs = threads[std::stoi(thread.path().filename())];
        int64_t waiting = 0;  // nanoseconds
        std::ifstream(thread.path() / "schedstat") >> runs.Running >> waiting >> runs.Runs;
        std::getline(std::ifstream(thread.path() / "comm"), runs.Name);
    }
    return threads;
}

int64_t Total(const std::map<int, TThreadRuns>& threads) {
    int64_t total = 0;
    for (const auto& [id, thread] : threads) {
        total += thread.Runs;
    }
    return total;
}

// On standard error: where the wake-ups and the processor time go, by the threads' names.
void TellWakeUps(const std::map<int, TThreadRuns>& before, const std::map<int, TThreadRuns>& after,
                 TSeconds elapsed) {
    struct TByName {
        int Threads = 0;
        int64_t Runs = 0;
        int64_t Running = 0;
    };
    std::map<std::string, TByName> byName;
    for (const auto& [id, thread] : after) {
        const auto earlier = before.find(id);
        TByName& named = byName[thread.Name];
        ++named.Threads;
        named.Runs += thread.Runs - (earlier == before.end() ? 0 : earlier->second.Runs);
        named.Running += thread.Running - (earlier == before.end() ? 0 : earlier->second.Running);
    }
    std::cerr << "Wake-ups a second and processor of the busiest program's threads:";
    for (const auto& [name, named] : byName) {
        std::cerr << " " << name << " (" << named.Threads
                  << "): " << std::lround(double(named.Runs) / elapsed.count()) << ", "
                  << std::round(double(named.Running) / 1e5 / elapsed.count()) / 100 << " %;";
    }
    std::cerr << "\n";
}

std::filesystem::path TickLog(const tests::TTemporaryFolder& folder, int player) {
    return folder.Path() / ("ticks-" + std::to_string(player));
}

// The host first. Each program writes its tick log in the folder.
tests::TJoinTimes StartBattle(const tests::TIsolatedTransport& transport,
                              const tests::TTemporaryFolder& folder, std::deque<TBattler>& battlers,
                              const TLoopbackNetwork* loopback,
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
                           .Launcher = network ? network->Launcher(i) : loopback->Launcher(),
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
        battler.StopProbe();  // its timer would add a hundred wake-ups a second to each program
    }
    return lastJoin;
}

TLoad Sample(std::deque<TBattler>& battlers) {
    std::vector<std::chrono::nanoseconds> before;
    std::vector<std::map<int, TThreadRuns>> wakeUpsBefore;
    before.reserve(battlers.size());
    wakeUpsBefore.reserve(battlers.size());
    for (TBattler& battler : battlers) {
        before.push_back(battler.Player.Program().ProcessorTime());
        wakeUpsBefore.push_back(WakeUps(battler.Player.Program()));
    }
    const tests::TProcess& host = battlers.front().Player.Program();
    const TSent sentBefore = Sent(host);
    const auto began = TClock::now();
    std::this_thread::sleep_for(kSampleTime);
    const TSeconds elapsed = TClock::now() - began;
    const TSent sentAfter = Sent(host);

    TSeconds busiest{};
    int64_t mostWakeUps = 0;
    std::map<int, TThreadRuns> wakeUpsOfBusiest;
    size_t busiestWaker = 0;
    for (size_t i = 0; i < battlers.size(); ++i) {
        const tests::TProcess& program = battlers[i].Player.Program();
        busiest = std::max<TSeconds>(busiest, program.ProcessorTime() - before[i]);
        std::map<int, TThreadRuns> wakeUps = WakeUps(program);
        if (const int64_t count = Total(wakeUps) - Total(wakeUpsBefore[i]); count > mostWakeUps) {
            mostWakeUps = count;
            wakeUpsOfBusiest = std::move(wakeUps);
            busiestWaker = i;
        }
    }
    TellWakeUps(wakeUpsBefore.at(busiestWaker), wakeUpsOfBusiest, elapsed);
    const double perProgram = elapsed.count() * kPlayers;
    return {.PercentOfACore = 100 * busiest / elapsed,
            .WakeUpsPerSecond = double(mostWakeUps) / elapsed.count(),
            .KilobytesPerSecond = (sentAfter.Kilobytes - sentBefore.Kilobytes) / perProgram,
            .DatagramsPerSecond = (sentAfter.Datagrams - sentBefore.Datagrams) / perProgram};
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
// that a mirror that stands still cannot leave the figures better than they were. A tick counts as
// played alone when no other of that peer's was noted at the same moment.
TLag MirrorLag(const tests::TTemporaryFolder& folder, int64_t until) {
    std::vector<tests::TTickLog> logs;
    logs.reserve(kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
        logs.push_back(tests::ReadTickLog(TickLog(folder, i)));
    }
    const std::map<uint32_t, const tests::TTickLog*> byId = tests::ByOwnId(logs);
    std::vector<double> lags;
    int64_t played = 0;
    int64_t alone = 0;
    for (const tests::TTickLog& watcher : logs) {
        for (const auto& [peer, replayed] : watcher.Mirrors) {
            const auto owner = byId.find(peer);
            if (owner == byId.end() || replayed.empty()) {
                continue;
            }
            std::map<int64_t, int> byMoment;
            for (const auto& [tick, when] : replayed) {
                ++byMoment[when];
            }
            for (const auto& [when, count] : byMoment) {
                played += count;
                alone += count == 1 ? 1 : 0;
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
    return {.Median = median,
            .NinetyFifth = ninetyFifth,
            .Longest = Percentile(lags, 1),
            .OneByOne = played == 0 ? 0 : 100.0 * double(alone) / double(played)};
}

TLag MeasureLag(const tests::TTemporaryFolder& folder, std::chrono::seconds time) {
    std::vector<std::filesystem::path> switches;
    for (int i = 0; i < kPlayers; ++i) {
        switches.push_back(TickLog(folder, i).string() + ".on");
        std::ofstream{switches.back()};
    }
    std::this_thread::sleep_for(time);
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
        const TLoopbackNetwork loopback;
        std::deque<TBattler> battlers;
        figures.LastJoin = StartBattle(transport, folder, battlers, &loopback);
        for (int sample = 0; sample < kSamples; ++sample) {
            const TLoad load = Sample(battlers);
            std::cerr << "The busiest program took " << load.PercentOfACore << " % of a core\n";
            TLoad& best = figures.Load;
            best.PercentOfACore = std::min(best.PercentOfACore, load.PercentOfACore);
            best.WakeUpsPerSecond = std::min(best.WakeUpsPerSecond, load.WakeUpsPerSecond);
            best.KilobytesPerSecond = std::min(best.KilobytesPerSecond, load.KilobytesPerSecond);
            best.DatagramsPerSecond = std::min(best.DatagramsPerSecond, load.DatagramsPerSecond);
        }
        // Only now: the logs look at the boards every few milliseconds.
        std::cerr << "Mirror pacing on loopback\n";
        figures.Loopback = MeasureLag(folder, kLoopbackLogTime);
    }
    if (const char* whyNot = tests::TDelayedNetwork::WhyNot()) {
        std::cerr << "There is no mirror lag, as " << whyNot << "\n";
        return figures;
    }
    const tests::TTemporaryFolder folder;
    const tests::TIsolatedTransport transport(folder.Path());
    const tests::TDelayedNetwork network(kPlayers, kDelay);
    std::deque<TBattler> battlers;
    StartBattle(transport, folder, battlers, nullptr, &network);
    for (const int loss : kLossPercents) {
        std::cerr << "Mirror lag at " << loss << " % loss\n";
        network.SetLoss(loss);
        const auto began = TClock::now();
        double datagrams = 0;
        for (TBattler& battler : battlers) {
            datagrams -= Sent(battler.Player.Program(), false).Datagrams;
        }
        const TLag lag = MeasureLag(folder, kLagTime);
        for (TBattler& battler : battlers) {
            datagrams += Sent(battler.Player.Program(), false).Datagrams;
        }
        std::cerr << "The longest mirror lag at " << loss << " % loss was " << lag.Longest
                  << " s; each program sent "
                  << datagrams / kPlayers / TSeconds(TClock::now() - began).count()
                  << " datagrams a second\n";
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
    group.AddFigure({"processor, busiest of 11 players", " % of a core", 2,
                     figure([](const TBattleFigures& f) { return f.Load.PercentOfACore; })});
    group.AddFigure(WakeUpPrice());
    group.AddFigure({"thread wake-ups, busiest of 11 players", " /s", 300,
                     figure([](const TBattleFigures& f) { return f.Load.WakeUpsPerSecond; })});
    group.AddFigure({"datagrams sent by each of 11 players", " /s", 160,
                     figure([](const TBattleFigures& f) { return f.Load.DatagramsPerSecond; })});
    group.AddFigure({"sent by each of 11 players", " KB/s", 10,
                     figure([](const TBattleFigures& f) { return f.Load.KilobytesPerSecond; })});
    group.AddFigure({"peer's ticks played alone, loopback", " %", 95,
                     figure([](const TBattleFigures& f) { return f.Loopback.OneByOne; }), true});
    group.AddFigure({"mirror lag, loopback, median", " s", 0.2,
                     figure([](const TBattleFigures& f) { return f.Loopback.Median; })});
    for (const int loss : kLossPercents) {
        const std::string where = "150 +- 50 ms each way and " + std::to_string(loss) + " % loss, ";
        const auto lag = [loss](const TBattleFigures& f) {
            return f.LagByLoss.contains(loss) ? f.LagByLoss.at(loss) : TLag{};
        };
        if (loss == 0) {
            group.AddFigure({where + "peer's ticks played alone", " %", 95,
                             figure([lag](const TBattleFigures& f) { return lag(f).OneByOne; }),
                             true});
        }
        group.AddFigure({where + "mirror lag, median", " s", 1,
                         figure([lag](const TBattleFigures& f) { return lag(f).Median; })});
        group.AddFigure({where + "mirror lag, 95th percentile", " s", loss < 20 ? 1 : 1.1,
                         figure([lag](const TBattleFigures& f) { return lag(f).NinetyFifth; })});
        if (loss > 0) {
            group.AddFigure({where + "stalest mirror", " s", 2,
                             figure([lag](const TBattleFigures& f) { return lag(f).Longest; })});
        }
    }
}

}  // namespace bench
