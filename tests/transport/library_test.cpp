#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <latch>
#include <stdexcept>

#include "tests/transport/library_fixture.h"
#include "transport/session/endpoint.h"

namespace transport {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using tests::TPeerLog;

using LibraryTest = tests::TLibraryFixture;

std::string NamesOf(DNetManager& manager, TPlayerId id) {
    std::array<char, kNameBufferSize> shortName{'?'};
    std::array<char, kNameBufferSize> longName{'?'};
    manager.GetPlayerName(id, shortName.data(), longName.data());
    return std::string(shortName.data()) + "/" + longName.data();
}

TEST_F(LibraryTest, PlayersShareNamesDataAndMessages) {
    const auto host = Host({.MaxPlayers = 5});
    const auto guest = Enter({}, "guest");
    EXPECT_THAT(guest->Log().Providers, ElementsAre("Local network", "This computer only"));
    EXPECT_THAT(guest->Log().Sessions, ElementsAre("Ann's battle"));
    EXPECT_TRUE(host->Manager().IsHost());
    EXPECT_FALSE(guest->Manager().IsHost());
    EXPECT_EQ(guest->Manager().GetMaxPlayers(), 5);
    EXPECT_EQ(NamesOf(guest->Manager(), guest->Id()), "/");
    EXPECT_EQ(NamesOf(guest->Manager(), 99), "/");

    std::array<char, 2> small{};
    uint32_t size = small.size();
    EXPECT_FALSE(guest->Manager().GetPlayerData(host->Id(), small.data(), size));
    EXPECT_EQ(size, 4U);
    EXPECT_FALSE(guest->Manager().SetPlayerData(host->Id(), "x", 1)) << "not its own player";
    EXPECT_FALSE(guest->Send(std::string(kMaxMessageSize + 1, 'x')));

    const std::string longName(254, 'n');
    EXPECT_EQ(guest->Manager().SetPlayerName(guest->Id(), "Bob", (longName + "é").c_str()),
              TResultCode::Ok);
    EXPECT_TRUE(guest->Send("hello", host->Id()));
    ASSERT_TRUE(host->AwaitMessages(guest->Id(), 1));
    EXPECT_THAT(host->Log().NameChanged, ElementsAre(guest->Id()));
    EXPECT_THAT(host->Log().DataChanged, ElementsAre(guest->Id()));
    EXPECT_EQ(NamesOf(host->Manager(), guest->Id()), "Bob/" + longName);
    EXPECT_EQ(host->DataOf(guest->Id()), "guest");

    EXPECT_EQ(guest->Manager().DestroyPlayer(guest->Id()), TResultCode::Ok);
    EXPECT_EQ(guest->Manager().DestroyPlayer(guest->Id()), TResultCode::InvalidPlayer);
    ASSERT_TRUE(host->AwaitMessages(guest->Id(), 2));
    EXPECT_THAT(host->Log().Messages[guest->Id()], ElementsAre("hello", "<left>"));
}

TEST_F(LibraryTest, OpenFailsOnABadAnswerAndCanBeTriedAgain) {
    const auto host = Host({.SessionName = std::string(300, 'x')});
    const auto guest = MakePeer();
    const std::vector<tests::TPeerAnswers> badAnswers{
        {.Provider = TGuid{}},
        {.Password = "wrong"},
        {.Choice = TSessionChoice::Cancel},
        {.Choice = TSessionChoice{7}},
        {.SessionIndex = 1},
        {.SessionIndex = -1},
        {.WhileChoosing = [] { throw std::runtime_error("a dialog failed"); }},
    };
    for (const tests::TPeerAnswers& answers : badAnswers) {
        guest->Answers = answers;
        EXPECT_FALSE(guest->Enter());
        EXPECT_EQ(guest->Manager().GetMaxPlayers(), 0);
    }
    guest->Answers = {};
    EXPECT_TRUE(guest->Enter());
    EXPECT_THAT(guest->Log().Sessions, ElementsAre(std::string(kSessionNameBufferSize, 'x')));
    EXPECT_FALSE(guest->Manager().Open(&GameAppGuid)) << "it is open already";
    guest->Manager().Close();
    EXPECT_TRUE(guest->Enter());
}

TEST_F(LibraryTest, OffersTenSessionsAtMostAndNoProviderWithoutAPort) {
    std::vector<std::future<std::unique_ptr<tests::TTestPeer>>> hosts(11);
    for (auto& host : hosts) {
        host = std::async(std::launch::async, [&] { return Host(); });
    }
    std::ranges::for_each(hosts, [](auto& host) { host.wait(); });
    const auto seeker = MakePeer({.Choice = TSessionChoice::Cancel});
    EXPECT_FALSE(seeker->Enter());
    EXPECT_EQ(seeker->Log().Sessions.size(), 10U);

    std::vector<std::unique_ptr<TEndpoint>> squatters(Transport.kPortCount);
    for (auto& squatter : squatters) {
        squatter = TEndpoint::Bind(kLoopback, {Transport.FirstPort(), Transport.kPortCount});
    }
    EXPECT_FALSE(seeker->Enter());
    EXPECT_THAT(seeker->Log().Providers, IsEmpty());
}

TEST_F(LibraryTest, LastWordsArriveBeforeTheDepartureDespiteJunk) {
    const auto host = Host();
    const auto guest = Enter({});
    ASSERT_TRUE(host->Await([](TPeerLog& log) { return !log.Created.empty(); }));

    const auto stranger = TEndpoint::Bind(kLoopback, {Transport.FirstPort(), Transport.kPortCount});
    for (const std::string& junk : {std::string(), std::string("GFS2"), std::string("GFS1"),
                                    std::string(64, '\xFF'), std::string(20000, '\0')}) {
        for (uint16_t port = Transport.FirstPort(); port < Transport.FirstPort() + 2; ++port) {
            stranger->SendDatagram({kLoopback, port}, platform::AsBytes(junk));
        }
    }

    std::vector<std::string> messages = tests::NumberedMessages(3000);
    SendAll(*host, messages);
    host->Release();
    ASSERT_TRUE(guest->Await([](TPeerLog& log) { return log.BecameHost == 1; }));
    messages.emplace_back("<left>");
    EXPECT_EQ(guest->Log().Messages[host->Id()], messages);
    EXPECT_FALSE(guest->Manager().IsHost());
}

TEST_F(LibraryTest, ExceptionOutOfACallbackLosesTheSession) {
    const auto host = MakePeer({.Choice = TSessionChoice::Create});
    host->OnMessage = [](const std::string&) { throw std::runtime_error("bad message"); };
    ASSERT_TRUE(host->Enter());
    const auto guest = Enter({});
    guest->Send("boom");
    EXPECT_TRUE(host->Await([](TPeerLog& log) { return log.SessionLost == 1; }));
    EXPECT_FALSE(host->Send("anyone?"));
    EXPECT_TRUE(guest->Await([](TPeerLog& log) { return log.BecameHost == 1; }));
}

// Release waits longer than a peer may be silent, so this also shows the keep-alive at work.
TEST_F(LibraryTest, CallbackMayOutlastRelease) {
    const auto host = MakePeer({.Choice = TSessionChoice::Create});
    std::latch released(1);
    const auto sentLate = std::make_shared<std::promise<bool>>();
    host->OnMessage = [&released, sentLate, &manager = host->Manager()](const std::string&) {
        released.wait();
        const bool sent = manager.Send(1, kEveryPlayer, "x", 1, false, false);
        thread_local const std::shared_ptr<void> atThreadExit(
            nullptr, [sentLate, sent](void*) { sentLate->set_value(sent); });
    };
    ASSERT_TRUE(host->Enter());
    const auto guest = Enter({});
    guest->Send("first");
    guest->Send("second");
    ASSERT_TRUE(host->AwaitMessages(guest->Id(), 1));

    auto sent = sentLate->get_future();
    const auto start = std::chrono::steady_clock::now();
    auto release = std::async(std::launch::async, [&] { host->Release(); });
    EXPECT_TRUE(guest->AwaitMessages(host->Id(), 1));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    release.get();

    released.count_down();
    EXPECT_FALSE(sent.get());
    EXPECT_THAT(host->Log().Messages[guest->Id()], ElementsAre("first"));
}

}  // namespace
}  // namespace transport
