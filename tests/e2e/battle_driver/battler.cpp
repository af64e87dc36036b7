/*
 * Runs one real game program on a desktop of its own and watches it from outside. The constructor
 * prepares the installation, the environment and the player's profile before it starts the game,
 * and ends with the menus up. From then on control goes in as key presses, and results come back
 * from window titles and pixels, from the notes in the timer probe's file, and from the saved
 * profile. The notes bear system clock times, so they compare directly with times that a test
 * takes itself.
 */
#include "tests/e2e/battle_driver/battler.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "shell/profiles/profile_file.h"
#include "tests/e2e/driver/waiting.h"

namespace tests {
namespace {

constexpr auto kPassword = "secret";
constexpr auto kWizardTitle = "Network Battle Wizard";
constexpr auto kProbeFile = "timer-probe";

// In the wizard's window, in pixels.
constexpr int kHeadingHeight = 32;

// Until a window has painted itself it shows what lay there before, and its margin is not plain.
bool IsPainted(const TPicture& heading) {
    // The top left pixel stands for the margin. A heading counts as painted when that pixel is not
    // 0 and the whole first row has its colour, so leftovers of another window in that row give it
    // away.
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
    // insert() keeps a value that is already there, so the options can add names but cannot
    // replace the computer's own, such as HOME. The assignments further down do replace what the
    // options gave.
    Computer.Environment.insert(options.Environment.begin(), options.Environment.end());
    Computer.Launcher = options.Launcher;
    Computer.Environment["LD_PRELOAD"] = GameFolder() / "../bin/timer_probe.so";
#ifdef __SANITIZE_ADDRESS__
    // The probe comes before the address sanitizer's runtime, which the program loads.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    // The caller's own options stay in front. If there are none the value is just
    // ":verify_asan_link_order=0". Without this setting the sanitizer's runtime ends the program
    // at its start when another library was loaded before it.
    Computer.Environment["ASAN_OPTIONS"] =
        std::string(sanitizer != nullptr ? sanitizer : "") + ":verify_asan_link_order=0";
#endif
    // Only the stem of the name: ProbeFile() looks for it with a dot and the program's process id
    // added.
    Computer.Environment["TIMER_PROBE_FILE"] = Computer.Home() / kProbeFile;
    if (options.Scripted) {
        // Without overwrite_existing the copy fails where a program of that name is already
        // installed.
        std::filesystem::copy_file(GameFolder() / "../bin/scripted_game",
                                   Computer.Installation() / "Gravok Fracas",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The profile has to be on disk before the login, which uses the same name and password.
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
    // The installation is copied without a "Users" folder, so it is made here. One that exists
    // already is no error.
    std::filesystem::create_directory(ProfileFile().parent_path());
    platform::SaveFile(ProfileFile(), shell::EncodeProfile(*config));
}

std::unique_ptr<core::TConfig2> TBattler::SavedProfile() const {
    return shell::DecodeProfile(platform::LoadFile(ProfileFile()), kPassword);
}

// For 2 rounds this types Tab, Tab, 2 and Enter. It returns once the heading differs from that of
// the page where the number was typed.
void TBattler::Host(int rounds) {
    const TPicture sessionPage = ChooseProvider();
    Computer.Type("\t\t" + std::to_string(rounds) + '\n');
    AwaitPageAfter(sessionPage);
}

TJoinTimes TBattler::Join(const TBattler& host) {
    // Nobody lists themselves, so the joiner and the host must reach the same count. If the host
    // lists 1 player, the newcomer makes 2 there, and the newcomer's own list gets the host and
    // that player, also 2.
    const int others = host.Listed() + 1;
    ChooseProvider();
    // Taken before the key press, so that no note the press leads to can be older than it.
    const TWallTime next = std::chrono::system_clock::now();
    Computer.Press({"Return"});
    const TWallTime ownList = AwaitListed(others, next);
    // Waiting for one list after the other does not distort the times: each comes from the note
    // itself, and a host's note that was written during the first wait is still found.
    const TWallTime hostsList = host.AwaitListed(others, next);
    return {.ToOwnList = std::chrono::duration_cast<milliseconds>(ownList - next),
            .ToHostsList = std::chrono::duration_cast<milliseconds>(hostsList - next)};
}

void TBattler::LoseUntil(const std::string& title) {
    Await(title, [&] {
        // The key is part of the condition, so each try presses it once more before it looks for
        // the window.
        Computer.Press({"Down"});
        return Computer.FindWindow(title).has_value();
    });
}

milliseconds TBattler::MaxLateness(TWallTime from, TWallTime to) const {
    milliseconds worst{};
    for (const TProbeNote& note : ProbeNotes()) {
        // Both ends of the span count. With no late note inside it the result is 0.
        if (note.Kind == "late" && note.Time >= from && note.Time <= to) {
            worst = std::max(worst, milliseconds(note.Value));
        }
    }
    return worst;
}

int TBattler::Listed() const {
    int listed = 0;
    for (const TProbeNote& note : ProbeNotes()) {
        // The last such note wins, as the notes are in file order. Before the first one the list
        // counts as empty.
        listed = note.Kind == "listed" ? note.Value : listed;
    }
    return listed;
}

TWallTime TBattler::AwaitListed(int count, TWallTime since) const {
    TWallTime when;
    Await(std::to_string(count) + " players in " + Name_ + "'s list", [&] {
        // The file is read anew at each try, as the program goes on writing. Only an exact count
        // will do, and the first note at or after `since` gives the time.
        const std::vector<TProbeNote> notes = ProbeNotes();
        const auto found = std::ranges::find_if(notes, [&](const TProbeNote& note) {
            return note.Kind == "listed" && note.Value == count && note.Time >= since;
        });
        when = found == notes.end() ? when : found->Time;
        return found != notes.end();
    });
    return when;
}

void TBattler::StopProbe() const {
    std::ofstream{ProbeFile().string() + ".off"};
}

std::filesystem::path TBattler::ProbeFile() const {
    return Computer.Home() /
           (std::string(kProbeFile) + '.' + std::to_string(Player.Program().Id()));
}

std::vector<TBattler::TProbeNote> TBattler::ProbeNotes() const {
    std::ifstream file(ProbeFile());
    std::vector<TProbeNote> notes;
    long long time = 0;
    TProbeNote note;
    // A note is three words: milliseconds since the clock's epoch, a kind and a number. "5000 late
    // 12" is a lateness of 12 ms, noted 5 s after the epoch. A file that is not there yet gives no
    // notes.
    while (file >> time >> note.Kind >> note.Value) {
        note.Time = TWallTime(milliseconds(time));
        notes.push_back(note);
    }
    return notes;
}

TPicture TBattler::ChooseProvider() {
    Player.ChooseMenu("gnn");
    // An empty picture is unlike every painted heading, so this takes the first page that shows.
    // The second wait needs that page's heading to notice the change.
    const TPicture providerPage = AwaitPageAfter({});
    Computer.Press({LocalNetwork_ ? "Home" : "End", "Return"});
    return AwaitPageAfter(providerPage);
}

TPicture TBattler::AwaitPageAfter(const TPicture& heading) const {
    TPicture shown;
    Computer.AwaitWindow("the wizard's next page", [&](const TWindow& window) {
        // Pixels are captured from the screen and not from the window, so they are looked at only
        // while the wizard is the active window.
        if (window.Title != kWizardTitle || !window.Active) {
            return false;
        }
        platform::TRect top = window.Bounds;
        top.Bottom = top.Top + kHeadingHeight;
        shown = Computer.Screen().Capture(top);
        // An unpainted heading would also differ from the previous one, and would pass for the
        // next page without the first check.
        return IsPainted(shown) && shown != heading;
    });
    return shown;
}

}  // namespace tests
