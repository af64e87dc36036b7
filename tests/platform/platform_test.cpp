/*
 * Checks the platform's basic tools, from bytes, text, addresses and clocks to settings, files and
 * mailboxes, mostly at the edges of what they accept. The file tests work in a temporary folder of
 * their own and count what is left in it, so stray drafts show up. The mailbox tests run on a
 * manual clock, where posted actions wait until the test processes messages.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <limits>
#include <thread>

#include <gmock/gmock.h>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/mailbox.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/web_address.h"
#include "tests/support/folders.h"
#include "tests/support/manual_time.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// The first six bytes read as 0x0201 and -2, which leaves one byte. Each failing call must leave
// the position alone, so the final read still gets 7. Skipping the largest size would wrap around
// if it were simply added to the position.
TEST(ByteReaderTest, ReadsLittleEndianAndConsumesNothingPastTheEnd) {
    const TBytes bytes{0x01, 0x02, 0xFE, 0xFF, 0xFF, 0xFF, 0x07};
    TByteReader reader(bytes);
    EXPECT_EQ(reader.ReadU16(), 0x0201);
    EXPECT_EQ(reader.ReadI32(), -2);
    EXPECT_THROW(reader.ReadU16(), EReadError);
    EXPECT_THROW(reader.Skip(static_cast<size_t>(-1)), EReadError);
    EXPECT_THROW(reader.Seek(8), EReadError);
    EXPECT_EQ(reader.ReadU8(), 7);
}

TEST(TextTest, CutsBetweenCharactersAndFoldsCaseBeyondAscii) {
    // The three characters take 1, 2 and 3 bytes. A limit of 5 falls inside the last one, which is
    // then dropped whole, while 6 just fits.
    EXPECT_EQ(CutToBytes("añ€", 5), "añ");
    EXPECT_EQ(CutToBytes("añ€", 6), "añ€");
    EXPECT_EQ(CutToCharacters("añ€x", 3), "añ€");
    EXPECT_TRUE(SameText("José ИВАН", "JOSÉ иван"));
    // Characters without a single capital and a lone lead byte, which is not valid UTF-8, come
    // back unchanged.
    EXPECT_EQ(ToUpper("ß÷\xC3"), "ß÷\xC3");
}

TEST(WebAddressTest, IsOnTheSiteOnlyWithItsSchemeHostAndPort) {
    // Scheme and host match in any case, the port matches by value, so 081 is 81, and the path is
    // ignored.
    for (const char* site : {"http://site:81/", "HTTP://Site:81", "http://site:081/lobby?x"}) {
        EXPECT_TRUE(IsOnSite(site, "http://site:81/")) << site;
    }
    // A port left out equals the scheme's usual one, 80 for http and 443 for https.
    EXPECT_TRUE(IsOnSite("http://site/lobby", "http://site:80/"));
    EXPECT_TRUE(IsOnSite("https://site:443/lobby", "https://site/"));
    // None of these may pass for the site, though many contain its name and port. In some the
    // site's name is really user information or a fragment; 65617 is 65536 + 81 and would become
    // 81 if cut to sixteen bits.
    for (const char* other : {"http://site/",
                              "https://site:81/",
                              "http://site:81.evil/",
                              "http://site.evil:81/",
                              "http://site:81@evil/",
                              "http://evil@site:81/",
                              "http://evil\\@site:81/",
                              "http://evil#@site:81/",
                              "http://site%3a81/",
                              "http://[::1]:81/",
                              "http://site:81:81/",
                              "http://site:65617/",
                              "http://site:-81/",
                              "http://site: 81/",
                              " http://site:81/",
                              "ftp://site:81/",
                              "http:/site:81/",
                              "//site:81/",
                              "site:81",
                              "http://:81/",
                              ""}) {
        EXPECT_FALSE(IsOnSite(other, "http://site:81/")) << other;
    }
    EXPECT_FALSE(IsOnSite("http://site/", "file://site/"));
}

TEST(ClockTest, ComparesAcrossTheWrapAround) {
    // Adding 20 passes the largest value: six steps reach the smallest, and 14 more follow. The
    // difference must still be 20, and -20 the other way.
    const TTickCount before = std::numeric_limits<int32_t>::max() - 5;
    EXPECT_EQ(TicksBetween(before, AddTicks(before, 20)), 20);
    EXPECT_EQ(TicksBetween(AddTicks(before, 20), before), -20);
}

TEST(IniFileTest, KeepsAValueWholeWhateverItHolds) {
    const std::string odd = "a ;b=c: #\x02\xFF" + std::string(500, 'x');
    // The value holds separators, a control character and a byte that is not UTF-8, and it is
    // long. Quotes keep the spaces around "padded". Of two keys that differ only in case the first
    // wins, a line behind a semicolon is ignored, and "x" as a number gives the default.
    const TIniFile file("[One]\r\nKey = " + odd + "\r\n  Next=\" padded \"\n; Gone=1\nnext=2\nN=x");
    EXPECT_EQ(file.ReadString("ONE", "key", ""), odd);
    EXPECT_EQ(file.ReadString("One", "Next", ""), " padded ");
    EXPECT_EQ(file.ReadInteger("One", "Gone", 7), 7);
    EXPECT_EQ(file.ReadInteger("One", "N", 7), 7);
}

class FilesTest : public testing::Test {
protected:
    tests::TTemporaryFolder Temporary;
    // Refers into the member above, which therefore has to be declared first.
    const fs::path& Folder = Temporary.Path();
};

TEST_F(FilesTest, SettingsKeepTheirDefaultsWhereUnusable) {
    // 70000 is no valid port and an empty host is of no use, so both fall back to their defaults.
    // The empty entry between the commas is dropped, and the site's address gets its closing
    // slash.
    SaveFile(Folder / "SETTINGS.INI",
             AsBytes("[Network]\nFirstPort=70000\nPortCount=3\nFurtherHosts= a , ,b\n"
                     "[Lobby]\nSiteRootUrl=http://site\nLobbyHost=\n"));
    const TSettings settings = LoadSettings(Folder);
    EXPECT_EQ(settings.FirstPort, TSettings().FirstPort);
    EXPECT_EQ(settings.PortCount, 3);
    EXPECT_THAT(settings.FurtherHosts, ElementsAre("a", "b"));
    EXPECT_EQ(settings.SiteRootUrl, "http://site/");
    EXPECT_EQ(settings.LobbyHost, TSettings().LobbyHost);
}

TEST_F(FilesTest, TheShippedSettingsAreTheDefaults) {
    // The temporary folder is empty, so loading from it gives the plain defaults to compare with.
    EXPECT_TRUE(LoadSettings(tests::GameFolder()) == LoadSettings(Folder));
}

TEST_F(FilesTest, AFailedSaveLeavesTheOldFileAndNothingElse) {
    SaveFile(Folder / "data", AsBytes("old"));
    const auto saveWithNoRoom = [&] {
        // A write beyond the size limit would otherwise end the process by this signal; ignored,
        // it makes the write fail with an error that SaveFile can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit room{100, 100};
        setrlimit(RLIMIT_FSIZE, &room);
        try {
            SaveFile(Folder / "data", TBytes(1000));
        } catch (const EFileError&) {
            // Reached only when the save throws; if it succeeded, the function would return and
            // the exit test would fail. Leaving this way runs no destructors, so the child does
            // not remove the folder that the parent still uses.
            _exit(0);
        }
    };
    // The statement runs in a child process, so the size limit does not stay in force for the
    // other tests.
    EXPECT_EXIT(saveWithNoRoom(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(AsText(LoadFile(Folder / "data")), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), {}), 1);
}

// The old draft must go, but a draft that the other thread is just writing must stay, or that
// thread's save would throw. In the end only "ours" and "theirs" remain.
TEST_F(FilesTest, SaversInOneFolderRemoveAnAbandonedDraftButNotEachOthers) {
    SaveFile(Folder / ".saving-0badf00d", {});
    const auto saveOften = [&](const char* name) {
        for (int round = 0; round < 50; ++round) {
            EXPECT_NO_THROW(SaveFile(Folder / name, AsBytes(name)));
        }
    };
    std::jthread other(saveOften, "theirs");
    saveOften("ours");
    // Both savers must have finished before the entries are counted, since a draft in progress
    // would count too.
    other.join();
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), {}), 2);
}

TEST_F(FilesTest, OnlyRegularFilesAreLoaded) {
    // Opening a pipe that has no writer would normally block, so it has to be refused without
    // waiting.
    mkfifo((Folder / "pipe").c_str(), 0600);
    for (const char* name : {"pipe", "missing", "."}) {
        EXPECT_THROW(LoadFile(Folder / name), EFileError) << name;
    }
}

TEST_F(FilesTest, FindsABuiltInPathInAnyCase) {
    fs::create_directory(Folder / "help");
    SaveFile(Folder / "help/Gravok.hlp", {});
    EXPECT_EQ(FindFile(Folder, "HELP\\GRAVOK.HLP"), Folder / "help/Gravok.hlp");
    EXPECT_EQ(FindFile(Folder, "HELP\\OTHER.HLP"), std::nullopt);
    EXPECT_EQ(ModuleFolder(), ProgramFolder());
}

TEST(MailboxTest, DeliversItsOwnActionsInOrderAndNoneAfterItsEnd) {
    tests::TManualTime time;
    std::string log;
    {
        // The inner block ends the mailbox before the clock's queue is processed, so "late" is
        // never delivered.
        TMailbox mailbox(time);
        time.Post([&] { log += "other "; });
        mailbox.Post([&] { log += "1 "; });
        mailbox.Post([&] { log += "2 "; });
        // Runs the mailbox's own two actions at once, ahead of "other", although that one was
        // posted first. It stays in the clock's queue until messages are processed.
        mailbox.DeliverPending();
        mailbox.Post([&] { log += "late "; });
    }
    time.ProcessMessages();
    EXPECT_EQ(log, "1 2 other ");
}

TEST(MailboxTest, ClosingReleasesAWaitingThread) {
    tests::TManualTime time;
    TMailbox mailbox(time);
    // Nobody delivers the action, so the thread would wait for ever without the closing. Whether
    // it closes before or during the wait, the action must not run, not even when messages are
    // processed later.
    std::jthread waiter([&] { mailbox.Synchronize([] { FAIL(); }); });
    mailbox.Close();
    waiter.join();
    time.ProcessMessages();
}

}  // namespace
}  // namespace platform
