#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/config.h"
#include "core/tables/style_facts.h"
#include "tests/e2e/driver/player.h"
#include "tests/transport/support/isolated_transport.h"

namespace tests {

struct TBattlerOptions {
    std::string Name;
    core::TStyleId Style = core::TStyleId::Mystic;
    platform::TSize Screen{1024, 768};
    bool Scripted = false;              // the scripted player steers this one's board
    TEnvironment Environment;           // added to the computer's, for the game
    std::vector<std::string> Launcher;  // the computer's
    bool LocalNetwork = false;          // instead of this computer only
};

// From the press on Next in the wizard's session page.
struct TJoinTimes {
    std::chrono::duration<double> ToWaitingRoom;  // where the newcomer lists everybody
    std::chrono::duration<double> ToHostsList;
};

// A player with every weapon and defense and no money, at a computer of their own, who battles on
// the loopback provider alone.
class TBattler {
public:
    // Returns at the game's menus.
    TBattler(const TIsolatedTransport& network, const TBattlerOptions& options);

    // Each goes through the wizard and returns in the waiting room. Joining also waits until the
    // host lists the newcomer.
    void Host(int rounds);
    TJoinTimes Join(const TBattler& host);

    void PressStart() { Computer.Press({"alt+s"}); }

    // Drops piece after piece until a window with that title comes up.
    void LoseUntil(const std::string& title);

    void CloseReport() { Player.Dismiss("Network Game Report"); }

    std::unique_ptr<core::TConfig2> SavedProfile() const;

    TComputer Computer;
    TPlayer Player;

private:
    std::filesystem::path ProfileFile() const;
    void SaveProfile(const TBattlerOptions& options) const;

    // The wizard's pages share one title, so each is known by a heading unlike the one before.
    TPicture AwaitPageAfter(const TPicture& heading) const;
    TPicture ChooseProvider();
    TPicture ListedPlayers() const;

    std::string Name_;
    bool LocalNetwork_;
};

}  // namespace tests
