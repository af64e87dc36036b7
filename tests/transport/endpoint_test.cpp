#include "transport/session/endpoint.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/folders.h"
#include "tests/transport/support/isolated_transport.h"
#include "tests/transport/support/spoofer.h"
#include "transport/session/messages.h"

namespace transport {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct TRecordingEvents final : DLinkEvents {
    void Connected(TLinkId link, TAddress) override { Links.push_back(link); }
    void Received(TLinkId, platform::TByteView message) override {
        Arrived.push_back(DecodeMessage(message).value().index());
    }
    void Heard(TLinkId) override { ++Signs; }
    void Closed(TLinkId, TLinkEnd) override { ++Ends; }
    void DatagramReceived(TAddress, platform::TByteView) override {}
    void SocketFailed() override {}

    std::vector<TLinkId> Links;
    std::vector<size_t> Arrived;  // kinds
    int Signs = 0;                // that the other side is there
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

}  // namespace
}  // namespace transport
