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

using TWallTime = std::chrono::system_clock::time_point;
using std::chrono::milliseconds;

// How long a join took, from Next: to the joiner's list of all the others, and to the host's list
// with the newcomer, which may come first.
struct TJoinTimes {
    milliseconds ToOwnList{};
    milliseconds ToHostsList{};
};

// A player with every weapon and defense and no money, at a computer of their own, who battles on
// the loopback provider alone.
class TBattler {
public:
    // Returns at the game's menus.
    TBattler(const TIsolatedTransport& network, const TBattlerOptions& options);

    // Each goes through the wizard and returns in the waiting room. Joining also waits until the
    // newcomer lists every other player, and the host lists the newcomer.
    void Host(int rounds);
    TJoinTimes Join(const TBattler& host);

    void PressStart() { Computer.Press({"alt+s"}); }

    // Drops piece after piece until a window with that title comes up.
    void LoseUntil(const std::string& title);

    void CloseReport() { Player.Dismiss("Network Game Report"); }

    std::unique_ptr<core::TConfig2> SavedProfile() const;

    // Of the program's main thread: how much later than asked a timer of its ran, at worst.
    milliseconds MaxLateness(TWallTime from, TWallTime to = std::chrono::system_clock::now()) const;

    // The players in the waiting room's list now, and when there were that many first after
    // `since`.
    int Listed() const;
    TWallTime AwaitListed(int count, TWallTime since) const;

    // Stops the probe for good, so that what the program does is measured without it.
    void StopProbe() const;

    TComputer Computer;
    TPlayer Player;

private:
    struct TProbeNote {
        TWallTime Time;
        std::string Kind;
        int Value = 0;
    };

    std::filesystem::path ProbeFile() const;
    std::vector<TProbeNote> ProbeNotes() const;
    std::filesystem::path ProfileFile() const;
    void SaveProfile(const TBattlerOptions& options) const;

    // The wizard's pages share one title, so each is known by a heading unlike the one before.
    TPicture AwaitPageAfter(const TPicture& heading) const;
    TPicture ChooseProvider();

    std::string Name_;
    bool LocalNetwork_;
};

}  // namespace tests
