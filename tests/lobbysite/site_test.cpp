#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "launcher/api/session_file_type.h"
#include "launcher/session_file.h"
#include "lobbysite/battle_list.h"
#include "lobbysite/fields.h"
#include "lobbysite/http_server.h"
#include "lobbysite/lobby_site.h"
#include "lobbysite/networks.h"
#include "lobbysite/pages.h"
#include "lobbysite/session_files.h"
#include "netbattle/lobby_password/lobby_password.h"
#include "platform/settings.h"
#include "tests/lobbysite/support/raw_visitor.h"
#include "tests/lobbysite/support/running_site.h"
#include "tests/support/folders.h"
#include "tests/support/manual_time.h"

namespace lobbysite {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using TForm = std::map<std::string, std::string>;

std::vector<std::string> Matches(const std::string& text, const char* pattern) {
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), {}};
}

// The site's name in settings.ini, which need not be the address that it listens on.
std::string ConfiguredName() {
    const std::string root = platform::LoadSettings(tests::GameFolder()).SiteRootUrl;
    return root.substr(root.find("//") + 2, root.rfind('/') - root.find("//") - 2);
}

class SiteTest : public testing::Test {
protected:
    // A form on one of the site's own pages sends its origin; another client may not.
    httplib::Headers FromThisSite() const { return {{"Origin", "http://" + Site.Authority()}}; }

    httplib::Result Create(TForm changes = {},
                           const std::optional<httplib::Headers>& headers = {}) {
        changes.merge(
            TForm{{"Name", "Brawl"}, {"PlayerName", "Anna"}, {"MaxPlayers", "3"}, {"Rounds", "7"}});
        return Site.Visitor().Post("/lobby/newSession.asp", headers.value_or(FromThisSite()),
                                   httplib::Params(changes.begin(), changes.end()));
    }

    httplib::Result Join(const std::string& id,
                         const std::optional<httplib::Headers>& headers = {}) {
        return Site.Visitor().Post("/lobby/joinSession.asp", headers.value_or(FromThisSite()),
                                   httplib::Params{{"Battle", id}});
    }

    int Report(const std::string& query) {
        return Site.Visitor().Get("/lobby/updateSession.asp?" + query)->status;
    }

    std::vector<std::string> JoinButtons() {
        return Matches(Site.Lobby(), "name=\"Battle\" value=\"(\\w+)\"");
    }

    static transport::TConnectionSettings Launched(const httplib::Result& answer) {
        EXPECT_EQ(answer->get_header_value("Content-Type"), launcher::kSessionFileType);
        return launcher::ReadSessionFile(answer->body, "nowhere");
    }

    tests::TRunningSite Site;
};

TEST_F(SiteTest, EverythingThatAPageRefersToIsThere) {
    std::vector<std::string> paths{"/"};
    for (size_t next = 0; next < paths.size(); ++next) {
        const auto answer = Site.Visitor().Get(paths[next]);
        ASSERT_EQ(answer->status, 200) << paths[next];
        if (!paths[next].ends_with(".png")) {
            for (const std::string& path : Matches(answer->body, "(?:href|src)=\"([^\"]+)\"")) {
                if (std::ranges::count(paths, path) == 0) {
                    paths.push_back(path);
                }
            }
        }
    }
    EXPECT_THAT(paths, testing::IsSupersetOf({"/lobby/lobby.asp?Page=1", "/lobby/newSession.htm",
                                              "/download.asp", "/ashmoor/ashmoor.htm"}));
    for (const char* path :
         {"/nothing", "/static/../pages/frame.html", "/static/%2e%2e/../Quor32"}) {
        EXPECT_EQ(Site.Visitor().Get(path)->status, 404) << path;
    }
}

TEST_F(SiteTest, HostAndGuestGetFilesForTheSameBattle) {
    const std::string name = "\"{{name}}\"; [HOST] é";
    const std::string password = " \"señor\"; 😀 ~";
    const auto host = Launched(Create({{"Name", name}, {"Password", password}}));
    Report("SessionID=" + host.PlayerLobbyId + "&Action=UpdateSession&Joined=1&SkillLevel=2");
    // The passwords must agree even when the two know the site by different names.
    const auto guest = Launched(Join(
        JoinButtons().at(0),
        httplib::Headers{{"Host", ConfiguredName()}, {"Origin", "http://" + ConfiguredName()}}));

    EXPECT_TRUE(host.CreateSession);
    EXPECT_FALSE(guest.CreateSession);
    EXPECT_EQ(guest.SkillLetter, 'E');
    for (const auto& settings : {host, guest}) {
        EXPECT_EQ(settings.SessionName, name);
        EXPECT_EQ(settings.HostAddress, "127.0.0.1");
        EXPECT_EQ(std::pair(settings.MaxPlayers, settings.Rounds), std::pair(3, 7));
        EXPECT_EQ(netbattle::DecodeLobbyText(settings.Password),
                  (netbattle::TLobbyPassword{password, "http://" + Site.Authority() + "/lobby"}));
    }
}

TEST_F(SiteTest, TheListFollowsBothFormsOfReportButOnlyFromTheHost) {
    const std::string id = Launched(Create()).PlayerLobbyId;
    EXPECT_THAT(Site.Lobby(), HasSubstr("0 of 3"));
    EXPECT_THAT(JoinButtons(), testing::IsEmpty());

    Report("SessionID=" + id + "&Action=UpdateSession&Joined=1&SkillLevel=3");
    EXPECT_THAT(Site.Lobby(), AllOf(HasSubstr("1 of 3"), HasSubstr("Pro"), Not(HasSubstr(id))));
    const std::string button = JoinButtons().at(0);
    EXPECT_EQ(Report("Action=CloseSession&SessionId=" + Launched(Join(button)).PlayerLobbyId), 404);
    EXPECT_EQ(Report("Action=UpdateSession&SessionId=" + id + "&Joined=many"), 400);

    Report("Action=UpdateSession&SessionId=" + id + "&Joined=99");
    EXPECT_THAT(Site.Lobby(), AllOf(HasSubstr("3 of 3"), HasSubstr("Pro"), HasSubstr("Full")));
    EXPECT_EQ(Join(button)->status, 410);

    Report("Action=CloseSession&SessionId=" + id);
    EXPECT_THAT(Site.Lobby(), Not(HasSubstr("Brawl")));
}

TEST_F(SiteTest, ShowsNamesAsText) {
    Create({{"Name", "<script>x</script>"}, {"PlayerName", "<i>&"}});
    EXPECT_THAT(Site.Lobby(), AllOf(HasSubstr("&#60;script&#62;x"), HasSubstr("&#60;i&#62;&#38;")));
}

TEST_F(SiteTest, RefusesWhatCannotGoIntoASessionFile) {
    const std::vector<TForm::value_type> faults{
        {"Name", "x\nAction=join"},
        {"Name", "  "},
        {"Name", std::string(41, 'x')},
        {"Name", "x" + std::string(200, '\x80')},  // one character, to a careless count
        {"PlayerName", "x\r"},
        {"Password", "\x07"},   // would be encoded as a line break,
        {"Password", "\xFD"},   // this as a zero,
        {"Password", "a\x02"},  // and this as the separator
        {"MaxPlayers", "12"},
        {"Rounds", "0"},
        {"Rounds", "3x"},
    };
    for (const auto& fault : faults) {
        EXPECT_EQ(Create({fault})->status, 400) << fault.first << " = " << fault.second;
    }
    EXPECT_THAT(Site.Lobby(), HasSubstr("All quiet"));
}

// Another site's page must not get a session file, not even by having its name point at ours.
TEST_F(SiteTest, TakesFormsOnlyFromItsOwnPages) {
    const std::string site = Site.Authority();
    const std::vector<std::pair<httplib::Headers, int>> cases{
        {{{"Host", "evil.example:47680"}, {"Origin", "http://evil.example:47680"}}, 400},
        {{{"Host", "evil.example"}}, 400},
        {{{"Host", "site/\x07"}}, 400},
        {{}, 403},
        {{{"Origin", "null"}}, 403},
        {{{"Origin", "http://elsewhere"}}, 403},
        {{{"Origin", "https://" + site}}, 403},
        {{{"Origin", "http://elsewhere/://" + site}}, 403},
        {{{"Origin", "http://" + site + ".evil.example"}}, 403},
        {{{"Origin", "http://" + site}}, 200},
        {{{"Host", ConfiguredName()}, {"Origin", "http://" + ConfiguredName()}}, 200},
    };
    for (const auto& [headers, status] : cases) {
        const auto answer = Create({}, headers);
        EXPECT_EQ(answer->status, status) << testing::PrintToString(headers);
    }
    EXPECT_EQ(Site.Visitor().Get("/lobby/lobby.asp", {{"Host", "evil.example:47680"}})->status,
              400);
}

TEST_F(SiteTest, AFillerIsRefusedWithoutStoppingAnyoneElse) {
    const std::string filler = tests::Neighbour(0);
    std::vector<int> statuses;
    statuses.reserve(200);
    for (int battle = 0; battle < 200; ++battle) {
        statuses.push_back(Site.OpenBattleFrom(filler));
    }
    const auto accepted = static_cast<size_t>(std::ranges::count(statuses, 200));
    EXPECT_EQ(accepted, TBattleList::kBattlesPerAddress);
    EXPECT_EQ(std::ranges::count(statuses, 429), 200 - accepted);
    EXPECT_EQ(Site.OpenBattleFrom(tests::Neighbour(1)), 200);
}

TEST_F(SiteTest, CapsTheHeadersOfARequest) {
    const auto ask = [&](int count, size_t length) {
        tests::TRawVisitor visitor(Site.Authority());
        std::string request = "GET / HTTP/1.1\r\nHost: " + Site.Authority() + "\r\n";
        for (int header = 0; header < count; ++header) {
            request += fmt::format("X-{}: {}\r\n", header, std::string(length, 'x'));
        }
        visitor.Send(request + "Connection: close\r\n\r\n");
        return tests::TRawVisitor::StatusOf(visitor.Answer());
    };
    const int most =
        static_cast<int>(TLobbySite::kMaxHeaderCount) - 2;  // beside Host and Connection
    EXPECT_EQ(ask(most, 1), 200);
    EXPECT_EQ(ask(most + 1, 1), 431);
    EXPECT_EQ(ask(1, 8000), 200);
    EXPECT_EQ(ask(1, TLobbySite::kMaxHeaderBytes), 431);
    EXPECT_EQ(ask(3, 8000), 431);  // more than a connection holds
}

// However large, a block of headers that the site does not take is answered, never dropped
// (beyond its own limit, with room for the colons and line ends that it does not count):
// those that just fill a connection's memory are the hardest, so the sizes step through them.
TEST_F(SiteTest, AnswersEveryHeaderBlockThatItDoesNotTake) {
    constexpr size_t kStep = 73;  // bytes
    for (size_t size = TLobbySite::kMaxHeaderBytes * 5 / 4;
         size < 3 * THttpServer::kConnectionMemory; size += kStep) {
        for (const size_t line : {size, size_t{100}}) {
            std::string headers;
            for (int number = 0; headers.size() + line <= size; ++number) {
                const std::string name = fmt::format("X-{:05}: ", number);
                headers += name + std::string(line - name.size() - 2, 'x') + "\r\n";
            }
            tests::TRawVisitor visitor(Site.Authority());
            visitor.Send("GET / HTTP/1.1\r\nHost: " + Site.Authority() + "\r\n" + headers +
                         "Connection: close\r\n\r\n");
            ASSERT_EQ(tests::TRawVisitor::StatusOf(visitor.Answer()), 431)
                << headers.size() << " bytes in lines of " << line;
        }
    }
}

// Two readers of such a request could disagree on where it ends, or on the site it names. It is
// refused, and nothing after it on the connection is served.
TEST_F(SiteTest, RefusesRequestsThatCanBeReadTwoWays) {
    const std::string host = "Host: " + Site.Authority() + "\r\n";
    const std::string smuggled = "GET / HTTP/1.1\r\n" + host + "\r\n";
    const std::vector<std::pair<const char*, std::string>> cases{
        {"a length and chunks",
         host + "Content-Length: 4\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + smuggled},
        {"two lengths", host + "Content-Length: 4\r\ncontent-length: 40\r\n\r\nabcd" + smuggled},
        {"two equal lengths",
         host + "Content-Length: 4\r\nContent-Length: 4\r\n\r\nabcd" + smuggled},
        {"two hosts", host + "Host: evil.example\r\n\r\n" + smuggled},
        {"two hosts, the site's second", "Host: evil.example\r\n" + host + "\r\n" + smuggled},
    };
    for (const auto& [name, rest] : cases) {
        tests::TRawVisitor visitor(Site.Authority());
        visitor.Send("POST /lobby/newSession.asp HTTP/1.1\r\n" + rest);
        const std::string answer = visitor.Answer();
        EXPECT_EQ(tests::TRawVisitor::StatusOf(answer), 400) << name;
        EXPECT_EQ(Matches(answer, "(HTTP/1\\.1 )").size(), 1U) << name;
    }
}

TEST_F(SiteTest, ASecondSiteCannotTakeThePort) {
    const std::string port = Site.Authority().substr(Site.Authority().find(':') + 1);
    tests::TProcess second({{tests::GameFolder() / "GF Lobby Site", "127.0.0.1", port}});
    EXPECT_EQ(second.AwaitExit(), EXIT_FAILURE);
}

TEST(FormTest, DecodesEscapesAndLeavesBrokenOnesAsTheyStand) {
    using TPairs = std::vector<std::pair<std::string, std::string>>;
    const auto decoded = DecodeForm("Name=a+%2B%c3%a9&Rounds&=x&&%zz=%4&Name=%");
    EXPECT_EQ(TPairs(decoded.begin(), decoded.end()),
              (TPairs{{"", "x"}, {"%zz", "%4"}, {"Name", "a +é"}, {"Name", "%"}, {"Rounds", ""}}));
}

TEST(SessionFilesTest, SendAGuestToTheSiteForAHostOnTheSitesComputer) {
    const std::string site = "10.0.0.1";
    EXPECT_THAT(GuestSessionFile({.HostAddress = "127.0.0.1"}, site), HasSubstr("=10.0.0.1\n"));
    EXPECT_THAT(GuestSessionFile({.HostAddress = "10.0.0.7"}, site), HasSubstr("=10.0.0.7\n"));
}

class BattleListTest : public testing::Test {
protected:
    std::optional<TBattle> Add(const std::string& name, const std::string& address = "10.0.0.7") {
        auto added = List.Add({.Name = name, .MaxPlayers = 4}, address, "lobby");
        const auto* battle = std::get_if<TBattle>(&added);
        return battle != nullptr ? std::optional(*battle) : std::nullopt;
    }

    tests::TManualTime Time;
    TBattleList List{Time};
};

TEST_F(BattleListTest, ABattleLastsAsLongAsItsReports) {
    Add("never reports");
    const std::string id = Add("reports").value().SessionId;
    Time.Advance(TBattleList::kArrivalTime);
    for (int minute = 0; minute < 10; ++minute) {
        ASSERT_TRUE(List.Report(id, 2, {}));
        Time.Advance(61'000);
    }
    EXPECT_EQ(List.Battles().size(), 1U);
    Time.Advance(TBattleList::kSilenceTime);
    EXPECT_FALSE(List.Report(id, 2, {}));
    EXPECT_TRUE(List.Battles().empty());
}

TEST_F(BattleListTest, AnAddressHasAFewBattlesAtMost) {
    std::vector<std::string> ids;
    for (size_t number = 0; number < TBattleList::kBattlesPerAddress; ++number) {
        ids.push_back(Add("mine").value().SessionId);
    }
    EXPECT_FALSE(Add("one more"));
    EXPECT_TRUE(Add("a neighbour's", "10.0.0.8"));
    List.Report(ids.front(), 0, {});
    EXPECT_TRUE(Add("mine again"));
}

TEST_F(BattleListTest, ANetworkHasAFewBattlesAtMost) {
    for (size_t number = 0; number < TBattleList::kBattlesPerNetwork; ++number) {
        ASSERT_TRUE(Add("ours", fmt::format("10.0.7.{}", number)));
    }
    EXPECT_FALSE(Add("one more", "10.0.7.250"));
    EXPECT_TRUE(Add("the next network's", "10.0.8.1"));
}

TEST(NetworksTest, AnAddressBelongsToItsSlash24OrSlash64) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"192.0.2.77", "192.0.2.0/24"},
        {"::ffff:192.0.2.77", "192.0.2.0/24"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::", "2001:db8:1:2::/64"},
        {"", ""},
        {"not an address", "not an address"},
    };
    for (const auto& [address, network] : cases) {
        EXPECT_EQ(NetworkOf(address), network) << address;
    }
}

TEST_F(BattleListTest, AFullListTakesNoMoreAndIsShownInPages) {
    for (size_t number = 1; number <= TBattleList::kCapacity; ++number) {
        ASSERT_TRUE(Add("No. " + std::to_string(number),
                        fmt::format("10.{}.{}.1", number / 100, number % 100)));
    }
    EXPECT_FALSE(Add("one too many", "10.0.9.9"));

    const TPages pages(tests::GameFolder() / "site/pages");
    for (const auto& [page, first] : {std::pair(-5, "1"), {2, "11"}, {INT_MAX, "191"}}) {
        const auto shown = Matches(pages.Lobby(List.Battles(), page).Markup(), R"(No\. (\d+))");
        ASSERT_EQ(shown.size(), 10U);
        EXPECT_EQ(shown.front(), first);
    }
}

}  // namespace
}  // namespace lobbysite
