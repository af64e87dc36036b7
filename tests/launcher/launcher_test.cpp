#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "launcher/api/session_file_type.h"
#include "launcher/session_file.h"
#include "netbattle/lobby_password/lobby_password.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/settings.h"
#include "tests/e2e/driver/computer.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

transport::TConnectionSettings Session(const std::string& lines) {
    return ReadSessionFile("[SESSION]\r\n" + lines + "\r\n", "fallback");
}

// As the site writes it: the address to report to travels veiled in the password.
std::string ReportingTo(const std::string& lobbyBase) {
    return "[SESSION]\nPassword=\"" + netbattle::EncodeLobbyText({"pw", lobbyBase}) + "\"\n";
}

std::string TextOf(const fs::path& file) {
    return std::string(platform::AsText(platform::LoadFile(file)));
}

TEST(SessionFileTest, AnEmptyOneOpensTheDefaultBattle) {
    const transport::TConnectionSettings settings = ReadSessionFile("", "fallback");
    EXPECT_TRUE(settings.CreateSession);
    EXPECT_EQ(std::tie(settings.HostAddress, settings.SessionName, settings.PlayerName),
              std::tuple("fallback", "Session X", "Player X"));
    EXPECT_EQ(std::tie(settings.MaxPlayers, settings.Rounds, settings.SkillLetter),
              std::tuple(2, 3, 'N'));
    EXPECT_EQ(settings.Password + settings.PlayerLobbyId, "");
}

TEST(SessionFileTest, TakesEachKeyByItsOwnRule) {
    EXPECT_FALSE(Session("Action=Open").CreateSession);
    EXPECT_EQ(Session("Skill=Expert").SkillLetter, 'E');
    EXPECT_EQ(Session("Skill=").SkillLetter, 0);
    EXPECT_EQ(Session("MaxPlayers=1").MaxPlayers, 2);
    EXPECT_EQ(Session("MaxPlayers=12").MaxPlayers, 11);
    EXPECT_EQ(Session("Rounds=-4").Rounds, 1);
    EXPECT_EQ(Session("Rounds=51").Rounds, 50);
}

TEST(SessionFileTest, PassesEveryByteOfThePasswordThatALineCanHold) {
    std::string password = " ;";
    for (int byte = 1; byte < 256; ++byte) {
        password += byte == '\n' ? '"' : static_cast<char>(byte);
    }
    EXPECT_EQ(Session("Password=\"" + password + '"').Password, password);
}

TEST(SessionFileTest, IsTheSitesWhenTheBattleReportsToIt) {
    const auto fromSite = [](const std::string& text) {
        return IsFromSite(ReadSessionFile(text, "fallback"), "http://site:81/");
    };
    EXPECT_TRUE(fromSite(ReportingTo("http://site:81/lobby")));
    EXPECT_FALSE(fromSite(ReportingTo("http://elsewhere:81/lobby")));
    EXPECT_FALSE(fromSite("[SESSION]\nPassword=" + netbattle::EncodeLobbyText({"http://site:81"})));
    EXPECT_FALSE(fromSite(""));
}

class LauncherTest : public testing::Test {
protected:
    LauncherTest() {
        const std::string site = platform::LoadSettings(Computer.Installation()).SiteRootUrl;
        platform::SaveFile(Computer.Home() / "my battle.gravok",
                           platform::AsBytes(ReportingTo(site + "lobby")));
        platform::SaveFile(Computer.Home() / "other battle.gravok",
                           platform::AsBytes(ReportingTo("http://elsewhere/lobby")));
    }

    std::unique_ptr<tests::TProcess> Launch(const std::string& firstWord) {
        return Computer.Start(kProgramName, {Computer.Home() / firstWord, "battle.gravok"});
    }

    void ExpectApology(tests::TProcess& launcher) {
        Computer.AwaitActive("Error");
        Computer.Press({"Return"});
        EXPECT_EQ(launcher.AwaitExit(), 255);
    }

    tests::TComputer Computer;
};

TEST_F(LauncherTest, StartsTheGameForTheLobbyAndEndsWithIt) {
    Computer.ReplaceProgram("Gravok Fracas", "echo \"$@\" >arguments");
    EXPECT_EQ(Launch("my")->AwaitExit(), 0);
    EXPECT_EQ(TextOf(Computer.Installation() / "arguments"), "/LobbyGame\n");
}

TEST_F(LauncherTest, ApologisesForAMissingFileAForeignOneAndAMissingGame) {
    Computer.ReplaceProgram("Gravok Fracas", "touch started");
    ExpectApology(*Launch("your"));
    ExpectApology(*Launch("other"));
    EXPECT_FALSE(fs::exists(Computer.Installation() / "started"));
    fs::remove(Computer.Installation() / "Gravok Fracas");
    ExpectApology(*Launch("my"));
}

TEST(InstallationTest, RegistersTheFolderInWhichItLies) {
    const tests::TTemporaryFolder home;
    const fs::path folder = home.Path() / "100% \"$fun\"";
    fs::create_directories(folder / "pictures");
    for (const char* file : {"install-desktop", "pictures/icon.png"}) {
        fs::copy(tests::GameFolder() / file, folder / file);
    }
    const tests::TEnvironment environment{
        {"HOME", home.Path()}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", ""}};
    ASSERT_EQ(tests::TProcess({{folder / "install-desktop"}, environment}).AwaitExit(), 0);

    const fs::path data = home.Path() / ".local/share";
    const platform::TIniFile entry(TextOf(data / "applications/gravok-fracas-launcher.desktop"));
    EXPECT_EQ(entry.ReadString("Desktop Entry", "Exec", ""),
              "env -C \"" + home.Path().string() + R"(/100%% \\"\\$fun\\"" "./Quor32" %f)");
    EXPECT_THAT(entry.ReadString("Desktop Entry", "MimeType", ""), HasSubstr(kSessionFileType));
    EXPECT_THAT(TextOf(data / "mime/packages/gravok-fracas.xml"),
                testing::AllOf(HasSubstr(kSessionFileType), HasSubstr(kSessionFileExtension)));
    EXPECT_TRUE(fs::exists(data / "icons/hicolor/256x256/apps/gravok-fracas.png"));
}

}  // namespace
}  // namespace launcher
