#include "transport/session/endpoint.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include <enet/enet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/clock.h"
#include "platform/file_descriptor.h"
#include "tests/support/folders.h"
#include "tests/transport/support/isolated_transport.h"
#include "tests/transport/support/spoofer.h"
#include "transport/session/discovery.h"
#include "transport/session/link_tags.h"
#include "transport/session/messages.h"
#include "transport/session/session.h"

namespace transport {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct TRecordingEvents final : DLinkEvents {
    void Connected(TLinkId link, TAddress) override { Links.push_back(link); }
    void Received(TLinkId, platform::TByteView message) override {
        Arrived.push_back(DecodeMessage(message).value().index());
        Messages.emplace_back(message.begin(), message.end());
    }
    void Heard(TLinkId) override { ++Signs; }
    void Closed(TLinkId, TLinkEnd) override { ++Ends; }
    void DatagramReceived(TAddress, platform::TByteView) override {}
    void SocketFailed() override {}

    std::vector<TLinkId> Links;
    std::vector<size_t> Arrived;  // kinds
    std::vector<platform::TBytes> Messages;
    int Signs = 0;  // that the other side is there
    int Ends = 0;
};

// Two endpoints on loopback, on ports of their own.
class EndpointTest : public testing::Test {
protected:
    void Pump(const std::function<bool()>& done) {
        for (int round = 0; round < 400 && !done(); ++round) {
            for (const auto& [endpoint, events] :
                 {std::pair{Caller.get(), &CallerEvents}, std::pair{Callee.get(), &CalleeEvents}}) {
                endpoint->Wait();
                endpoint->Pump(*events);
                endpoint->Flush();
            }
        }
    }

    const TAddress CalleeAddress() const { return {kLoopback, Ports.FirstPort()}; }

    tests::TTemporaryFolder Folder;
    tests::TIsolatedTransport Ports{Folder.Path()};
    const TPortRange Range{Ports.FirstPort(), tests::TIsolatedTransport::kPortCount};
    std::unique_ptr<TEndpoint> Callee = TEndpoint::Bind(kLoopback, Range);
    std::unique_ptr<TEndpoint> Caller = TEndpoint::Bind(kLoopback, Range);
    TRecordingEvents CalleeEvents;
    TRecordingEvents CallerEvents;
};

// Only the low half of a datagram's number travels.
TEST(ReplayWindowTest, WidensTheLowHalfToTheNumberNearestTheHighestTaken) {
    struct TCase {
        uint64_t Highest;
        uint32_t Low;
        uint64_t Widened;
    };
    for (const TCase& test :
         {TCase{0, 5, 5}, TCase{0x1'0000'0010, 0x20, 0x1'0000'0020},
          TCase{0xFFFF'FFF0, 0x10, 0x1'0000'0010}, TCase{0x1'0000'0010, 0xFFFF'FFF0, 0xFFFF'FFF0},
          TCase{0x7FFF'FFFF, 0xFFFF'FFFF, 0xFFFF'FFFF}}) {
        TReplayWindow window;
        window.Take(test.Highest);
        EXPECT_EQ(window.Widen(test.Low), test.Widened) << std::hex << test.Highest;
    }
}

// ENet looks for commands to repeat at the link's next time-out, which it reckons from the oldest
// command in flight. One repeated since then, with its wait limited, may be due before that; but a
// link whose other end has acknowledged nothing of late keeps ENet's own doubled waits.
TEST(RepeatDelayTest, LinkIsDueWhenItsEarliestCommandIsWhileTheOtherEndIsHeard) {
    struct TCase {
        uint32_t OldestSent;
        uint32_t RepeatedSent;  // ENet has doubled its wait from 460 ms
        uint32_t SinceHeard;
        uint32_t NextTimeout;
        uint32_t RepeatWait;
    };
    constexpr uint32_t kFirstWait = 460;  // ENet's for a round trip of 300 ms that varies by 40
    for (const TCase& test :
         {TCase{1000, 1100, 0, 1100 + kMaxRepeatDelay, kMaxRepeatDelay},
          TCase{1000, 1300, 100, 1000 + kFirstWait, kMaxRepeatDelay},
          TCase{0xFFFF'FF00, 0xFFFF'FF10, 0, 0xFFFF'FF10 + kMaxRepeatDelay, kMaxRepeatDelay},
          TCase{1000, 1100, kHeardWithin + 100, 1000 + kFirstWait, 2 * kFirstWait},
          // Never acknowledged anything: ENet's time of that is 0.
          TCase{0xFFFF'FF00, 0xFFFF'FF10, 0xFFFF'FF10 + 10, 0xFFFF'FF00 + kFirstWait,
                2 * kFirstWait}}) {
        ENetPeer peer{};
        enet_list_clear(&peer.sentReliableCommands);
        ENetOutgoingCommand oldest{
            .sentTime = test.OldestSent, .roundTripTimeout = kFirstWait, .sendAttempts = 1};
        ENetOutgoingCommand repeated{
            .sentTime = test.RepeatedSent, .roundTripTimeout = 2 * kFirstWait, .sendAttempts = 2};
        enet_list_insert(enet_list_end(&peer.sentReliableCommands), &oldest);
        enet_list_insert(enet_list_end(&peer.sentReliableCommands), &repeated);
        peer.nextTimeout = test.OldestSent + kFirstWait;
        const uint32_t now = test.RepeatedSent + 10;
        peer.lastReceiveTime = now - test.SinceHeard;

        LimitRepeatDelays(peer, now);
        EXPECT_EQ(oldest.roundTripTimeout, kFirstWait);
        EXPECT_EQ(repeated.roundTripTimeout, test.RepeatWait) << test.SinceHeard;
        EXPECT_EQ(peer.nextTimeout, test.NextTimeout) << test.RepeatedSent;
    }
}

// ENet's commands travel compressed where that makes them shorter: here in datagrams of which some
// compress and some do not.
TEST_F(EndpointTest, MessagesArriveWholeWhetherTheirDatagramsCompressOrNot) {
    const TLinkId link = Caller->Dial(CalleeAddress());
    Pump([&] { return !CallerEvents.Links.empty() && !CalleeEvents.Links.empty(); });
    ASSERT_THAT(CallerEvents.Links, ElementsAre(link));

    std::mt19937 random(7);
    std::vector<platform::TBytes> sent;
    for (int round = 0; round < 4; ++round) {
        for (const size_t size : {size_t{40}, kMaxMessageSize}) {
            platform::TBytes repeating(size);
            platform::TBytes noise(size);
            for (size_t at = 0; at < size; ++at) {
                repeating[at] = static_cast<uint8_t>(at % 4);
                noise[at] = static_cast<uint8_t>(random());
            }
            for (const platform::TBytes& data : {repeating, noise}) {
                sent.push_back(EncodeMessage(TGameMessage{data}));
                Caller->Send(link, sent.back());
            }
        }
        Caller->Flush();
    }
    Pump([&] { return CalleeEvents.Messages.size() >= sent.size(); });
    EXPECT_EQ(CalleeEvents.Messages, sent);
    EXPECT_EQ(CalleeEvents.Ends + CallerEvents.Ends, 0);
}

TEST_F(EndpointTest, OnlyKeepAlivesArriveUnsequenced) {
    const TLinkId link = Caller->Dial(CalleeAddress());
    Pump([&] { return !CallerEvents.Links.empty() && !CalleeEvents.Links.empty(); });
    ASSERT_THAT(CallerEvents.Links, ElementsAre(link));

    const TMessage game = TGameMessage{{1, 2, 3}};
    Caller->SendLossy(link, EncodeMessage(game));
    Caller->SendLossy(link, EncodeMessage(TKeepAliveMessage{}));
    Caller->Send(link, EncodeMessage(game));
    Pump([&] { return CalleeEvents.Arrived.size() >= 2; });
    EXPECT_THAT(CalleeEvents.Arrived,
                ElementsAre(TMessage(TKeepAliveMessage{}).index(), game.index()));
    EXPECT_EQ(CalleeEvents.Ends + CallerEvents.Ends, 0);
}

// ENet pings an idle link once a second, and nothing else about it needs a wake sooner.
TEST_F(EndpointTest, IdleLinkIsDueOnlyForItsPings) {
    const TLinkId link = Caller->Dial(CalleeAddress());
    Pump([&] { return !CallerEvents.Links.empty() && !CalleeEvents.Links.empty(); });
    Caller->Send(link, EncodeMessage(TGameMessage{{1}}));
    Caller->Flush();
    Pump([&] { return !CalleeEvents.Arrived.empty() && Caller->UntilDue(5000) > 100; });

    EXPECT_GT(Caller->UntilDue(5000), 100);
    EXPECT_LE(Caller->UntilDue(5000), 1000);
    EXPECT_EQ(Caller->UntilDue(50), 50);
    EXPECT_GT(CalleeEvents.Signs, 0);
}

TEST_F(EndpointTest, DialsThatNobodyAnswersHoldTheirPlaceUntilDropped) {
    const TAddress nobody{kLoopback, static_cast<uint16_t>(Ports.FirstPort() + 5)};
    const TLinkId first = Caller->Dial(nobody);
    for (int count = 1; count < 32; ++count) {
        Caller->Dial(nobody);
    }
    EXPECT_EQ(Caller->Dial(CalleeAddress()), TLinkId::None);

    Caller->Drop(first, TLinkEnd::Left);
    const TLinkId link = Caller->Dial(CalleeAddress());
    Pump([&] { return !CallerEvents.Links.empty(); });
    EXPECT_THAT(CallerEvents.Links, ElementsAre(link));
}

// Each asks for a link every 2 s, from the time when all have passes.
TEST_F(EndpointTest, CallersWhoNeverFinishGiveWayToOneWhoDoes) {
    for (const size_t count : {40, 1000}) {
        SCOPED_TRACE(testing::Message() << count << " callers");
        std::vector<tests::THalfOpenCaller> callers =
            tests::THalfOpenCaller::Many(CalleeAddress(), count);
        for (int round = 0;
             round < 100 && !std::ranges::all_of(callers, &tests::THalfOpenCaller::HasPass);
             ++round) {
            Callee->Wait();
            Callee->Pump(CalleeEvents);
        }
        const auto start = std::chrono::steady_clock::now();
        size_t asked = 0;
        const auto flood = [&] {
            const auto due = (std::chrono::steady_clock::now() - start) * count / 2s;
            for (; asked < due; ++asked) {
                callers[asked % count].Ask();
            }
            return asked;
        };
        while (flood() < std::min<size_t>(count, 64)) {  // every link taken, and more asked for
            Callee->Wait();
            Callee->Pump(CalleeEvents);
        }

        CallerEvents.Links.clear();
        CalleeEvents.Links.clear();
        const auto dialled = std::chrono::steady_clock::now();
        const TLinkId link = Caller->Dial(CalleeAddress());
        Pump([&] {
            flood();
            return !CallerEvents.Links.empty() && !CalleeEvents.Links.empty();
        });
        const std::chrono::duration<double, std::milli> joined =
            std::chrono::steady_clock::now() - dialled;
        EXPECT_LT(joined, 2s);
        std::printf("%zu callers at real addresses: joined in %.0f ms\n", count, joined.count());
        EXPECT_THAT(CallerEvents.Links, ElementsAre(link));
        EXPECT_THAT(CalleeEvents.Links, testing::SizeIs(1));
        Caller->Drop(link, TLinkEnd::Left);
    }
}

// A stranger who claims somebody else's address and asks, with padded and with short datagrams, a
// thousand times a second: that address has no more bytes than were sent in its name, and few
// answers a second.
TEST_F(EndpointTest, AnswersAreNoLargerThanTheirQuestionsAndFewForEachAddress) {
    const platform::TSystemClock clock;
    TSession session(*Callee, clock);
    const TSessionKey key{kThisComputerProvider, GameAppGuid, "pw"};
    session.Create({.Key = key, .Name = std::string(kMaxNameSize, 'n'), .MaxPlayers = 4});

    const platform::TFileDescriptor victim(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0));
    const sockaddr_in own{.sin_family = AF_INET, .sin_addr = {htonl(tests::kStrangersNetwork + 1)}};
    ASSERT_EQ(bind(victim.Number(), reinterpret_cast<const sockaddr*>(&own), sizeof own), 0);
    const sockaddr_in callee{.sin_family = AF_INET,
                             .sin_port = htons(CalleeAddress().Port),
                             .sin_addr = {htonl(kLoopback)}};

    TQuery shortQuery = QueryFor(key);
    shortQuery.Padding.clear();
    TKnock shortKnock = KnockFor(1, {});
    shortKnock.Padding.clear();
    const std::vector<platform::TBytes> questions{
        EncodeDatagram(QueryFor(key)), EncodeDatagram(KnockFor(1, {})), EncodeDatagram(shortQuery),
        EncodeDatagram(shortKnock)};
    const auto ask = [&](const platform::TBytes& question) {
        sendto(victim.Number(), question.data(), question.size(), 0,
               reinterpret_cast<const sockaddr*>(&callee), sizeof callee);
    };
    for (int round = 0; round < 10; ++round) {
        ask(questions[2]);
        ask(questions[3]);
        Callee->Wait();
        Callee->Pump(session);
    }
    std::array<uint8_t, 1024> answer{};
    EXPECT_LT(recv(victim.Number(), answer.data(), answer.size(), 0), 0) << "a short one drew one";

    size_t asked = 0;
    size_t askedBytes = 0;
    size_t answers = 0;
    size_t answerBytes = 0;
    double largestRatio = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return std::chrono::steady_clock::now() - start; };
    while (elapsed() < 2s) {
        const platform::TBytes& question = questions[asked % questions.size()];
        ask(question);
        ++asked;
        askedBytes += question.size();
        Callee->Pump(session);
        for (ssize_t size = 0;
             (size = recv(victim.Number(), answer.data(), answer.size(), 0)) > 0;) {
            ++answers;
            answerBytes += static_cast<size_t>(size);
            const auto datagram = DecodeDatagram({answer.data(), static_cast<size_t>(size)});
            ASSERT_TRUE(datagram.has_value());
            // What asked for it: the shorter ones draw none.
            const size_t question = questions.at(datagram->index() == 1 ? 0 : 1).size();
            largestRatio = std::max(largestRatio, static_cast<double>(size) / question);
        }
        std::this_thread::sleep_until(start + asked * 1ms);
    }
    const double seconds = std::chrono::duration<double>(elapsed()).count();
    std::printf(
        "%zu questions, %zu answers (%.1f a second), %.2f of the bytes, each answer at"
        " most %.2f times its question\n",
        asked, answers, answers / seconds, static_cast<double>(answerBytes) / askedBytes,
        largestRatio);
    EXPECT_LE(largestRatio, 1.0);
    EXPECT_LE(answers, 20 + 20 * seconds + 1);
    EXPECT_GE(answers, 20U);  // which the padded ones draw
}

}  // namespace
}  // namespace transport
