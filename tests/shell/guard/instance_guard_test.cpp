/*
 * Runs several program instances in one process against one shared folder, and checks which may
 * start, which halts and what passes between them. Each instance has its own clock and message
 * queue, so it makes progress when a test runs its messages. Start gives an exit code if the
 * instance halts and nothing if it goes on; End lets go of its place.
 */
#include "shell/startup/instance_guard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/styles/current_style.h"
#include "platform/files.h"
#include "tests/support/fake_platform.h"
#include "tests/support/folders.h"
#include "tests/support/manual_time.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct TInstance final : DRunningInstance {
    void Activate() override { ++Activations; }
    TCredentials LoggedInPlayer() override { return Player; }
    // Sets a flag and no more: the test itself has to call End to make the instance go away.
    void Terminate() override { Terminated = true; }

    // Lets its messages run until the condition holds.
    bool RunUntil(const std::function<bool()>& done) {
        // The limit is on the real clock, so a condition that never comes true fails the test
        // after a minute instead of hanging it.
        const auto limit = std::chrono::steady_clock::now() + 60s;
        while (!done() && std::chrono::steady_clock::now() < limit) {
            Time.ProcessMessages();
            std::this_thread::sleep_for(1ms);
        }
        // The condition is asked once more after the loop, so it has to stay true once it has been
        // met.
        return done();
    }

    tests::TManualTime Time;
    TCredentials Player;
    int Activations = 0;
    bool Terminated = false;
    // Declared before the thread it makes, so that the thread is destroyed first, in the same
    // order as in End.
    std::unique_ptr<TInstanceGuard> Guard;
    std::unique_ptr<platform::TCentinelThread> Centinel;
};

class InstanceGuardTest : public testing::Test {
protected:
    // The exit code when the instance halts.
    std::optional<int> Start(TInstance& instance, bool lobbyLaunched = false) {
        try {
            instance.Guard =
                TInstanceGuard::GuardStart(Folder, lobbyLaunched, instance.Time, Boxes);
        } catch (const core::EStartUpFailed& halt) {
            return halt.ExitCode;
        }
        instance.Centinel = instance.Guard->Watch(instance);
        return std::nullopt;
    }

    static void End(TInstance& instance) {
        instance.Centinel.reset();
        instance.Guard.reset();
    }

    // While the new instance waits, the old one answers and then takes `endingTime` milliseconds to
    // end.
    std::optional<TCredentials> HandOver(const TCredentials& player, int endingTime = 1000) {
        TInstance old;
        TInstance next;
        old.Player = player;
        Start(old);
        // Posted to the new instance's queue, so it runs inside Start(next) while that one waits.
        // There it works the old instance's messages until the request to terminate arrives.
        next.Time.Post([&] { EXPECT_TRUE(old.RunUntil([&] { return old.Terminated; })); });
        const auto ending = next.Time.StartWindowTimer(endingTime, [&] { End(old); });
        const platform::TTickCount start = next.Time.TickCount();
        EXPECT_EQ(Start(next, true), std::nullopt);
        // The wait lasts until the old instance has ended or the hand-over time is up, whichever
        // comes first.
        EXPECT_GE(next.Time.TickCount() - start,
                  std::min(endingTime, TInstanceGuard::kHandOverTime));

        for (const fs::directory_entry& object : fs::directory_iterator(Folder)) {
            if (object.is_regular_file()) {
                // Files that remain may hold nothing but zero bytes, so no name or password stays
                // behind on disk.
                EXPECT_THAT(platform::LoadFile(object), testing::Each(0));
            }
        }
        return next.Guard->TakePresetCredentials();
    }

    tests::TTemporaryFolder Parent;
    fs::path Folder = Parent.Path() / "run";
    tests::TFakeMessageBoxes Boxes;
};

TEST_F(InstanceGuardTest, APlainSecondStartHaltsAndActivatesTheFirst) {
    TInstance first;
    TInstance second;
    EXPECT_EQ(Start(first), std::nullopt);
    EXPECT_EQ(Start(second), EXIT_SUCCESS);
    EXPECT_TRUE(first.RunUntil([&] { return first.Activations == 1; }));
    EXPECT_FALSE(first.Terminated);

    End(first);
    EXPECT_EQ(Start(second), std::nullopt);
    EXPECT_THAT(Boxes.Shown, testing::IsEmpty());
}

TEST_F(InstanceGuardTest, ALobbyStartGetsThePlayerOnceTheOtherHasEnded) {
    const std::string longest(19, 'n');
    EXPECT_THAT(HandOver({longest, "sécret"}),
                testing::Optional(testing::FieldsAre(longest, "sécret")));
    // An empty password is a valid answer as long as there is a name.
    EXPECT_THAT(HandOver({"A", ""}), testing::Optional(testing::FieldsAre("A", "")));
}

TEST_F(InstanceGuardTest, NobodyIsPresetFromAnEmptyCutOrLateReply) {
    EXPECT_FALSE(HandOver({}));
    // Nineteen characters got through in the test above; here the é makes a twentieth, and below
    // the password has twenty.
    EXPECT_FALSE(HandOver({std::string(19, 'n') + "é", "secret"}));
    EXPECT_FALSE(HandOver({"Anna", std::string(20, 'p')}));
    EXPECT_FALSE(HandOver({"Anna", "secret"}, TInstanceGuard::kHandOverTime + 1000));
}

TEST_F(InstanceGuardTest, ALobbyStartGoesOnWithoutAStuckInstanceAndSucceedsIt) {
    TInstance stuck;
    TInstance next;
    Start(stuck);
    // Without its thread the instance keeps its place but no longer answers.
    stuck.Centinel.reset();
    EXPECT_EQ(Start(next, true), std::nullopt);
    EXPECT_FALSE(next.Guard->TakePresetCredentials());

    End(stuck);
    // Each round starts a fresh third instance. Once the waiting one has succeeded the stuck one,
    // that start halts and activates it.
    EXPECT_TRUE(next.RunUntil([&] {
        TInstance third;
        return Start(third).has_value() && next.Activations > 0;
    }));
    EXPECT_FALSE(next.Terminated);
}

TEST_F(InstanceGuardTest, AFolderThatOthersCanEnterHaltsTheStart) {
    fs::create_directory(Folder);
    fs::permissions(Folder, fs::perms::all);
    TInstance instance;
    EXPECT_EQ(Start(instance), EXIT_FAILURE);
    EXPECT_THAT(
        Boxes.Shown,
        testing::ElementsAre("An error had occur initializing Gravok Fracas. Please try again"));
}

}  // namespace
}  // namespace shell
