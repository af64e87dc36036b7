#include "netbattle/lobby_password/lobby_password.h"
#include "netbattle/messages/send_batch.h"
#include "tests/netbattle/battle_fixture.h"

namespace netbattle {
namespace {

using core::TSkill;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using tests::TBarePeer;
using tests::TBattlePeer;
using TAction = TSessionAnswer::TAction;

constexpr auto kSomeoneOutText =
    "Someone got out of the synchronization process. Gravok Fracas could not coordinate the "
    "session. Please retry.";

using OrganizerTest = TBattleFixture;

TEST_F(OrganizerTest, BackStartsTheWizardOverAndCancelEndsItQuietly) {
    TBattlePeer& ann = AddPeer("Ann");
    ann.Dialogs.Answers = {{TAction::Back}, {TAction::Back}, {TAction::Cancel}};
    EXPECT_FALSE(ann.Connect());
    EXPECT_THAT(ann.Dialogs.Answers, IsEmpty());
    EXPECT_FALSE(ann.Terminated);
    ExpectEndedWith(ann, {});
}

TEST_F(OrganizerTest, AJoinerChecksWhatTheHostHasPublished) {
    struct TCase {
        core::TPublishedPlayerData Host;
        bool Joins;
        const char* Told;
    };
    TBarePeer host(Time, Network.Library());
    for (const TCase& test : std::vector<TCase>{
             {{.Joinable = false}, false, "people are already playing there"},
             {{.Joinable = true, .Version = core::kPublishedVersion + 10}, false, "yours is older"},
             {{.Joinable = true, .Version = core::kPublishedVersion - 1}, false, "yours is newer"},
             {{.Skill = TSkill::Pro, .Joinable = true}, false, "Your skill level is different"},
             {{.Joinable = true, .Version = core::kPublishedVersion + 9}, true, nullptr}}) {
        host.Player->SetData(core::EncodePlayerData(test.Host));
        TBattlePeer& joiner = AddPeer("Bob");
        joiner.Messages.Answer = false;
        EXPECT_EQ(joiner.Connect(), test.Joins);
        if (test.Told != nullptr) {
            EXPECT_THAT(joiner.Messages.Shown, ElementsAre(HasSubstr(test.Told)));
        }
    }
}

TEST_F(OrganizerTest, AJoinerGivesUpOnAHostWithoutSoundDataAfterTwentySeconds) {
    TBarePeer host(Time, Network.Library());
    host.Player->SetData(core::EncodePlayerData({.Rounds = 51, .Joinable = true}));
    TBattlePeer& bob = AddPeer("Bob");
    const platform::TTickCount before = Time.TickCount();

    EXPECT_FALSE(bob.Connect());
    EXPECT_EQ(Time.TickCount() - before, 20000);
    ExpectEndedWith(bob, {});
}

TEST_F(OrganizerTest, AJoinerPlaysByTheHostsSkillAndRoundsAndGetsItsSkillBack) {
    TBattlePeer& ann = AddPeer("Ann");
    ann.Dialogs.Rounds = 7;
    ann.Game().SetSkill(TSkill::Expert);
    ann.Connect();
    TBattlePeer& bob = Enter("Bob");
    StartBattle();

    EXPECT_EQ(bob.Game().Skill(), TSkill::Expert);
    EXPECT_EQ(bob.Local().LivesLeft(), 7);
    EXPECT_EQ(bob.MirrorOf("Ann").LivesLeft(), 7);
    bob.PressEscape();
    Settle();
    EXPECT_EQ(bob.Game().Skill(), TSkill::Normal);
}

TEST_F(OrganizerTest, TheWaitingRoomFollowsWhoComesChatsAndIsKilled) {
    TBattlePeer& ann = Enter("Ann");
    TBattlePeer& bob = Enter("Bob");
    bob.Dialogs.Room->ChatText = "hello";
    bob.Dialogs.Room->Setup.OnChatChanged("hello");
    Network.Link = [&](const tests::TSentMessage& message, TPlayerId) {
        // The real host's wait lets a newcomer open its room before it is admitted.
        return std::vector{message.From == ann.Id ? 1500 : 10};
    };
    TBattlePeer& cid = Enter("Cid");
    TBattlePeer& dan = Enter("Dan");

    EXPECT_EQ(cid.Dialogs.Room->Setup.SessionName, "Arena");
    EXPECT_THAT(ann.Dialogs.Room->Chats, ElementsAre(Pair(bob.Id, "hello")));
    EXPECT_THAT(cid.Dialogs.Room->Chats, ElementsAre(Pair(bob.Id, "hello")));

    bob.Dialogs.Room->Setup.OnChatChanged("last words");
    Network.Kill(bob.Id);
    Settle();
    EXPECT_THAT(ann.Dialogs.Room->Names, ElementsAre(Pair(cid.Id, "Cid"), Pair(dan.Id, "Dan")));
    EXPECT_EQ(cid.Game().PlayerCount(), 3);

    bob.Dialogs.Room->Pressed = DWaitingRoom::TResult::Cancel;
    ann.Dialogs.Room->Selected = dan.Id;
    StartBattle();
    Settle();
    ExpectEndedWith(bob, {});
    EXPECT_EQ(ann.Local().Target(), &ann.MirrorOf("Dan"));
    EXPECT_TRUE(dan.MirrorOf("Ann").TargetingMe());
    EXPECT_FALSE(cid.MirrorOf("Ann").TargetingMe());
}

TEST_F(OrganizerTest, AHostKilledInTheWaitingRoomEndsItForAll) {
    TBattlePeer& ann = Enter("Ann");
    TBattlePeer& bob = Enter("Bob");
    TBattlePeer& cid = Enter("Cid");
    Network.Kill(ann.Id);
    Settle();
    ExpectEndedWith(bob, {kHostLostText});
    ExpectEndedWith(cid, {kHostLostText});
}

TEST_F(OrganizerTest, ThreeFailedSendsLoseTheConnectionAndTwoDoNot) {
    TBattlePeer& ann = Enter("Ann");
    TBattlePeer& bob = Enter("Bob");
    Network.SendsToFail = 2;
    bob.Dialogs.Room->Setup.OnChatChanged("one");
    Settle();
    EXPECT_THAT(ann.Dialogs.Room->Chats, ElementsAre(Pair(bob.Id, "one")));

    Network.SendsToFail = 3;
    bob.Dialogs.Room->Setup.OnChatChanged("two");
    Settle();
    ExpectEndedWith(bob, {kConnectionLostText});
}

TEST_F(OrganizerTest, OnlyTheHostIsObeyedAndOnlyInTheRightState) {
    TBattlePeer& ann = Enter("Ann");
    TBattlePeer& bob = Enter("Bob");
    TBarePeer& eve = EnterStranger();
    eve.Received.clear();
    for (const TNetKind kind : {TM_NetEnterSync, TM_StartNetGame, TM_EchoRequest, TM_EchoResponse,
                                TM_SlaveReady, TM_GameStarted, TM_Admitted}) {
        eve.Say(ann.Id, {kind});
        eve.Say(bob.Id, {kind});
    }
    eve.Say(ann.Id, {TM_HostLost});
    Settle();
    EXPECT_TRUE(ann.Dialogs.Room && bob.Dialogs.Room);
    EXPECT_THAT(eve.Received, IsEmpty());

    const platform::TBytes frameOfNoKind{10, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    eve.SendRaw(frameOfNoKind);
    Settle();
    EXPECT_THAT(ann.Dialogs.Room.value().Names, ElementsAre(Pair(bob.Id, "Bob")));
}

// However early or late it comes, a newcomer is either in everybody's battle or is told to retry.
TEST(LateJoinerTest, NeverHangsAndNeverSplitsTheBattle) {
    struct TWorld : TBattleFixture {
        void TestBody() override {}

        void Run(int delay) {
            TBattlePeer& ann = Enter("Ann");
            Time.Advance(200);
            TBattlePeer& bob = Enter("Bob");
            TBattlePeer& cid = AddPeer("Cid");
            cid.Connect();
            Time.Advance(delay);
            PressStart();
            Time.Advance(10000);

            EXPECT_THAT((std::array{ann.State(), bob.State()}), testing::Each(nsPlaying));
            EXPECT_EQ(ann.Game().PlayerCount(), bob.Game().PlayerCount());
            EXPECT_EQ(cid.State() == nsPlaying, ann.Game().PlayerCount() == 3);
            EXPECT_EQ(cid.State() == nsPlaying, cid.Messages.Shown.empty());
        }
    };
    for (int delay = 0; delay < 1500; delay += 130) {
        SCOPED_TRACE(delay);
        TWorld().Run(delay);
    }
}

TEST_F(OrganizerTest, OneWhoSlipsIntoARunningBattleIsToldToRetry) {
    TBattlePeer& ann = Enter("Ann");
    Enter("Bob");
    StartBattle();
    TBarePeer late(Time, Network.Library());
    late.Say(kEveryPlayer, {TM_PlayerQuit});
    late.SendRaw({10, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Settle();

    EXPECT_THAT(late.Received, testing::Contains(EncodeMessage({TM_HostLost})));
    EXPECT_EQ(ann.State(), nsPlaying);
    EXPECT_EQ(ann.Game().PlayerCount(), 2);
}

class SynchronisationTest : public TBattleFixture {
protected:
    void BeginSynchronising() {
        PressStart();
        RunUntil([this] {
            return Ann.Dialogs.PleaseWait && Bob.Dialogs.PleaseWait && Cid.Dialogs.PleaseWait;
        });
    }

    // The message of that kind that went to the player, and is the only one.
    TNetMessage SentTo(const TBattlePeer& peer, TNetKind kind) const {
        std::vector<TNetMessage> found;
        for (const tests::TSentMessage& sent : Network.Sent) {
            const auto message = DecodeMessage(UnpackBatch(sent.Bytes).front().Payload);
            if (sent.To == peer.Id && message->Kind == kind) {
                found.push_back(*message);
            }
        }
        EXPECT_EQ(found.size(), 1U);
        return found.at(0);
    }

    // Ann's and Bob's tick counts wrap around while they synchronise.
    static constexpr int32_t kAnnsOffset = INT32_MAX - 14500;
    static constexpr int32_t kBobsOffset = INT32_MAX - 15000;
    static constexpr int32_t kCidsOffset = -777777;

    TBattlePeer& Ann = Enter("Ann", {.ClockOffset = kAnnsOffset});
    TBattlePeer& Bob = Enter("Bob", {.ClockOffset = kBobsOffset});
    TBattlePeer& Cid = Enter("Cid", {.ClockOffset = kCidsOffset});
};

TEST_F(SynchronisationTest, EachJoinerIsToldTheSameMomentInItsOwnClock) {
    Network.Link = [this](const tests::TSentMessage& message, TPlayerId receiver) {
        return std::vector{message.From == Cid.Id || receiver == Cid.Id ? 150 : 50};
    };
    BeginSynchronising();
    EXPECT_EQ(Cid.Dialogs.PleaseWait->Info, "Synchronizing...");
    EXPECT_EQ(Ann.Dialogs.PleaseWait->Info, "Waiting for responses...");
    RunUntil([this] { return Ann.Game().GetPlayerTiming(3).HalfRoundTrip != 0; });
    const size_t sentBefore = Network.Sent.size();
    RunUntil([&] { return Network.Sent.size() > sentBefore; });
    const platform::TTickCount start = Time.TickCount() + 150 + 2000;

    const auto error = [&](const TBattlePeer& joiner, int32_t offset) {
        return platform::TicksBetween(platform::AddTicks(start, offset),
                                      SentTo(joiner, TM_StartNetGame).Tick);
    };
    EXPECT_NEAR(error(Bob, kBobsOffset), 0, 5);
    EXPECT_NEAR(error(Cid, kCidsOffset), 0, 5);

    Time.Advance(2140);
    EXPECT_TRUE(AllConnected([](TBattlePeer& peer) { return peer.State() == nsOrganizing; }));
    Time.Advance(1600);
    EXPECT_TRUE(AllConnected([](TBattlePeer& peer) { return peer.State() == nsPlaying; }));
}

TEST_F(SynchronisationTest, AJoinerWhoseStartMessageIsOvertakenStillWaitsForTheSeed) {
    Network.Link = [this](const tests::TSentMessage& message, TPlayerId receiver) {
        const auto first = DecodeMessage(UnpackBatch(message.Bytes).front().Payload);
        return std::vector{receiver == Cid.Id && first->Kind == TM_StartNetGame ? 6000 : 10};
    };
    PressStart();
    RunUntil([this] { return Cid.State() == nsPlaying; });
    Time.Advance(2500);
    EXPECT_EQ(Cid.Local().Frame().Generator().Seed(),
              Ann.MirrorOf("Cid").Frame().Generator().Seed());
}

TEST_F(SynchronisationTest, AKilledJoinerEndsItForAll) {
    BeginSynchronising();
    Network.Kill(Cid.Id);
    Settle();
    ExpectEndedWith(Ann, {kSomeoneOutText});

    // Bob may hear first that Ann has gone.
    EXPECT_THAT(Bob.Messages.Shown, ElementsAre(testing::AnyOf(kSomeoneOutText, kHostLostText)));
    EXPECT_EQ(Bob.State(), nsIdle);
}

TEST_F(SynchronisationTest, AKilledHostEndsItForAll) {
    BeginSynchronising();
    Network.Kill(Ann.Id);
    Settle();
    ExpectEndedWith(Bob, {kHostLostText});
    ExpectEndedWith(Cid, {kHostLostText});
}

TEST_F(SynchronisationTest, DismissingEndsItWithoutAWord) {
    BeginSynchronising();
    Cid.Dialogs.PleaseWait->Dismissed = true;
    Settle();
    ExpectEndedWith(Cid, {});
    ExpectEndedWith(Ann, {kSomeoneOutText});
}

class LobbyBattleTest : public TBattleFixture {
protected:
    tests::TBattlePeerOptions FromLobby(const char* action) const {
        return {.Lobby = transport::TLobbySettings{.Action = action,
                                                   .MaxPlayers = 4,
                                                   .SessionName = "Lobby night",
                                                   .Rounds = 5,
                                                   .PlayerName = "",
                                                   .PlayerLobbyId = "id 7",
                                                   .Password = Password.c_str()}};
    }

    const std::string Password = EncodeLobbyText({"sesame", "http://site/lobby"});
};

TEST_F(LobbyBattleTest, TheHostReportsAtFirstAboutOnceAMinuteAndAtTheStart) {
    TBattlePeer& ann = Enter("Ann", FromLobby("open"));
    TBattlePeer& bob = AddPeer("Bob", FromLobby("join"));
    bob.Dialogs.TypedPassword = "sesame";
    ASSERT_TRUE(bob.Connect());
    Time.Advance(60000);
    EXPECT_EQ(bob.Dialogs.Room.value().Setup.SessionName, "Lobby night");
    StartBattle();

    const std::string page = "http://site/lobby/updateSession.asp?SessionID=id%207&Action=";
    EXPECT_THAT(ann.Requests, ElementsAre(page + "UpdateSession&Joined=1&SkillLevel=1",
                                          page + "UpdateSession&Joined=2&SkillLevel=1",
                                          page + "CloseSession&Joined=0&SkillLevel=0"));
    EXPECT_THAT(bob.Requests, IsEmpty());
    EXPECT_EQ(bob.Local().LivesLeft(), 5);
}

TEST_F(LobbyBattleTest, AHostTellsNoOtherSite) {
    const std::string elsewhere = EncodeLobbyText({"", "http://elsewhere/lobby"});
    tests::TBattlePeerOptions options = FromLobby("open");
    options.Lobby->Password = elsewhere.c_str();
    TBattlePeer& ann = Enter("Ann", options);
    TBattlePeer& bob = AddPeer("Bob", FromLobby("join"));
    bob.Dialogs.TypedPassword = "sesame";
    ASSERT_TRUE(bob.Connect());
    Time.Advance(60000);
    StartBattle();
    EXPECT_THAT(ann.Requests, IsEmpty());
    EXPECT_EQ(ann.Local().LivesLeft(), 5);
}

TEST_F(LobbyBattleTest, WithoutTheBattlePasswordTheProgramEnds) {
    Enter("Ann", FromLobby("open"));
    TBattlePeer& bob = AddPeer("Bob", FromLobby("join"));
    EXPECT_FALSE(bob.Connect());
    EXPECT_TRUE(bob.Terminated);
}

}  // namespace
}  // namespace netbattle
