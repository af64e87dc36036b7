/*
 * Gives a virtual desktop its own copy of the game, its own home and its own environment, and
 * starts programs there. The folders come first, since the game is copied into one of them and the
 * environment names the others.
 */
#include "tests/e2e/driver/computer.h"

#include "platform/files.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

// What playing from the build's own game folder leaves behind.
bool IsPlayersOwn(const std::string& name) {
    // These are not copied, so each computer starts without players, settings or scores from
    // earlier games.
    return name == "Users" || name.ends_with(".cfg") || name.ends_with("Scores.info");
}

}  // namespace

TComputer::TComputer(platform::TSize screen) : TDesktop(screen) {
    for (const fs::path& folder : {Installation(), Home(), RuntimeFolder()}) {
        fs::create_directory(folder);
        // A runtime folder must be open to its owner alone.
        fs::permissions(folder, fs::perms::owner_all);
    }
    Install();
    // The XDG folders count as unset when empty, so programs fall back to their defaults below
    // HOME, which is this computer's.
    Environment = {
        {"DISPLAY", Display()},
        {"HOME", Home()},
        {"XDG_RUNTIME_DIR", RuntimeFolder()},
        {"XDG_CONFIG_HOME", ""},
        {"XDG_DATA_HOME", ""},
        {"XDG_CACHE_HOME", ""},
        {"XDG_CURRENT_DESKTOP", ""},
        {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
        {"SESSION_MANAGER", ""},
        {"QT_QPA_PLATFORM", "xcb"},
        {"QT_SCALE_FACTOR", ""},
        {"SDL_AUDIODRIVER", "dummy"},
        {"LC_ALL", "C.UTF-8"},
    };
}

std::unique_ptr<TProcess> TComputer::Start(const std::string& program,
                                           std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), Installation() / program);
    // Put in front last, so the order is launcher, program, arguments: with "ip netns exec x" the
    // program becomes an argument of ip.
    arguments.insert(arguments.begin(), Launcher.begin(), Launcher.end());
    return std::make_unique<TProcess>(TCommand{std::move(arguments), Environment});
}

void TComputer::ReplaceProgram(const std::string& program, const std::string& script) const {
    platform::SaveFile(Installation() / program, platform::AsBytes("#!/bin/sh\n" + script + '\n'));
    // The saved script needs the right to be executed before it can be started in the program's
    // place.
    fs::permissions(Installation() / program, fs::perms::owner_all);
}

void TComputer::Install() const {
    for (const fs::path& entry : fs::directory_iterator(GameFolder())) {
        if (!IsPlayersOwn(entry.filename())) {
            fs::copy(entry, Installation() / entry.filename(), fs::copy_options::recursive);
        }
    }
}

}  // namespace tests
