// Crowds that hold many addresses of a few networks, against a real site. The test runs again in
// a process with a network of its own, in which every address of 10.0.0.0/8 is this computer's,
// so that each visitor can come from the address and network that it is given.

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "lobbysite/battle_list.h"
#include "lobbysite/http_server.h"
#include "tests/lobbysite/support/raw_visitor.h"
#include "tests/lobbysite/support/running_site.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using lobbysite::TBattleList;
using lobbysite::THttpServer;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr const char* kInsideVariable = "GRAVOK_TEST_IN_NAMESPACE";
constexpr const char* kUnshare = "PATH=$PATH:/usr/sbin:/sbin unshare --map-root-user --net";
constexpr const char* kOwnAddresses = "ip link set lo up && ip route add local 10.0.0.0/8 dev lo";

bool Shell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

enum class TWhere { Inside, Outside, Nowhere };

// Inside the test's own network, where the test goes on; outside, where this runs it there; or
// nowhere, where no network of its own can be made.
TWhere RunInOwnNetwork() {
    if (std::getenv(kInsideVariable) != nullptr) {
        EXPECT_TRUE(Shell(kOwnAddresses));
        return TWhere::Inside;
    }
    if (!Shell(fmt::format("{} true", kUnshare))) {
        return TWhere::Nowhere;
    }
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    EXPECT_TRUE(Shell(fmt::format("{}=1 {} '{}' --gtest_filter={}.{}", kInsideVariable, kUnshare,
                                  std::filesystem::read_symlink("/proc/self/exe").string(),
                                  test.test_suite_name(), test.name())));
    return TWhere::Outside;
}

constexpr const char* kNoNetwork = "a network namespace cannot be made here";

// How a slow visitor begins, and what it adds each second.
struct TSlowness {
    const char* Name;
    const char* Start;  // with the site's authority for {}
    const char* Trickle;
};

class CrowdTest : public testing::TestWithParam<TSlowness> {};

// Four /24 networks hold 16 slow connections at each of 64 addresses, all that the site keeps,
// and reconnect whatever it ends. Meanwhile 70 addresses of a fifth open three battles each, and a
// visitor from a sixth asks for the lobby every tenth of a second, and opens a battle.
TEST_P(CrowdTest, AVisitorFromAnotherNetworkGetsInWhileOthersHoldEverything) {
    const TWhere where = RunInOwnNetwork();
    if (where == TWhere::Nowhere) {
        GTEST_SKIP() << kNoNetwork;
    }
    if (where == TWhere::Outside) {
        return;
    }
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    constexpr int kSlowNetworks = 4;
    constexpr int kAddressesPerNetwork = 64;
    constexpr int kSlow =
        kSlowNetworks * kAddressesPerNetwork * THttpServer::kConnectionsPerAddress;
    constexpr int kBattleAddresses = 70;
    constexpr auto kAttackTime = 15s;
    const auto slowAddress = [](int number) {
        const int address = number / THttpServer::kConnectionsPerAddress;
        return fmt::format("10.{}.0.{}", 1 + address / kAddressesPerNetwork,
                           1 + address % kAddressesPerNetwork);
    };
    const std::string honestAddress = "10.6.0.1";
    const TRunningSite site;
    const std::string start = fmt::format(fmt::runtime(GetParam().Start), site.Authority());

    std::vector<std::optional<TRawVisitor>> slow(kSlow);
    int opened = 0;
    int held = 0;
    const auto keepSlow = [&] {
        held = 0;
        for (int number = 0; number < kSlow; ++number) {
            auto& visitor = slow[number];
            if (visitor && !visitor->Dropped(0ms) && visitor->Send(GetParam().Trickle, 0ms)) {
                ++held;
                continue;
            }
            try {
                visitor.emplace(site.Authority(), slowAddress(number));
                visitor->Send(start, 0ms);
                ++opened;
            } catch (const std::exception&) {
                visitor.reset();
            }
        }
    };
    keepSlow();

    std::atomic<bool> over = false;
    int battlesOpened = 0;
    std::jthread battles([&] {
        for (int number = 0; number < kBattleAddresses; ++number) {
            for (int battle = 0; battle < 3; ++battle) {
                battlesOpened +=
                    site.OpenBattleFrom(fmt::format("10.5.0.{}", 1 + number)) == 200 ? 1 : 0;
            }
        }
    });
    milliseconds slowest{0};
    int answers = 0;
    int failures = 0;
    int honestBattle = 0;
    std::jthread honest([&] {
        while (!over) {
            const auto asked = steady_clock::now();
            int status = 0;
            try {
                TRawVisitor visitor(site.Authority(), honestAddress);
                visitor.Send(
                    fmt::format("GET /lobby/lobby.asp?Page=1 HTTP/1.1\r\nHost: {}\r\n"
                                "Connection: close\r\n\r\n",
                                site.Authority()));
                status = TRawVisitor::StatusOf(visitor.Answer(3s));
            } catch (const std::exception&) {
            }
            slowest = std::max(
                slowest, std::chrono::duration_cast<milliseconds>(steady_clock::now() - asked));
            ++answers;
            failures += status == 200 ? 0 : 1;
            if (answers == 50) {
                honestBattle = site.OpenBattleFrom(honestAddress);
            }
            std::this_thread::sleep_for(100ms);
        }
    });
    int mostHeld = 0;
    const auto end = steady_clock::now() + kAttackTime;
    while (steady_clock::now() < end) {
        std::this_thread::sleep_for(1s);
        keepSlow();
        mostHeld = std::max(mostHeld, held);
    }
    over = true;
    honest.join();
    battles.join();

    const long peak = site.PeakMemory();
    std::cout << fmt::format(
        "{}: slow connections: {} opened, at most {} held at once; battles from one network: {} "
        "of {}; slowest of {} honest answers {} ms, {} failed; honest battle {}; peak {} kB\n",
        GetParam().Name, opened, mostHeld, battlesOpened, 3 * kBattleAddresses, answers,
        slowest.count(), failures, honestBattle, peak);
    EXPECT_GE(mostHeld, THttpServer::kMaxConnections - kAddressesPerNetwork);
    EXPECT_EQ(battlesOpened, static_cast<int>(TBattleList::kBattlesPerNetwork));
    EXPECT_LT(slowest, 1s);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(honestBattle, 200);
    EXPECT_LT(peak, kSiteMemoryCap);
}

// Every connection is held: three networks at their cap, a fourth at 500 and a fifth at 12, the
// first of each network opened a little before the rest. Each newcomer takes the place of the
// oldest connection of a network that holds most, unless that would leave its own as large.
TEST(EvictionTest, ANewcomerDisplacesTheOldestOfTheNetworkThatHoldsMost) {
    const TWhere where = RunInOwnNetwork();
    if (where == TWhere::Nowhere) {
        GTEST_SKIP() << kNoNetwork;
    }
    if (where == TWhere::Outside) {
        return;
    }
    constexpr int kCap = THttpServer::kConnectionsPerNetwork;
    constexpr int kPerAddress = THttpServer::kConnectionsPerAddress;
    const std::vector<int> holdings{kCap, kCap, kCap, 500, 12};
    ASSERT_EQ(std::accumulate(holdings.begin(), holdings.end(), 0), THttpServer::kMaxConnections);
    const TRunningSite site;
    std::vector<std::vector<TRawVisitor>> networks(holdings.size());
    const auto open = [&](size_t network, int number) {
        networks[network].emplace_back(
            site.Authority(), fmt::format("10.{}.0.{}", 1 + network, 1 + number / kPerAddress));
    };
    for (size_t network = 0; network < holdings.size(); ++network) {
        open(network, 0);
        std::this_thread::sleep_for(20ms);
    }
    for (size_t network = 0; network < holdings.size(); ++network) {
        for (int number = 1; number < holdings[network]; ++number) {
            open(network, number);
        }
    }
    // Which connections the site has ended since the last look, as (network, number).
    using TEnded = std::vector<std::pair<size_t, size_t>>;
    TEnded gone;
    const auto ended = [&] {
        std::this_thread::sleep_for(300ms);
        TEnded found;
        for (size_t network = 0; network < networks.size(); ++network) {
            for (size_t number = 0; number < networks[network].size(); ++number) {
                if (std::ranges::count(gone, std::pair(network, number)) == 0 &&
                    networks[network][number].Dropped(0ms)) {
                    found.emplace_back(network, number);
                }
            }
        }
        gone.insert(gone.end(), found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(ended(), TEnded{});

    const std::vector<std::pair<const char*, TEnded>> newcomers{
        {"10.6.0.1", {{0, 0}}},    // of a new network: the oldest of the first three goes
        {"10.5.0.9", {{1, 0}}},    // of the smallest: the first three hold 511, 512, 512
        {"10.4.0.200", {{2, 0}}},  // 500 would become 501, still fewer than 512
        {"10.1.0.200", {}},        // 511 would become 512, no fewer than 511: refused
    };
    std::vector<TRawVisitor> admitted;
    for (const auto& [address, displaced] : newcomers) {
        TRawVisitor newcomer(site.Authority(), address);
        EXPECT_EQ(ended(), displaced) << address;
        EXPECT_EQ(newcomer.Dropped(0ms), displaced.empty()) << address;
        admitted.push_back(std::move(newcomer));
    }
}

// Slow in a request's head, and slow in its body.
INSTANTIATE_TEST_SUITE_P(
    Slowness, CrowdTest,
    testing::Values(TSlowness{"head", "GET / HTTP/1.1\r\nHost: {}\r\n", "X-Slow: 1\r\n"},
                    TSlowness{"body",
                              "POST /lobby/newSession.asp HTTP/1.1\r\nHost: {}\r\n"
                              "Content-Length: 4000\r\n\r\n",
                              "x"}),
    [](const testing::TestParamInfo<TSlowness>& info) { return info.param.Name; });

}  // namespace
}  // namespace tests
