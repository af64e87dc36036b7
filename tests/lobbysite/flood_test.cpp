// Attacks on a real site, each bounded in connections and in time. Throughout each, an honest
// visitor at an address of its own is answered within a second, and the site stays small.

#include <atomic>
#include <chrono>
#include <functional>
#include <iostream>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "lobbysite/http_server.h"
#include "tests/lobbysite/support/raw_visitor.h"
#include "tests/lobbysite/support/running_site.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr milliseconds kHonestPatience = 1s;
constexpr auto kAttackLimit = 30s;  // for a flood that the site does not cut short

std::string Duration(milliseconds time) {
    return fmt::format("{} ms", time.count());
}

class FloodTest : public testing::Test {
protected:
    std::string Start(const char* request = "GET / HTTP/1.1") const {
        return fmt::format("{}\r\nHost: {}\r\n", request, Site.Authority());
    }

    // Sends `count` headers of `length` bytes, in a few large writes. False when the site stopped
    // reading before the end.
    static bool SendHeaders(TRawVisitor& visitor, int count, size_t length) {
        constexpr int kBatch = 32;
        std::string batch;
        for (int line = 0; line < kBatch; ++line) {
            const std::string name = fmt::format("X-Filler-{:02}: ", line);
            batch += name + std::string(length - name.size() - 2, 'f') + "\r\n";
        }
        const auto end = steady_clock::now() + kAttackLimit;
        for (int sent = 0; sent < count; sent += kBatch) {
            if (steady_clock::now() > end || !visitor.Send(batch)) {
                return false;
            }
        }
        return true;
    }

    // Runs `attack` while an honest visitor asks for the lobby, every tenth of a second on a new
    // connection, and checks both figures. It asks a few times at least, however soon the site
    // has ended the attack.
    void Withstand(const std::function<void()>& attack) {
        std::atomic<bool> over = false;
        milliseconds slowest{0};
        int answers = 0;
        int failures = 0;
        std::jthread honest([&] {
            constexpr int kLeastAnswers = 5;
            while (!over || answers < kLeastAnswers) {
                const auto start = steady_clock::now();
                int status = 0;
                try {
                    TRawVisitor visitor(Site.Authority());
                    visitor.Send(Start("GET /lobby/lobby.asp?Page=1 HTTP/1.1") +
                                 "Connection: close\r\n\r\n");
                    status = TRawVisitor::StatusOf(visitor.Answer(3 * kHonestPatience));
                } catch (const std::exception&) {
                }
                slowest = std::max(
                    slowest, std::chrono::duration_cast<milliseconds>(steady_clock::now() - start));
                ++answers;
                failures += status == 200 ? 0 : 1;
                std::this_thread::sleep_for(100ms);
            }
        });
        attack();
        over = true;
        honest.join();
        const long peak = Site.PeakMemory();
        std::cout << fmt::format("{}: slowest of {} honest answers {}, {} failed; peak {} kB\n",
                                 testing::UnitTest::GetInstance()->current_test_info()->name(),
                                 answers, Duration(slowest), failures, peak);
        EXPECT_LT(slowest, kHonestPatience);
        EXPECT_EQ(failures, 0);
        EXPECT_LT(peak, kSiteMemoryCap);
    }

    TRunningSite Site;
};

// The site cuts each request short, and answers it 431 when it can still read the answer.
void ExpectCutShort(const std::vector<int>& outcomes) {
    for (const int outcome : outcomes) {
        EXPECT_TRUE(outcome == 0 || outcome == 431) << outcome;
    }
}

TEST_F(FloodTest, TwentyRequestsOfTenThousandHeaders) {
    constexpr int kRequests = 20;
    std::vector<int> outcomes(kRequests);  // 0 when the site stopped reading, else its status
    Withstand([&] {
        std::vector<std::jthread> attackers;
        attackers.reserve(kRequests);
        for (int number = 0; number < kRequests; ++number) {
            attackers.emplace_back([&, number] {
                TRawVisitor visitor(Site.Authority(), Neighbour(number));
                if (visitor.Send(Start()) && SendHeaders(visitor, 10'000, 4096) &&
                    visitor.Send("\r\n")) {
                    outcomes[number] = TRawVisitor::StatusOf(visitor.Answer());
                }
            });
        }
    });
    ExpectCutShort(outcomes);
}

TEST_F(FloodTest, OneRequestOfFiftyThousandHeaders) {
    int outcome = 0;
    Withstand([&] {
        TRawVisitor visitor(Site.Authority(), Neighbour(0));
        if (visitor.Send(Start()) && SendHeaders(visitor, 50'000, 8192) && visitor.Send("\r\n")) {
            outcome = TRawVisitor::StatusOf(visitor.Answer());
        }
    });
    ExpectCutShort({outcome});
}

// Each sends one header line a second, ten visitors to an address, until the site ends it.
TEST_F(FloodTest, AThousandSlowVisitors) {
    constexpr int kVisitors = 1000;
    constexpr int kPerAddress = 10;
    constexpr auto kLongest = 20s;
    std::vector<TRawVisitor> visitors;
    std::vector<bool> ended(kVisitors);
    int endedCount = 0;
    milliseconds lasted{0};
    Withstand([&] {
        const auto start = steady_clock::now();
        for (int number = 0; number < kVisitors; ++number) {
            visitors.emplace_back(Site.Authority(), Neighbour(number / kPerAddress));
            visitors.back().Send(Start(), 0ms);
        }
        for (int line = 0; endedCount < kVisitors && steady_clock::now() - start < kLongest;
             ++line) {
            std::this_thread::sleep_for(1s);
            for (int number = 0; number < kVisitors; ++number) {
                if (!ended[number] &&
                    (visitors[number].Dropped(0ms) ||
                     !visitors[number].Send(fmt::format("X-Slow: {}\r\n", line), 0ms))) {
                    ended[number] = true;
                    ++endedCount;
                }
            }
        }
        lasted = std::chrono::duration_cast<milliseconds>(steady_clock::now() - start);
    });
    std::cout << fmt::format("{} of {} slow visitors ended by the site after {}\n", endedCount,
                             kVisitors, Duration(lasted));
    EXPECT_EQ(endedCount, kVisitors);
}

// Ten to each of a hundred addresses, and a crowd from one more, none of which says anything.
TEST_F(FloodTest, AThousandIdleConnections) {
    using lobbysite::THttpServer;
    constexpr int kVisitors = 1000;
    constexpr int kPerAddress = 10;
    constexpr int kCrowd = 100;
    std::vector<TRawVisitor> visitors;
    std::vector<TRawVisitor> crowd;
    int crowdKept = 0;
    int ended = 0;
    Withstand([&] {
        for (int number = 0; number < kVisitors; ++number) {
            visitors.emplace_back(Site.Authority(), Neighbour(number / kPerAddress));
        }
        for (int number = 0; number < kCrowd; ++number) {
            crowd.emplace_back(Site.Authority(), Neighbour(kVisitors));
        }
        std::this_thread::sleep_for(1s);
        crowdKept = static_cast<int>(std::ranges::count_if(
            crowd, [](TRawVisitor& visitor) { return !visitor.Dropped(0ms); }));
        const auto end = steady_clock::now() + std::chrono::seconds(THttpServer::kIdleTime + 2);
        ended = static_cast<int>(std::ranges::count_if(visitors, [&](TRawVisitor& visitor) {
            return visitor.Dropped(
                std::chrono::duration_cast<milliseconds>(end - steady_clock::now()));
        }));
    });
    EXPECT_EQ(crowdKept, THttpServer::kConnectionsPerAddress);
    EXPECT_EQ(ended, kVisitors);
}

}  // namespace
}  // namespace tests
