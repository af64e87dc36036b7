/*
 * Plays whole battles between simulated peers on an in-memory network and checks what each of them
 * ends up seeing: standings, money, messages, and the mirrors it keeps of the others' boards. A
 * test acts on one peer, lets the manual clock run so that batches go out and are acted upon, and
 * then looks at the others. ElevenPeersTest fills the session and compares boards after every
 * tick; BattleTest has three peers with odd clocks; MisdeedTest adds a stranger whose messages
 * break the rules.
 */
#include <algorithm>
#include <set>

#include "core/weapons/weapon_config.h"
#include "netbattle/messages/send_batch.h"
#include "netbattle/streaming/gravok_receiver.h"
#include "tests/netbattle/battle_fixture.h"
#include "tests/support/core/scripted_player.h"

namespace netbattle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using tests::TBarePeer;
using tests::TBattlePeer;

// The latest report, as "name/final state" from the first place down.
std::vector<std::string> Standings(const TBattlePeer& peer) {
    std::vector<std::string> rows;
    for (const core::TFinalInfo& row :
         peer.Shell.Reports.at(peer.Shell.Reports.size() - 1).Rows()) {
        rows.push_back(row.Name + "/" + std::string(core::FinalStateText(row.FinalState)));
    }
    return rows;
}

void BuyEverything(TBattlePeer& peer) {
    auto everything = core::CreateAllWeaponsConfig();
    // Carries the player's own settings, money included, into the new configuration before it
    // replaces the old one.
    everything->General = peer.Settings();
    peer.Core.CurrentConfig().Replace(std::move(everything));
}

class ElevenPeersTest : public TBattleFixture {
protected:
    ElevenPeersTest() {
        for (int i = 0; i < transport::kMaxPlayers; ++i) {
            const bool small = i % 3 == 0;
            // Screens repeat every 3 peers, styles every 4 and strategies every 5, so the
            // combinations vary. The largest clock offset is 10 * 190,000,000 = 1,900,000,000,
            // which still fits into 32 bits.
            TBattlePeer& peer =
                AddPeer("Player " + std::to_string(i),
                        {.Core = {.Style = core::kStyleIds[i % 4],
                                  .Screen = {small ? 640 : 1024, small ? 480 : 768}},
                         .ClockOffset = i * 190'000'000});
            BuyEverything(peer);
            peer.Settings().TargetingStrategy = static_cast<core::TTargetingStrategy>(i % 5);
            peer.Dialogs.Rounds = 2;
            peer.Connect();
            Time.Advance(700);
        }
        Settle();
    }

    // Raises at the first mirror that shows what its board never did in that tick.
    void CompareMirrors() {
        for (TBattlePeer& watcher : Peers) {
            // The local player comes first and has no mirror, so the remote ones start at 2.
            for (int index = 2; index <= watcher.Game().PlayerCount(); ++index) {
                core::TGravokRemotePlayer& mirror = *watcher.Game().GetPlayer(index).AsRemote();
                const TGravokReceiver& receiver = TGravokReceiver::Of(mirror);
                // Mirrors still at tick 0 are passed over, and the final boards of the dead are
                // left to CompareTheDead.
                if (receiver.TickNumber() == 0 || mirror.IsOut()) {
                    continue;
                }
                TBattlePeer& owner = *std::ranges::find(Peers, receiver.Peer(), &TBattlePeer::Id);
                // A mirror lags behind its owner, so it is held against the owner's history for
                // the tick that the mirror has reached, not against the present board. One match
                // among the boards recorded for that tick is enough.
                if (std::ranges::count(owner.History.at(receiver.TickNumber()),
                                       tests::BottomRows(mirror.Frame().Arena())) == 0) {
                    throw platform::EError(watcher.Name() + " has lost track of " + owner.Name());
                }
                ++Comparisons;
            }
        }
    }

    // Once a peer has died, each mirror of it must show its board as it ended, lives and all.
    void CompareTheDead() {
        for (TBattlePeer& watcher : Peers) {
            for (int index = 2; index <= watcher.Game().PlayerCount(); ++index) {
                core::TGravokRemotePlayer& mirror = *watcher.Game().GetPlayer(index).AsRemote();
                const TPlayerId peer = TGravokReceiver::Of(mirror).Peer();
                // The order of the two tests matters: an insert for a mirror that is not dead yet
                // would mark the pair as done, and its final board would never be compared. For a
                // dead one the insert succeeds only once.
                if (mirror.RemoteState() != core::rsDead ||
                    !ComparedDead.insert({watcher.Id, peer}).second) {
                    continue;
                }
                const core::TGravokPlayer& owner =
                    *std::ranges::find(Peers, peer, &TBattlePeer::Id)->Game().LocalPlayer();
                EXPECT_EQ(tests::BottomRows(mirror.Frame().Arena()),
                          tests::BottomRows(owner.Frame().Arena()))
                    << watcher.Name() << "'s mirror of peer " << peer;
                EXPECT_EQ(mirror.LivesLeft(), owner.LivesLeft())
                    << watcher.Name() << "'s mirror of peer " << peer;
            }
        }
    }

    std::set<core::TWeaponId> WeaponsReceived() const {
        std::set<core::TWeaponId> weapons;
        for (const tests::TSentMessage& sent : Network.Sent) {
            for (const TPipedFrame& frame : UnpackBatch(sent.Bytes)) {
                // An empty result raises here, so each frame that was sent has to be of a kind the
                // decoder reads.
                const TNetMessage message = DecodeMessage(frame.Payload).value();
                // Counts the attacks that boards stream to their mirrors; those sent to a target
                // as TM_Attack are not looked at.
                if (message.Kind == TM_GameEvents && message.Event.Id == core::evAttack) {
                    weapons.insert(message.Event.Attack().WeaponId);
                }
            }
        }
        return weapons;
    }

    int Comparisons = 0;
    std::set<std::pair<TPlayerId, TPlayerId>> ComparedDead;  // watcher, peer
};

TEST_F(ElevenPeersTest, PlayToTheEndWithTrueMirrorsAndOneReport) {
    StartBattle();
    std::vector<tests::TScriptedPlayer> players;
    for (TBattlePeer& peer : Peers) {
        // Player i plays on the arena of peer i, so both lists must keep the same order.
        players.emplace_back(peer.Local().Frame().Arena());
    }

    // They tire one after the other, and from then on only drop their pieces.
    for (size_t tick = 0; !AllConnected([](TBattlePeer&) { return false; }); ++tick) {
        ASSERT_LT(tick, 10000U) << "no end";
        for (size_t i = 0; i < Peers.size(); ++i) {
            if (Peers[i].Game().State() == core::gsPlaying && !Peers[i].Game().Observing()) {
                // Player 0 gives up at tick 600 and player 10 at tick 1600, so that the boards
                // fill up at different times. NextCommand may have nothing to send.
                const auto command = tick < 600 + 100 * i ? players[i].NextCommand() : core::evDrop;
                if (command) {
                    Peers[i].Local().Send({*command});
                }
            }
        }
        Time.Advance(core::TWarFrame::kTickInterval);
        CompareMirrors();
        CompareTheDead();
    }

    EXPECT_GT(Comparisons, 50000);
    // Eleven watchers with ten mirrors each make at most 110 pairs; more than 50 shows that the
    // comparison really took place.
    EXPECT_GT(ComparedDead.size(), 50U);
    EXPECT_GE(WeaponsReceived().size(), 6U);
    const std::vector<std::string> standings = Standings(Peers.front());
    EXPECT_THAT(standings, testing::AllOf(testing::SizeIs(11), Each(testing::EndsWith("/Normal"))));
    for (TBattlePeer& peer : Peers) {
        EXPECT_EQ(Standings(peer), standings) << peer.Name();
        ExpectEndedWith(peer, {});
    }
}

class BattleTest : public TBattleFixture {
protected:
    core::TRemoteState Seen(TBattlePeer& by, const std::string& name) {
        return by.MirrorOf(name).RemoteState();
    }

    // Ann's tick count passes 0, and Bob's wraps around, early in the battle.
    static constexpr int32_t kAnnsZero = 20000;

    // Members are initialised in this order, so Ann connects first and is the host. When the
    // manual clock shows 20000, her tick count is 0 and Bob's is INT32_MAX, one step before it
    // wraps.
    TBattlePeer& Ann = Enter("Ann", {.ClockOffset = -kAnnsZero});
    TBattlePeer& Bob = Enter("Bob", {.ClockOffset = INT32_MAX - kAnnsZero});
    TBattlePeer& Cid = Enter("Cid");
};

TEST_F(BattleTest, TheHostDiesWatchesAndLeavesAndThenASecondBattleIsPlayed) {
    StartBattle();
    // Moves the clock to exactly 20000, so that Ann dies when her own tick count is 0. The battle
    // must have started before that, or the step would be negative.
    Time.Advance(kAnnsZero - Time.TickCount());
    Ann.Die();
    Time.Advance(100);
    EXPECT_TRUE(Ann.Game().Observing() && Ann.Shell.TipShown);
    EXPECT_EQ(Seen(Bob, "Ann"), core::rsDead);

    Ann.PressEscape();
    Settle();
    EXPECT_THAT(Standings(Ann), ElementsAre(testing::EndsWith("/Still Playing"),
                                            testing::EndsWith("/Still Playing"), "Ann/Normal"));
    // Taken before Bob dies, because the end of the battle changes Cid's money. The 150 comes on
    // top of what Cid has earned in play.
    const int32_t prize = Cid.Settings().Player.Money + Cid.Local().Scorer().Earnings() + 150;
    Bob.Die();
    Settle();
    for (TBattlePeer* peer : {&Bob, &Cid}) {
        EXPECT_THAT(Standings(*peer), ElementsAre("Cid/Normal", "Bob/Normal", "Ann/Normal"));
        EXPECT_EQ(peer->Shell.Reports[0].ExtraMoney(2), 50);
        ExpectEndedWith(*peer, {});
    }
    EXPECT_EQ(Cid.Settings().Player.Money, prize);
    EXPECT_EQ(Cid.Shell.ProfileSaves, 1);

    // Cid stays idle, and StartBattle passes over idle peers. Ann connects first again and is also
    // the front of Peers, where PressStart looks for the host.
    ASSERT_TRUE(Ann.Connect() && Bob.Connect());
    Settle();
    StartBattle();
    Bob.PressEscape();
    Time.Advance(100);
    EXPECT_THAT(Standings(Ann), ElementsAre("Ann/Normal", "Bob/Abandoned"));
}

TEST_F(BattleTest, AnAttackMeetsItsTargetsDefenseAndNobodyElse) {
    BuyEverything(Bob);
    const auto charges = [this] {
        return Bob.Core.CurrentConfig()->FindDefense(core::wiGarbage)->Charges();
    };
    const int before = charges();
    StartBattle();
    // The first attack costs Bob one charge. The second goes to Cid, so the same expected number
    // now shows that Bob's defense stayed out of it.
    for (const char* target : {"Bob", "Cid"}) {
        Ann.MirrorOf(target).Send(
            {core::evAttack, Ann.Core.CurrentConfig()->FindWeapon(core::wiGarbage)->Use()});
        Settle();
        EXPECT_EQ(charges(), before - 1);
    }
}

TEST_F(BattleTest, PeersKilledInPlayHaveLeftAndTheRestPlayOn) {
    StartBattle();
    // Ann is the host, so the battle must also survive the loss of its host.
    Network.Kill(Ann.Id);
    Settle();
    EXPECT_EQ(Seen(Cid, "Ann"), core::rsLeft);
    // With Ann gone, Bob is the only opponent left to aim at.
    EXPECT_EQ(Cid.Local().Target(), &Cid.MirrorOf("Bob"));

    Network.Kill(Bob.Id);
    Settle();
    EXPECT_THAT(Standings(Cid), ElementsAre("Cid/Normal", testing::EndsWith("/Orphan"),
                                            testing::EndsWith("/Orphan")));
    ExpectEndedWith(Cid, {});
}

TEST_F(BattleTest, ALostConnectionPaysWhatWasWonSoFar) {
    StartBattle();
    // The scores decide the message: with 0 Ann has won nothing and gets the plain text, while
    // Bob's 6000 bring him 95 in money and the text that says he keeps it.
    Ann.Local().Scorer().Send({core::evSetScore, 0});
    Bob.Local().Scorer().Send({core::evSetScore, 6000});
    const int32_t money = Bob.Settings().Player.Money;
    Network.CutOff(Ann.Id);
    Network.CutOff(Bob.Id);
    Settle();

    ExpectEndedWith(Ann, {kConnectionLostText});
    ExpectEndedWith(Bob, {"You lost your conection to the other players, but you will not lose the "
                          "money you have won so far. Please try again later."});
    EXPECT_EQ(Bob.Settings().Player.Money, money + 95);
}

TEST_F(BattleTest, AConnectionLostAroundTheReportSaysNothing) {
    StartBattle();
    // The connection breaks while Ann's report is open, so the loss is handled by the messages
    // that run inside the dialog.
    Ann.Shell.WhileInDialog = [this] {
        Network.CutOff(Ann.Id);
        Settle();
    };
    Ann.PressEscape();
    Time.ProcessMessages();
    // For Bob the clock is not advanced between Escape and the break, so the loss meets a battle
    // that he is just leaving.
    Bob.PressEscape();
    Network.CutOff(Bob.Id);
    Settle();
    ExpectEndedWith(Ann, {});
    ExpectEndedWith(Bob, {});
}

// One rule that Eve breaks, and the state in which the others show her afterwards. Unless a case
// says otherwise, they show her as having left.
struct TMisdeed {
    const char* Name;
    std::function<void(TBarePeer&)> Commit;
    core::TRemoteState Outcome = core::rsLeft;
};

// GoogleTest finds this through the type's namespace, and PrintToStringParamName makes the test's
// name from it, so each Name must be unique and hold only letters, digits or underscores.
void PrintTo(const TMisdeed& misdeed, std::ostream* out) {
    *out << misdeed.Name;
}

std::function<void(TBarePeer&)> Says(std::vector<TNetMessage> messages, int times = 1) {
    // The messages move into the closure, which outlives this call. With times above 1 the whole
    // list is repeated in order, not each message by itself.
    return [messages = std::move(messages), times](TBarePeer& eve) {
        for (int i = 0; i < times; ++i) {
            for (const TNetMessage& message : messages) {
                eve.Say(kEveryPlayer, message);
            }
        }
    };
}

// The weapon comes as a plain number, so that a test can send one that the game does not know,
// such as 99.
TNetMessage Attack(TNetKind kind, int weapon, int32_t strength) {
    return {
        .Kind = kind,
        .Event = {core::evAttack, core::TAttack{.WeaponId = static_cast<core::TWeaponId>(weapon),
                                                .OneShot = true,
                                                .Strength = strength}}};
}

TNetMessage Marker(int32_t tick) {
    return {.Kind = TM_GameEvents, .Tick = tick, .Event = {core::evStreamTick}};
}

class MisdeedTest : public BattleTest, public testing::WithParamInterface<TMisdeed> {};

TEST_P(MisdeedTest, ConcernsNobodyButItsSender) {
    TBarePeer& eve = EnterStranger();
    StartBattle();
    GetParam().Commit(eve);
    Settle();

    for (TBattlePeer& peer : Peers) {
        EXPECT_EQ(peer.State(), nsPlaying);
        EXPECT_EQ(Seen(peer, "Eve"), GetParam().Outcome);
        EXPECT_THAT(peer.Messages.Shown, IsEmpty());
    }
    // The others must not lose each other over Eve either.
    EXPECT_EQ(Seen(Ann, "Bob"), core::rsPlaying);
}

// Gaps or floods of ticks, forged attacks and unreadable data make the others drop Eve. Her first
// ending stands: dead stays dead after a later quit, and quit stays quit after a later death.
// Organizer messages from her change nothing. Thirty attacks of strength INT32_MAX would overflow
// a 32-bit sum, yet they leave her playing.
INSTANTIATE_TEST_SUITE_P(
    Peer, MisdeedTest,
    testing::Values(
        TMisdeed{"SkippedTick", Says({Marker(0), Marker(2)})},
        TMisdeed{"WheelOverflow", Says({Marker(0)}, 8200)},
        TMisdeed{"ForgedAttack", Says({Attack(TM_Attack, core::wiGarbage, 5000)})},
        TMisdeed{"ForgedStreamedAttack", Says({Attack(TM_GameEvents, core::wiExplode, 1)})},
        TMisdeed{"ShortMessage",
                 [](TBarePeer& eve) {
                     // Sent through Player directly, since Say takes a whole message and could not
                     // send a short one.
                     eve.Player->Send(kEveryPlayer, {0x24, 7, 0, 0});
                 }},
        TMisdeed{"BrokenData",
                 [](TBarePeer& eve) { eve.Player->SetData(platform::TBytes(36, 99)); }},
        TMisdeed{"TargetingAfterDeath",
                 Says({{.Kind = TM_PlayerDied, .Tick = 5}, {TM_TargetOn}, {TM_PlayerQuit}}),
                 core::rsDead},
        TMisdeed{"DeathAfterQuitting", Says({{TM_PlayerQuit}, {TM_PlayerDied}}), core::rsQuit},
        TMisdeed{"OrganizerMessages",
                 Says({{TM_HostLost}, {TM_NetEnterSync}, {TM_StartNetGame}, {TM_Chat}}),
                 core::rsPlaying},
        TMisdeed{"StormOfUnknownWeapons", Says({Attack(TM_Attack, 99, INT32_MAX)}, 30),
                 core::rsPlaying},
        TMisdeed{"StreamOfUnknownWeapons", Says({Attack(TM_GameEvents, 99, INT32_MAX)}, 30),
                 core::rsPlaying}),
    testing::PrintToStringParamName());

// Eve fires a weapon of a newer game at all, and her own board shows one too.
TEST_F(BattleTest, AnUnknownWeaponCountsAsKnownOnesOfItsWorthOnBoardsAndMirrorsAlike) {
    TBarePeer& eve = EnterStranger();
    StartBattle();
    // The first attack lands on each peer's own board, the second on the mirrors of Eve's board. A
    // strength of 45 must queue 2 weapons in either place, or mirrors and boards would drift
    // apart.
    Says({Attack(TM_Attack, 99, 45), Attack(TM_GameEvents, 99, 45)})(eve);
    Settle();
    const auto waiting = [](core::TGravokPlayer& player) {
        // The queue holds one entry besides the waiting weapons, so a count of 3 means that 2
        // wait.
        return player.Frame().Manager().Pool().QueueCount() - 1;
    };
    for (TBattlePeer& peer : Peers) {
        EXPECT_EQ(waiting(peer.Local()), 2U) << peer.Name();
        EXPECT_EQ(waiting(peer.MirrorOf("Eve")), 2U) << peer.Name();
        EXPECT_EQ(Seen(peer, "Eve"), core::rsPlaying);
    }
}

// The batch of a quiet board holds two seconds of ticks, which its mirrors must not lag behind.
TEST_F(BattleTest, AMirrorCatchesUpWithTicksThatCameLateAndAllAtOnce) {
    TBarePeer& eve = EnterStranger();
    StartBattle();
    std::vector<TNetMessage> late;
    late.reserve(200);
    // All 200 markers leave at the same moment of the manual clock. After Settle each mirror must
    // stand at the last one, 199, and not still be working through them.
    for (int32_t tick = 0; tick < 200; ++tick) {
        late.push_back(Marker(tick));
    }
    Says(late)(eve);
    Settle();
    for (TBattlePeer* peer : {&Ann, &Bob, &Cid}) {
        EXPECT_EQ(TGravokReceiver::Of(peer->MirrorOf("Eve")).TickNumber(), 199) << peer->Name();
    }
}

TEST_F(BattleTest, AMirrorShowsThePeersLastTicksBeforeItsDeath) {
    TBarePeer& eve = EnterStranger();
    StartBattle();
    std::vector<TNetMessage> last;
    last.reserve(201);
    for (int32_t tick = 0; tick < 200; ++tick) {
        last.push_back(Marker(tick));
    }
    // The death follows right behind the markers. A mirror that obeyed it at once would stop short
    // of tick 199, so the test asks for both the last tick and the death.
    last.push_back({.Kind = TM_PlayerDied, .Tick = 5});
    Says(last)(eve);
    Settle();
    EXPECT_EQ(TGravokReceiver::Of(Ann.MirrorOf("Eve")).TickNumber(), 199);
    EXPECT_EQ(Seen(Ann, "Eve"), core::rsDead);
}

TEST_F(BattleTest, ASenderThatCannotBeKeptInOrderEndsTheBattleAsALostConnection) {
    TBarePeer& eve = EnterStranger();
    StartBattle();
    // Without winnings Ann gets the plain message, not the one about money that she keeps.
    Ann.Local().Scorer().Send({core::evSetScore, 0});
    // These bytes go out as they are, with no message encoded around them. Unlike the misdeeds
    // above, this costs the receiver the whole battle.
    eve.SendRaw({10, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Settle();
    ExpectEndedWith(Ann, {kConnectionLostText});
}

}  // namespace
}  // namespace netbattle
