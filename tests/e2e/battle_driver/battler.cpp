#include "tests/e2e/battle_driver/battler.h"

#include <algorithm>
#include <filesystem>

#include "platform/files.h"
#include "shell/profiles/profile_file.h"
#include "tests/e2e/driver/waiting.h"

namespace tests {
namespace {

constexpr auto kPassword = "secret";
constexpr auto kWizardTitle = "Network Battle Wizard";

// In the wizard's window, in pixels.
constexpr int kHeadingHeight = 32;
constexpr int kChatAndButtonsHeight = 90;

// Until a window has painted itself it shows what lay there before, and its margin is not plain.
bool IsPainted(const TPicture& heading) {
    const uint32_t margin = heading.At({0, 0});
    const auto firstRow = heading.Pixels.begin();
    return margin != 0 &&
           std::count(firstRow, firstRow + heading.Size.Width, margin) == heading.Size.Width;
}

}  // namespace

TBattler::TBattler(const TIsolatedTransport& network, const TBattlerOptions& options)
    : Computer(options.Screen),
      Player(Computer, options.Name, kPassword),
      Name_(options.Name),
      LocalNetwork_(options.LocalNetwork) {
    network.Install(Computer.Installation());
    Computer.Environment.insert(options.Environment.begin(), options.Environment.end());
    Computer.Launcher = options.Launcher;
    if (options.Scripted) {
        std::filesystem::copy_file(GameFolder() / "../bin/scripted_game",
                                   Computer.Installation() / "Gravok Fracas",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    SaveProfile(options);
    Player.StartGame();
    Player.LogIn();
    Player.AwaitMenus();
}

std::filesystem::path TBattler::ProfileFile() const {
    return Computer.Installation() / "Users" / (Name_ + std::string(shell::kProfileExtension));
}

void TBattler::SaveProfile(const TBattlerOptions& options) const {
    const auto config = core::CreateAllWeaponsConfig();
    config->General.StyleName = StyleFacts(options.Style).Name;
    config->General.Player = {.Name = Name_, .Password = kPassword, .Money = 0};
    std::filesystem::create_directory(ProfileFile().parent_path());
    platform::SaveFile(ProfileFile(), shell::EncodeProfile(*config));
}

std::unique_ptr<core::TConfig2> TBattler::SavedProfile() const {
    return shell::DecodeProfile(platform::LoadFile(ProfileFile()), kPassword);
}

void TBattler::Host(int rounds) {
    const TPicture sessionPage = ChooseProvider();
    Computer.Type("\t\t" + std::to_string(rounds) + '\n');
    AwaitPageAfter(sessionPage);
}

TJoinTimes TBattler::Join(const TBattler& host) {
    using TClock = std::chrono::steady_clock;
    const TPicture listed = host.ListedPlayers();
    const TPicture sessionPage = ChooseProvider();
    const TClock::time_point next = TClock::now();
    Computer.Press({"Return"});
    AwaitPageAfter(sessionPage);
    const TClock::time_point inRoom = TClock::now();
    Await("the newcomer in the host's list", [&] { return host.ListedPlayers() != listed; });
    return {.ToWaitingRoom = inRoom - next, .ToHostsList = TClock::now() - next};
}

void TBattler::LoseUntil(const std::string& title) {
    Await(title, [&] {
        Computer.Press({"Down"});
        return Computer.FindWindow(title).has_value();
    });
}

TPicture TBattler::ChooseProvider() {
    Player.ChooseMenu("gnn");
    const TPicture providerPage = AwaitPageAfter({});
    Computer.Press({LocalNetwork_ ? "Home" : "End", "Return"});
    return AwaitPageAfter(providerPage);
}

TPicture TBattler::AwaitPageAfter(const TPicture& heading) const {
    TPicture shown;
    Computer.AwaitWindow("the wizard's next page", [&](const TWindow& window) {
        if (window.Title != kWizardTitle || !window.Active) {
            return false;
        }
        platform::TRect top = window.Bounds;
        top.Bottom = top.Top + kHeadingHeight;
        shown = Computer.Screen().Capture(top);
        return IsPainted(shown) && shown != heading;
    });
    return shown;
}

TPicture TBattler::ListedPlayers() const {
    platform::TRect list = Computer.AwaitActive(kWizardTitle).Bounds;
    list.Bottom -= kChatAndButtonsHeight;
    return Computer.Screen().Capture(list);
}

}  // namespace tests
