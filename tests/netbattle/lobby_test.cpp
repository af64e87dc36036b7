/*
 * Checks how a lobby start is recognised, how its password text is packed and unpacked, and how
 * session reports reach a web site. The reports go to a real HTTP server on the local machine,
 * which holds back its first answer to show that callers do not wait for it.
 */
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "netbattle/connection/lobby_start.h"
#include "netbattle/lobby/web_requests.h"
#include "netbattle/lobby_password/lobby_password.h"

namespace netbattle {
namespace {

TEST(LobbyPasswordTest, CarriesBothPartsInATextThatFitsOneLine) {
    for (const TLobbyPassword& password : {TLobbyPassword{" señor *; 😀", "http://site:81/lobby"},
                                           TLobbyPassword{"", "http://site/*"}}) {
        const std::string text = EncodeLobbyText(password);
        // The explicit length 5 is needed because the set starts with a zero byte, which would
        // otherwise end the string.
        EXPECT_EQ(text.find_first_of(std::string("\0 \t\r\n", 5)), std::string::npos);
        EXPECT_EQ(DecodeLobbyText(text), password);
    }
    EXPECT_EQ(DecodeLobbyText("def"), (TLobbyPassword{.LobbyBase = "abc"}));
}

TEST(LobbyStartTest, IsTheOneArgumentInAnyCase) {
    using TArguments = std::vector<std::string>;
    // Case and surrounding blanks are ignored, but a second argument rules a lobby start out.
    EXPECT_TRUE(IsLobbyLaunched(TArguments{" /lobbyGAME "}));
    EXPECT_FALSE(IsLobbyLaunched(TArguments{}));
    EXPECT_FALSE(IsLobbyLaunched(TArguments{"/LobbyGame", "x"}));
}

TEST(LobbyReportsTest, ReachTheSiteInOrderWithoutWaitingForItsAnswers) {
    std::vector<std::string> seen;
    std::promise<void> allHandedIn;
    std::promise<void> firstArrived;
    httplib::Server site;
    site.Get(".*", [&](const httplib::Request& request, httplib::Response&) {
        seen.push_back(request.target + " " + request.get_header_value("User-Agent") + " " +
                       request.get_header_value("Accept"));
        if (seen.size() == 1) {
            firstArrived.set_value();
            // Keeps the first request unanswered until both reports are handed in. If reporting
            // waited for the answer, the test would hang here.
            allHandedIn.get_future().wait();
        }
    });
    const std::string address = "127.0.0.1:" + std::to_string(site.bind_to_any_port("127.0.0.1"));
    std::jthread serving([&] { site.listen_after_bind(); });
    {
        // Leaving this block destroys the requests, which must first deliver what is still queued,
        // since the site is stopped right after.
        TWebRequests requests;
        // Not an http address, so it must not reach the site; seen would otherwise hold a third
        // entry.
        requests.Get("gopher://" + address + "/_GET%20/smuggled%20HTTP/1.0%0D%0A");
        TLobbyReports reports(requests, "http://" + address + "/lobby", "a b&c");
        reports.ReportLobbySession({.Joined = 3, .SkillLevel = 2});
        reports.CloseLobbySession();
        firstArrived.get_future().wait();
        allHandedIn.set_value();
    }
    site.stop();
    serving.join();

    EXPECT_THAT(seen, testing::ElementsAre(
                          "/lobby/updateSession.asp?SessionID=a%20b%26c&Action=UpdateSession"
                          "&Joined=3&SkillLevel=2 Gravok Fracas */*",
                          "/lobby/updateSession.asp?SessionID=a%20b%26c&Action=CloseSession"
                          "&Joined=0&SkillLevel=0 Gravok Fracas */*"));
}

}  // namespace
}  // namespace netbattle
