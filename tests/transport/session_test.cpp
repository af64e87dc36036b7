#include "transport/session/session.h"

#include <map>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/manual_time.h"

namespace transport {
namespace {

using enum TEventKind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr TAddress kHostAddress{0x0A000001, 1000};

struct TRecordingLinks final : DLinks {
    TLinkId Dial(TAddress address) override {
        Dialled.push_back(address);
        return NewLink();
    }
    void Send(TLinkId link, platform::TByteView message) override {
        Sent[link].push_back(DecodeMessage(message).value());
    }
    void SendLossy(TLinkId link, platform::TByteView) override { ++KeepAlives[link]; }
    void Drop(TLinkId link, TLinkEnd) override { Dropped[link] = true; }
    void Answer(TAddress to, size_t, platform::TByteView datagram) override {
        SendDatagram(to, datagram);
    }
    void Admit(TLinkId) override {}
    void SendDatagram(TAddress, platform::TByteView datagram) override {
        Datagrams.emplace_back(platform::AsText(datagram));
    }

    TLinkId NewLink() { return TLinkId{++Count}; }

    template <typename TKind>
    std::vector<TKind> SentOn(TLinkId link) {
        std::vector<TKind> messages;
        for (const TMessage& message : Sent[link]) {
            if (const auto* wanted = std::get_if<TKind>(&message)) {
                messages.push_back(*wanted);
            }
        }
        return messages;
    }

    uint64_t Count = 0;
    std::vector<TAddress> Dialled;
    std::map<TLinkId, std::vector<TMessage>> Sent;
    std::map<TLinkId, int> KeepAlives;
    std::map<TLinkId, bool> Dropped;
    std::vector<std::string> Datagrams;
};

// One session, with the test playing everybody else. Member n is on link n - 1 of a host, and on
// link n of a guest.
class SessionTest : public testing::Test {
protected:
    void Hear(TLinkId link, const TMessage& message) {
        Session.Received(link, EncodeMessage(message));
    }

    TLinkId Call(const TMessage& first) {
        const TLinkId link = Links.NewLink();
        Session.Connected(link, {kLoopback, 2000});
        Hear(link, first);
        return link;
    }

    TLinkId AskToJoin() { return Call(TJoinMessage{GameAppGuid, LobbySessionGuid, Key.Password}); }

    void HostWithGuests(int count, int maxPlayers = kMaxPlayers) {
        Session.Create({Key, LobbySessionGuid, "Battle", maxPlayers});
        Session.Publish(TPlayerCreatedMessage{});
        for (int guest = 0; guest < count; ++guest) {
            Hear(AskToJoin(), TPlayerCreatedMessage{});
        }
        TakeEvents();
    }

    void BeWelcomedAs(TPlayerId id) {
        Session.Join(Key, LobbySessionGuid, kHostAddress);
        TWelcomeMessage welcome{.Ticket = {id, 77}, .HostId = 1, .MaxPlayers = kMaxPlayers};
        for (TPlayerId other = 2; other < id; ++other) {
            welcome.Others.push_back({other, {kLoopback, static_cast<uint16_t>(1000 + other)}});
        }
        Hear(kHost, welcome);
    }

    void GreetedBy(TPlayerId id) {
        Hear(TLinkId{id}, TPlayerCreatedMessage{});
        Hear(TLinkId{id}, TGreetedMessage{});
    }

    void JoinAs(TPlayerId id) {
        BeWelcomedAs(id);
        for (TPlayerId other = 1; other < id; ++other) {
            GreetedBy(other);
        }
        ASSERT_TRUE(Session.Publish(TPlayerCreatedMessage{}));
    }

    void Pass(int milliseconds, const std::vector<TLinkId>& alive = {}) {
        for (int passed = 0; passed < milliseconds; passed += 100) {
            Time.Advance(100);
            for (const TLinkId link : alive) {
                Hear(link, TKeepAliveMessage{});
            }
            Session.Tick();
        }
    }

    std::vector<std::pair<TEventKind, TPlayerId>> TakeEvents() {
        std::vector<std::pair<TEventKind, TPlayerId>> events;
        while (const auto event = Session.Events().Pop()) {
            events.emplace_back(event->Kind, event->Player);
        }
        return events;
    }

    static constexpr TLinkId kHost{1};
    const TSessionKey Key{kThisComputerProvider, GameAppGuid, std::string("se\0cret", 7)};
    tests::TManualTime Time{INT32_MAX - 3000};
    TRecordingLinks Links;
    TSession Session{Links, Time};
};

TEST_F(SessionTest, HostChecksWhoAsksToJoin) {
    HostWithGuests(0, 2);
    for (const TJoinMessage& join : {TJoinMessage{GameAppGuid, LobbySessionGuid, "se"},
                                     TJoinMessage{GameAppGuid, TGuid{}, Key.Password},
                                     TJoinMessage{TGuid{}, LobbySessionGuid, Key.Password}}) {
        const TLinkId link = Call(join);
        EXPECT_TRUE(Links.Dropped[link]);
        EXPECT_THAT(Links.Sent[link], IsEmpty());
    }
    EXPECT_EQ(Links.SentOn<TWelcomeMessage>(AskToJoin()).size(), 1U);
    EXPECT_TRUE(Links.Dropped[AskToJoin()]) << "the session is full";
}

TEST_F(SessionTest, IsOfferedOnlyToItsOwnKindAndWhileThereIsRoom) {
    HostWithGuests(0, 2);
    const auto ask = [&](const TSessionKey& key) {
        Session.DatagramReceived(kHostAddress, EncodeDatagram(QueryFor(key)));
        return std::exchange(Links.Datagrams, {});
    };
    EXPECT_THAT(ask(Key), ElementsAre(testing::AllOf(testing::HasSubstr("Battle"),
                                                     testing::Not(testing::HasSubstr("cret")))));
    EXPECT_THAT(ask({Key.Provider, Key.Application, "other"}), IsEmpty());
    EXPECT_THAT(ask({Key.Provider, TGuid{}, Key.Password}), IsEmpty());
    EXPECT_THAT(ask({kLocalNetworkProvider, Key.Application, Key.Password}), IsEmpty());
    AskToJoin();
    EXPECT_THAT(ask(Key), IsEmpty());
}

TEST_F(SessionTest, JoinerDialsEveryMemberAndWaitsForThoseWhoStay) {
    BeWelcomedAs(4);
    ASSERT_EQ(Links.Dialled.size(), 3U);
    EXPECT_EQ(Links.Dialled[1].Ip, kHostAddress.Ip) << "the host's loopback is not ours";

    GreetedBy(2);
    GreetedBy(1);
    EXPECT_EQ(Session.State(), TSessionState::Joining);
    Hear(kHost, TDepartedMessage{.Id = 3});
    EXPECT_EQ(Session.State(), TSessionState::Open);
    EXPECT_THAT(Session.Players().Ids(), ElementsAre(1, 2));
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(SessionTest, GivesUpOnASilentHost) {
    Session.Join(Key, LobbySessionGuid, kHostAddress);
    Pass(kAnswerLimit);
    EXPECT_EQ(Session.State(), TSessionState::Ended);
}

TEST_F(SessionTest, GivesUpOnAMemberThatNeverGreets) {
    BeWelcomedAs(3);
    GreetedBy(1);
    Pass(kJoinLimit, {kHost, TLinkId{2}});
    EXPECT_EQ(Session.State(), TSessionState::Ended);
    EXPECT_TRUE(Links.Dropped[kHost]);
}

TEST_F(SessionTest, AcceptsANewcomerOnlyOnTheHostsWord) {
    JoinAs(3);
    const TLinkId impostor = Call(THelloMessage{{4, 1}});
    const TLinkId newcomer = Call(THelloMessage{{4, 99}});
    EXPECT_TRUE(Links.Dropped[AskToJoin()]) << "only the host admits";

    Hear(TLinkId{2}, TAdmitMessage{{4, 1}});
    Hear(TLinkId{2}, TDepartedMessage{.Id = 1, .Expelled = true});
    Hear(impostor, TPlayerCreatedMessage{});
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Hear(kHost, TAdmitMessage{{4, 99}});
    EXPECT_EQ(Links.SentOn<TGreetedMessage>(newcomer).size(), 1U);
    Hear(newcomer, TPlayerCreatedMessage{});
    EXPECT_THAT(TakeEvents(), ElementsAre(Pair(PlayerCreated, 4)));

    const TLinkId copycat = Call(THelloMessage{{4, 99}});
    Pass(kAnswerLimit);
    for (const TLinkId link : {impostor, copycat}) {
        EXPECT_TRUE(Links.Dropped[link]);
        EXPECT_THAT(Links.Sent[link], IsEmpty());
    }
}

TEST_F(SessionTest, HostsNoticeDoesNotCutOffALeaversLastMessages) {
    JoinAs(3);
    Hear(kHost, TDepartedMessage{.Id = 2, .Expelled = false});
    Hear(TLinkId{2}, TGameMessage{{1}});
    Session.Closed(TLinkId{2}, TLinkEnd::Left);
    EXPECT_THAT(TakeEvents(), ElementsAre(Pair(DataReceived, 2), Pair(PlayerDestroyed, 2)));
    EXPECT_TRUE(Session.Publish(TGameMessage{{1}}, 2)) << "the game may not have been told yet";
    EXPECT_FALSE(Session.Publish(TGameMessage{{1}}, 9));
}

TEST_F(SessionTest, NothingIsDeliveredToADestroyedPlayer) {
    JoinAs(2);
    Hear(kHost, TGameMessage{});
    Hear(kHost, TPlayerDataMessage{});
    Session.Publish(TPlayerDestroyedMessage{});
    Hear(kHost, TGameMessage{});
    EXPECT_THAT(TakeEvents(), ElementsAre(Pair(PlayerDataChanged, 1)));
}

TEST_F(SessionTest, BadMessagesDoNotHoldUpTheNext) {
    JoinAs(2);
    platform::TBytes overlong = EncodeMessage(TGameMessage{platform::TBytes(kMaxMessageSize)});
    overlong[1] = 1;  // the count is now 257
    overlong.push_back(0);
    for (const platform::TBytes& bytes :
         {overlong, platform::TBytes{}, {200}, {11, 5, 0, 1}, {8, 0}, {7}}) {
        Session.Received(kHost, bytes);
    }
    Hear(kHost, TGameMessage{platform::TBytes(kMaxMessageSize)});
    const TSessionEvent event = Session.Events().Pop().value();
    EXPECT_EQ(event.Data.size(), kMaxMessageSize);
    EXPECT_EQ(event.Addressee, Session.OwnId());
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(SessionTest, NoNonsenseFromOneMemberHarmsAnother) {
    HostWithGuests(2);
    const std::vector<TMessage> kinds{TJoinMessage{},  TWelcomeMessage{.Others = {{}}},
                                      TAdmitMessage{}, TDepartedMessage{3, true},
                                      THelloMessage{}, TPlayerNameMessage{"a", "b"}};
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        platform::TBytes bytes = EncodeMessage(kinds[round % kinds.size()]);
        bytes[random() % bytes.size()] = random() % 16;
        Session.Received(TLinkId{1}, bytes);
    }
    TakeEvents();
    Hear(TLinkId{2}, TGameMessage{});
    EXPECT_THAT(TakeEvents(), ElementsAre(Pair(DataReceived, 3)));
}

TEST_F(SessionTest, FlooderIsExpelledAndTheOthersPlayOn) {
    HostWithGuests(2);
    for (size_t count = 0; count < 2 * kMaxEventsPerMember; ++count) {
        Hear(TLinkId{1}, TGameMessage{});
    }
    Hear(TLinkId{2}, TGameMessage{});

    EXPECT_TRUE(Links.Dropped[TLinkId{1}]);
    EXPECT_TRUE(Links.SentOn<TDepartedMessage>(TLinkId{2}).at(0).Expelled);
    auto events = TakeEvents();
    events.erase(events.begin(), events.begin() + kMaxEventsPerMember);
    EXPECT_THAT(events, ElementsAre(Pair(PlayerDestroyed, 2), Pair(DataReceived, 3)));
}

TEST_F(SessionTest, SeniorMemberSucceedsTheHostAndAdmits) {
    JoinAs(3);
    Pass(kSilenceLimit - 100, {TLinkId{2}});
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_GE(Links.KeepAlives[kHost], (kSilenceLimit - 100) / (2 * kKeepAliveInterval));
    Pass(100, {TLinkId{2}});
    EXPECT_THAT(TakeEvents(), ElementsAre(Pair(PlayerDestroyed, 1)));

    Pass(kSilenceLimit);
    EXPECT_THAT(TakeEvents(), ElementsAre(Pair(PlayerDestroyed, 2), Pair(BecameHost, 0)));
    EXPECT_GT(Links.SentOn<TWelcomeMessage>(AskToJoin()).at(0).Ticket.Id, 3U);
}

TEST_F(SessionTest, KeepsAMemberWhoseKeepAlivesAreAFifthLost) {
    JoinAs(2);
    std::mt19937 random(18);
    std::bernoulli_distribution lost(0.2);
    for (int passed = 0; passed < 10 * 60 * 1000; passed += kKeepAliveInterval) {
        Time.Advance(kKeepAliveInterval);
        if (!lost(random)) {
            Hear(kHost, TKeepAliveMessage{});
        }
        Session.Tick();
    }
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

// A message says as much as a keep-alive, and a datagram that ENet holds back behind a lost one
// shows that the member is there as well as a message would.
TEST_F(SessionTest, KeepAliveGoesOnlyWhereNothingElseWentAndAnyDatagramKeepsAMember) {
    JoinAs(3);
    const TLinkId quiet{2};
    for (int passed = 0; passed < 3 * kSilenceLimit; passed += kKeepAliveInterval / 2) {
        Time.Advance(kKeepAliveInterval / 2);
        ASSERT_TRUE(Session.Publish(TGameMessage{}, 1));
        Session.Heard(kHost);
        Session.Heard(quiet);
        Session.Tick();
    }
    EXPECT_EQ(Links.KeepAlives[kHost], 0);
    EXPECT_EQ(Links.KeepAlives[quiet], 3 * kSilenceLimit / kKeepAliveInterval);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(SessionTest, IsDueAgainForTheNextKeepAliveOrSilence) {
    JoinAs(2);
    Session.Tick();
    EXPECT_EQ(Session.UntilDue(1000), kKeepAliveInterval);
    EXPECT_EQ(Session.UntilDue(30), 30);
    Time.Advance(kKeepAliveInterval - 10);
    EXPECT_EQ(Session.UntilDue(1000), 10);
    Time.Advance(kSilenceLimit);
    EXPECT_EQ(Session.UntilDue(1000), 0);
}

TEST_F(SessionTest, IsLostWhenSeveralFallSilentTogether) {
    JoinAs(3);
    Pass(300, {kHost});
    Pass(kSilenceLimit);
    EXPECT_THAT(TakeEvents(), ElementsAre(Pair(SessionLost, 0)));
    EXPECT_FALSE(Session.Publish(TGameMessage{}));
}

TEST_F(SessionTest, IsLostWhenTheOnlyPeerIsSilentAndTheSocketFails) {
    JoinAs(2);
    Pass(kSilenceLimit - 500);
    Session.SocketFailed();
    Pass(500);
    EXPECT_THAT(TakeEvents(), ElementsAre(Pair(SessionLost, 0)));
}

TEST_F(SessionTest, IsLostWhenTheHostDropsUs) {
    JoinAs(3);
    Session.Closed(TLinkId{2}, TLinkEnd::Dropped);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Session.Closed(kHost, TLinkEnd::Dropped);
    EXPECT_THAT(TakeEvents(), ElementsAre(Pair(SessionLost, 0)));
}

}  // namespace
}  // namespace transport
