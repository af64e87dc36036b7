/*
 * Loads the reporter library as a program would and compares, byte for byte, the requests that it
 * sends to a site played by the test. Each test has its own port, its own copy of the library and
 * a settings file that names that port. A test calls `listen` itself, so it can also show what
 * happens before the site takes connections. `Received` runs a report on a second thread while the
 * test's thread reads the request and answers it.
 */
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <future>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/system/shared_library.h"
#include "reporter/api/rendale.h"
#include "tests/support/folders.h"

namespace reporter {
namespace {

// The library as another program would load it, and a bare socket in the site's place.
class ReporterTest : public testing::Test {
protected:
    void SetUp() override {
        // The port is left at zero, so the system picks a free one at `bind`; `getsockname` then
        // tells which, for `Host`.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(Site.Number(), reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(getsockname(Site.Number(), reinterpret_cast<sockaddr*>(&address), &size), 0);
        Host = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));

        // The settings file goes beside a copy of the library, so the game's own folder stays
        // untouched. Both are in place before the library is loaded.
        std::filesystem::copy(tests::GameFolder() / kLibraryName, Folder.Path());
        platform::SaveFile(Folder.Path() / "settings.ini",
                           platform::AsBytes("[Lobby]\nLobbyHost = " + Host));
        Library = platform::TSharedLibrary::Load(Folder.Path(), kLibraryName);
        ASSERT_NE(Library, nullptr);
    }

    bool Init() { return Library->Find<TInitRendale>("InitRendale")(); }
    bool Done() { return Library->Find<TDoneRendale>("DoneRendale")(); }
    bool Dismiss(const char* id) {
        return Library->Find<TSessionDismissed>("SessionDismissed")(id);
    }
    bool Update(const char* id, int joined) {
        return Library->Find<TUpdateSessionState>("UpdateSessionState")(id, joined);
    }

    // With 0 milliseconds it only looks whether a connection is already waiting.
    bool HasCaller(int milliseconds) {
        pollfd waiting{.fd = Site.Number(), .events = POLLIN};
        return poll(&waiting, 1, milliseconds) > 0;
    }

    // What arrives when `report` runs, which must succeed whatever the site answers.
    std::string Received(const std::function<bool()>& report, std::string_view answer) {
        // The report waits for the site's answer, so on this thread it would block the very code
        // that has to give one.
        std::future<bool> sent = std::async(std::launch::async, report);
        std::string request;
        if (HasCaller(60'000)) {
            const platform::TFileDescriptor caller(accept(Site.Number(), nullptr, nullptr));
            // Reads one byte at a time up to the blank line that ends the header. It also stops if
            // the caller closes early, and the request that came so far is then compared.
            for (char byte = 0;
                 !request.ends_with("\r\n\r\n") && read(caller.Number(), &byte, 1) == 1;) {
                request += byte;
            }
            // Without the flag, a caller that has already hung up would end the whole test program
            // with a signal.
            send(caller.Number(), answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        EXPECT_TRUE(sent.get());
        return request;
    }

    std::string Request(std::string_view query) const {
        return fmt::format(
            "GET /lobby/updateSession.asp?{} HTTP/1.0\r\nHost: {}\r\n"
            "User-Agent: Gravok Lobby Client v1.0\r\nAccept: text/plain\r\n\r\n",
            query, Host);
    }

    platform::TFileDescriptor Site{socket(AF_INET, SOCK_STREAM, 0)};
    std::string Host;
    // Declared before the library, so the library is released first and the folder is removed
    // after it.
    tests::TTemporaryFolder Folder;
    std::unique_ptr<platform::TSharedLibrary> Library;
};

TEST_F(ReporterTest, SendsBothFormsAndIgnoresTheAnswers) {
    listen(Site.Number(), 1);
    ASSERT_TRUE(Init());
    EXPECT_EQ(Received([&] { return Update("ab cd", 3); }, "HTTP/1.0 200 OK\r\n\r\n"),
              Request("Action=UpdateSession&SessionId=ab%20cd&Joined=3"));
    // A negative count chooses the closing form. The id holds characters with a meaning in a query
    // or a header, and they must arrive escaped, so that "&Joined=9" stays part of the id.
    EXPECT_EQ(Received([&] { return Update("a&Joined=9#\r\n", -1); }, "HTTP/1.0 500 No\r\n\r\n"),
              Request("Action=CloseSession&SessionId=a%26Joined%3D9%23%0D%0A"));
    // An empty id is still sent, with nothing after the equals sign; a null one is refused below.
    EXPECT_EQ(Received([&] { return Dismiss(""); }, ""), Request("Action=CloseSession&SessionId="));

    // The path is 25 bytes up to the question mark, 30 of fixed query and 456 of id, which makes
    // 511. With one more "x" the call answers false and, as `HasCaller` shows, opens no
    // connection.
    const std::string longest(456, 'x');  // a path of 511 bytes
    EXPECT_EQ(Received([&] { return Dismiss(longest.c_str()); }, "nonsense"),
              Request("Action=CloseSession&SessionId=" + longest));
    EXPECT_FALSE(Dismiss((longest + 'x').c_str()));
    EXPECT_FALSE(Dismiss(nullptr));
    EXPECT_FALSE(HasCaller(0));
    EXPECT_TRUE(Done());
}

TEST_F(ReporterTest, SendsNothingWithoutASession) {
    // The site listens from the start, so an attempt to connect before `Init` or after `Done`
    // would be seen at the end.
    listen(Site.Number(), 1);
    EXPECT_FALSE(Update("id", 2));
    ASSERT_TRUE(Init() && Done());
    EXPECT_FALSE(Update("id", 2));
    EXPECT_FALSE(HasCaller(0));
}

TEST_F(ReporterTest, AnswersFalseForASiteThatIsDownOrHangs) {
    ASSERT_TRUE(Init());
    // The socket is bound but does not listen yet, so the connection is refused. Once it listens,
    // the system completes the connection though nobody accepts it, and the call has to give up
    // waiting for an answer.
    EXPECT_FALSE(Update("id", 2));
    listen(Site.Number(), 1);
    EXPECT_FALSE(Update("id", 2));
}

}  // namespace
}  // namespace reporter
