/*
 * Runs piped players over an in-memory network and a hand-driven clock, so batching, addressing,
 * repair and dropping are checked without real waiting. Three peers share that clock and network:
 * what Ann sends gathers in her batch, shows up in Network.Sent once it leaves, and ends in the
 * Received lists of Bob and Cid. Time passes only through Advance and Settle, so checks on
 * received messages follow one of them. The newcomer tests call the library's event sink directly,
 * and the last group feeds a bare TMessageFixer with sequence numbers.
 */
#include <numeric>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "netbattle/connection/user_interface.h"
#include "netbattle/messages/send_batch.h"
#include "netbattle/session/network_errors.h"
#include "tests/netbattle/support/bare_peer.h"
#include "tests/netbattle/support/fake_battle_dialogs.h"
#include "tests/netbattle/support/memory_network.h"
#include "tests/support/folders.h"
#include "tests/support/raised.h"

namespace netbattle {
namespace {

using platform::TBytes;
using testing::ElementsAre;
using testing::IsEmpty;
using tests::TBarePeer;
using tests::TSentMessage;

TBytes Packed(const TPipedFrame& frame) {
    TSendBatch batch;
    batch.Add(frame);
    return {batch.Bytes().begin(), batch.Bytes().end()};
}

class DeliveryTest : public testing::Test {
protected:
    // The peers are members and so already exist when this body runs; the wait lets their joining
    // finish before a test counts what is in Network.Sent.
    DeliveryTest() { Settle(); }

    // Long enough for the network to deliver, but far short of the two seconds after which an idle
    // batch goes. A test must get its batch sent by other means first.
    void Settle() { Time.Advance(100); }

    tests::TManualTime Time;
    tests::TMemoryNetwork Network{Time};
    TBarePeer Ann{Time, Network.Library()};
    TBarePeer Bob{Time, Network.Library()};
    TBarePeer Cid{Time, Network.Library()};
};

TEST_F(DeliveryTest, ABatchGoesAtItsSixthItemOrTwoSecondsAfterTheLastOne) {
    // Messages 0 to 5 fill the first batch, which goes at once; 6 to 10 are only five and have to
    // wait for the clock.
    for (uint8_t i = 0; i < 11; ++i) {
        Ann.Player->Send(kEveryPlayer, {i});
    }
    Time.Advance(1999);
    ASSERT_EQ(Network.Sent.size(), 1U);
    EXPECT_FALSE(Network.Sent[0].Guaranteed || Network.Sent[0].HighPriority);
    EXPECT_EQ(Bob.Received.size(), 6U);

    Time.Advance(1);
    EXPECT_EQ(Network.Sent.size(), 2U);
}

// As a running board's tick markers keep it.
TEST_F(DeliveryTest, ABatchThatKeepsFillingGoesATenthOfASecondAfterItsFirstItem) {
    Ann.Player->Send(kEveryPlayer, {1});
    Time.Advance(99);
    Ann.Player->Send(kEveryPlayer, {2});
    EXPECT_THAT(Network.Sent, IsEmpty());
    Time.Advance(1);
    // The tenth of a second counts only when another message is added: in the test above, five
    // messages lie for 1999 ms without going. This third send comes 100 ms after the first and
    // leaves together with both.
    Ann.Player->Send(kEveryPlayer, {3});
    ASSERT_EQ(Network.Sent.size(), 1U);
    Settle();
    EXPECT_EQ(Bob.Received.size(), 3U);
}

TEST_F(DeliveryTest, OnlyTheAddresseeGetsAMessageAndAfterThoseBeforeIt) {
    Ann.Player->Send(Bob.Id(), {1});
    Ann.Player->Send(kEveryPlayer, {2});
    // A guaranteed message does not wait in the batch, so the batch must leave ahead of it, or Cid
    // would get 3 before 2.
    Ann.Player->SendGuaranteed(Cid.Id(), {3});
    Settle();

    EXPECT_THAT(Bob.Received, ElementsAre(TBytes{1}, TBytes{2}));
    EXPECT_THAT(Cid.Received, ElementsAre(TBytes{2}, TBytes{3}));
    const TSentMessage& last = Network.Sent.back();
    // The length 11 counts the bytes after itself: kind 4, sequence -1 in four bytes, four zero
    // bytes, payload 3 and a closing zero, so 1 + 4 + 4 + 1 + 1.
    EXPECT_EQ(last.Bytes, (TBytes{11, 0, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 3, 0}));
    EXPECT_TRUE(last.To == Cid.Id() && last.Guaranteed && last.HighPriority);
    EXPECT_EQ(
        tests::Raised<platform::EError>([&] { Ann.Player->SendGuaranteed(kEveryPlayer, {}); }),
        "Guaranteed messages cannot be broadcasted");
}

TEST_F(DeliveryTest, AFailedSendKeepsEarlierMessagesAndLeavesNothingOfItsOwn) {
    Network.SendsToFail = 1;
    EXPECT_THROW(Ann.Player->SendGuaranteed(Cid.Id(), {99}), ESendError);
    for (uint8_t i = 0; i < 5; ++i) {
        Ann.Player->Send(kEveryPlayer, {i});
    }
    Network.SendsToFail = 1;
    // As the sixth item, 98 sets off the failing send. It must be taken out again while 0 to 4
    // stay, so that 5 becomes the sixth and follows 4 without a gap.
    EXPECT_THROW(Ann.Player->Send(kEveryPlayer, {98}), ESendError);
    Ann.Player->Send(kEveryPlayer, {5});
    Settle();

    EXPECT_THAT(Bob.Received,
                ElementsAre(TBytes{0}, TBytes{1}, TBytes{2}, TBytes{3}, TBytes{4}, TBytes{5}));
}

TEST_F(DeliveryTest, RecoversOverALinkThatLosesRepeatsAndReorders) {
    std::mt19937 random(11);
    Network.Link = [&](const TSentMessage&, TPlayerId) {
        // Of 100 messages about 8 are lost, 77 arrive once and 15 twice. Each copy draws its own
        // delay, so a later batch can overtake an earlier one; the fixed seed makes every run the
        // same.
        std::vector<int> copies(std::discrete_distribution{8, 77, 15}(random));
        std::ranges::generate(copies,
                              [&] { return std::uniform_int_distribution(5, 400)(random); });
        return copies;
    };
    std::vector<TBytes> sent;
    const auto streamOneTick = [&](int32_t tick) {
        for (const core::TEventId id : {core::evRotate, core::evStreamTick}) {
            if (id == core::evStreamTick || tick % 3 == 0) {
                sent.push_back(EncodeMessage({.Kind = TM_GameEvents, .Tick = tick, .Event = {id}}));
                Ann.Player->Send(kEveryPlayer, sent.back());
            }
        }
        Time.Advance(30);
    };

    // Gaps are noticed only from later frames, so the stream goes on while they are mended.
    constexpr size_t kChecked = 1000;
    for (int32_t tick = 0; std::min(Bob.Received.size(), Cid.Received.size()) < kChecked; ++tick) {
        ASSERT_LT(tick, 7000) << "no recovery";
        streamOneTick(tick);
    }
    for (const TBarePeer* peer : {&Bob, &Cid}) {
        EXPECT_TRUE(std::equal(peer->Received.begin(), peer->Received.end(), sent.begin()));
    }
}

TEST_F(DeliveryTest, ResendsOneFrameOnlyWhileTheHistoryHoldsIt) {
    // Sends one message more than the history holds, which pushes out sequence 0 and leaves 1 as
    // the oldest that can be sent again.
    for (size_t i = 0; i <= TNetPipedPlayer::kHistoryLength; ++i) {
        Ann.Player->Send(kEveryPlayer, {7});
    }
    Ann.Player->Flush();
    Settle();
    Network.Sent.clear();
    for (const int32_t sequence : {INT32_MIN, 0, 1, 10241, INT32_MAX}) {
        Bob.SendRaw(Packed({.Kind = pmResendRequest, .Sequence = sequence, .Addressee = Ann.Id()}));
    }
    Bob.SendRaw(Packed({.Kind = pmResendRequest, .Sequence = 2, .Addressee = Cid.Id()}));
    Settle();

    // Bob's own requests were recorded too. Only Ann's answers count, and she must not answer the
    // request for 2, which names Cid.
    std::erase_if(Network.Sent, [&](const TSentMessage& sent) { return sent.From != Ann.Id(); });
    ASSERT_EQ(Network.Sent.size(), 1U);
    EXPECT_EQ(Network.Sent[0].Bytes, Packed({.Kind = pmResent, .Sequence = 1, .Payload = {7}}));
    EXPECT_TRUE(Network.Sent[0].HighPriority);
}

TEST_F(DeliveryTest, ASenderOfABrokenBatchIsDroppedForGood) {
    // The length announces 50 bytes but three follow. The data change and the message after it
    // show that nothing later brings Cid back.
    Cid.SendRaw({50, 0, 1, 2, 3});
    Cid.Player->SetData(TBytes{1});
    Cid.Player->SendGuaranteed(Ann.Id(), {1});
    Bob.Player->SendGuaranteed(Ann.Id(), {2});
    Settle();

    EXPECT_THAT(Ann.Destroyed, ElementsAre(Cid.Id()));
    EXPECT_THAT(Ann.Game.RemotePlayers(), ElementsAre(Bob.Id()));
    EXPECT_THAT(Ann.Received, ElementsAre(TBytes{2}));
}

// The transport's reports, as a newcomer's game gets them.
class NewcomerTest : public DeliveryTest {
protected:
    TNetLib Spied() {
        TNetLib library = Network.Library();
        // The original function is copied into the capture before the member is replaced, so the
        // wrapper calls that one and not itself.
        library.GetNetManager = [this, inner = library.GetNetManager](
                                    transport::DUserInterface& user,
                                    transport::DEventAdvise& advise) {
            Advise = &advise;
            return inner(user, advise);
        };
        return library;
    }

    // Null until the library is asked for its manager, so a game or peer must be opened with
    // Spied() before this is used.
    transport::DEventAdvise* Advise = nullptr;
};

TEST_F(NewcomerTest, APlayerGoneBeforeItWasReportedIsNeverSeen) {
    const TBarePeer late(Time, Spied());
    // The early departure is remembered and cancels the one PlayerCreated that follows it; a data
    // change in between must not make the player appear.
    Advise->PlayerDestroyed(77);
    Advise->PlayerDataChanged(77);
    Advise->PlayerCreated(77);
    EXPECT_THAT(late.Game.RemotePlayers(), ElementsAre(Ann.Id(), Bob.Id(), Cid.Id()));

    // The id is forgotten, so it would count again.
    Advise->PlayerCreated(77);
    EXPECT_THAT(late.Created, ElementsAre(Ann.Id(), Bob.Id(), Cid.Id(), 77));
    EXPECT_THAT(late.Destroyed, IsEmpty());
}

TEST_F(NewcomerTest, WhatTheOthersSayBeforeItsPlayerIsReadyWaitsForIt) {
    TNetworkGame game(Spied(), {});
    tests::TFakeBattleDialogs dialogs;
    TConnectionTracker tracker;
    TUserInterface userInterface(dialogs, tracker, "Late", "");
    game.Open(transport::GameAppGuid, userInterface);
    const TBytes welcome = Packed({.Kind = pmGuaranteed, .Payload = {4, 2}});
    // No player exists yet to take this, so the game has to keep the message until the constructor
    // below hands it to OnReceive.
    Advise->DataReceived(Ann.Id(), 0, welcome.data(), static_cast<uint32_t>(welcome.size()));

    std::vector<TBytes> received;
    const auto keep = [&](TPlayerId, platform::TByteView message) {
        received.emplace_back(message.begin(), message.end());
    };
    TNetPipedPlayer player(game, Time, Time, {.OnReceive = keep});
    EXPECT_THAT(received, ElementsAre(TBytes{4, 2}));
}

TEST_F(DeliveryTest, CannotOpenWithoutTheLibrary) {
    const tests::TTemporaryFolder empty;
    EXPECT_EQ(
        tests::Raised<EBadNetworkLibrary>([&] { TBarePeer(Time, LoadWirloLibrary(empty.Path())); }),
        "Bad or missing network library");
}

class MessageFixerTest : public testing::Test {
protected:
    void Receive(std::initializer_list<int32_t> sequences) {
        for (const int32_t sequence : sequences) {
            Fixer.Receive({.Sequence = sequence});
        }
    }

    void ReceiveRange(int32_t first, int count) {
        for (int32_t sequence = first; sequence < first + count; ++sequence) {
            Receive({sequence});
        }
    }

    std::vector<int32_t> Delivered;
    std::vector<int32_t> Requested;
    // Read at the moment of the loss, so a test can still change it after Fixer is built.
    TFixerMode WhenLost = TFixerMode::Stopped;
    TMessageFixer Fixer{{
        .Deliver = [this](const TPipedFrame& frame) { Delivered.push_back(frame.Sequence); },
        .RequestResend = [this](int32_t sequence) { Requested.push_back(sequence); },
        .MessageLost = [this](size_t&) { return WhenLost; },
    }};
};

TEST_F(MessageFixerTest, AsksForAGapOnceAndAgainAfterThreeHundredFrames) {
    Receive({0, 2, 0});
    // Frame 2 reveals the gap at 1. Frames 3 to 302 are the three hundred that pass without a new
    // request, and 303 brings the second one.
    ReceiveRange(3, 300);
    EXPECT_THAT(Requested, ElementsAre(1));
    Receive({303});
    EXPECT_THAT(Requested, ElementsAre(1, 1));

    Receive({1, 1, 2});
    std::vector<int32_t> all(304);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(Delivered, all);
}

TEST_F(MessageFixerTest, GivesUpOnASenderWhenTooMuchIsPending) {
    // Sequence 0 never comes, so all of these stay pending and fill the limit exactly; the next
    // frame is one too many.
    ReceiveRange(1, TMessageFixer::kPendingLimit);
    EXPECT_FALSE(Fixer.Stopped());
    Receive({40000});
    EXPECT_TRUE(Fixer.Stopped());
    EXPECT_THAT(Delivered, IsEmpty());
}

TEST_F(MessageFixerTest, CanBeToldToForgetTheOrder) {
    WhenLost = TFixerMode::Unordered;
    // Both wait for 0. The loss releases them in sequence order, 3 then 5, and from then on frames
    // pass through as they arrive.
    Receive({5, 3});
    Fixer.MessageLost();
    Receive({9, 1});
    EXPECT_THAT(Delivered, ElementsAre(3, 5, 9, 1));
}

}  // namespace
}  // namespace netbattle
