#include <cstdlib>
#include <functional>
#include <future>

#include <fmt/format.h>
#include <sched.h>
#include <unistd.h>

#include "tests/transport/library_fixture.h"

namespace transport {
namespace {

using testing::ElementsAre;
using tests::TPeerLog;

constexpr const char* kInsideVariable = "GRAVOK_TEST_IN_NAMESPACE";
constexpr const char* kUnshare = "PATH=$PATH:/usr/sbin:/sbin unshare --map-root-user --net";

constexpr const char* kAddCable = "ip link add name near type veth peer name far";
constexpr const char* kLoseAFifth =
    "nft 'add table ip loss; add chain ip loss in { type filter hook input priority 0; };"
    " add rule ip loss in numgen random mod 100 < 20 drop'";

bool Shell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

// Two computers on a cable that loses a fifth of its packets each way. The test runs again in a
// process that has a network of its own, and a thread of that one makes the second.
class NetworkTest : public tests::TLibraryFixture {
protected:
    void OnTwoComputers(const std::function<void()>& test) {
        if (std::getenv(kInsideVariable) != nullptr) {
            Connect();
            test();
        } else if (Shell(fmt::format("{} sh -c \"{} && {}\"", kUnshare, kAddCable, kLoseAFifth))) {
            EXPECT_TRUE(Shell(
                fmt::format("{}=1 {} '{}' --gtest_filter=NetworkTest.{}", kInsideVariable, kUnshare,
                            std::filesystem::read_symlink("/proc/self/exe").string(),
                            testing::UnitTest::GetInstance()->current_test_info()->name())));
        } else {
            GTEST_SKIP() << "network namespaces with veth and nftables cannot be made here";
        }
    }

    std::unique_ptr<tests::TTestPeer> Near;
    std::unique_ptr<tests::TTestPeer> Far;

private:
    static void BringUp(const std::string& device, const std::string& address) {
        if (!Shell(fmt::format("ip address add {1}/24 dev {0} && ip link set {0} up &&"
                               " ip link set lo up && {2}",
                               device, address, kLoseAFifth))) {
            throw std::runtime_error("Cannot bring up " + device);
        }
    }

    void Connect() {
        std::async(std::launch::async, [&] {
            if (unshare(CLONE_NEWNET) != 0 ||
                !Shell(fmt::format("{} && ip link set near netns {}", kAddCable, getpid()))) {
                throw std::runtime_error("Cannot make the second network");
            }
            BringUp("far", "10.77.0.2");
            Far = Host({.Provider = kLocalNetworkProvider});
        }).get();
        BringUp("near", "10.77.0.1");
        Near = MakePeer({.Provider = kLocalNetworkProvider});
        // All ten queries of a search or their answers are lost once in 27,000 times.
        if (!Near->Enter() && !Near->Enter()) {
            throw std::runtime_error("The session was not found by broadcast");
        }
    }
};

TEST_F(NetworkTest, SessionFoundByBroadcastLosesNothing) {
    OnTwoComputers([&] {
        EXPECT_EQ(Near->DataOf(Far->Id()), "host");
        ASSERT_TRUE(Far->Await([](TPeerLog& log) { return !log.Created.empty(); }));

        std::vector<std::string> messages = tests::NumberedMessages(1000);
        SendAll(*Far, messages);
        ASSERT_TRUE(Near->AwaitMessages(Far->Id(), messages.size()));
        EXPECT_EQ(Near->Log().Messages[Far->Id()], messages);

        SendAll(*Near, messages);
        Near->Release();
        messages.emplace_back("<left>");
        ASSERT_TRUE(Far->Await([](TPeerLog& log) { return !log.Destroyed.empty(); }));
        EXPECT_EQ(Far->Log().Messages[Near->Id()], messages);
    });
}

TEST_F(NetworkTest, OnlyTheSideWhoseNetworkFailsLosesTheSession) {
    OnTwoComputers([&] {
        ASSERT_TRUE(Far->Await([](TPeerLog& log) { return !log.Created.empty(); }));
        ASSERT_TRUE(Shell("ip link set near down"));
        EXPECT_TRUE(Near->Await([](TPeerLog& log) { return log.SessionLost == 1; }));
        EXPECT_TRUE(Far->Await([](TPeerLog& log) { return !log.Destroyed.empty(); }));
        EXPECT_EQ(Near->Log().BecameHost, 0);
        EXPECT_EQ(Far->Log().SessionLost, 0);
    });
}

TEST_F(NetworkTest, FurtherHostIsFoundWhereBroadcastsDoNotPass) {
    OnTwoComputers([&] {
        ASSERT_TRUE(
            Shell("nft 'flush ruleset; add table ip wall;"
                  " add chain ip wall out { type filter hook output priority 0; };"
                  " add rule ip wall out ip daddr 10.77.0.255 drop'"));
        const auto seeker =
            MakePeer({.Provider = kLocalNetworkProvider, .Choice = TSessionChoice::Cancel});
        seeker->Enter();
        EXPECT_THAT(seeker->Log().Sessions, testing::IsEmpty());

        Transport.Install(Folder.Path(), "FurtherHosts = 10.99.0.1, 10.77.0.2");
        seeker->Enter();
        EXPECT_THAT(seeker->Log().Sessions, ElementsAre("Ann's battle"));
    });
}

}  // namespace
}  // namespace transport
