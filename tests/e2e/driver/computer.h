#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/driver/desktop.h"
#include "tests/support/folders.h"

namespace tests {

// One person's computer: a desktop, a fresh copy of the game folder, and home and runtime folders
// of its own. A test of a battle makes several. Its programs must end before it does.
class TComputer : public TDesktop {
public:
    explicit TComputer(platform::TSize screen = {1024, 768});

    std::filesystem::path Installation() const { return Disk_.Path() / "game"; }
    std::filesystem::path Home() const { return Disk_.Path() / "home"; }
    std::filesystem::path RuntimeFolder() const { return Disk_.Path() / "run"; }

    // Starts a program of the installation.
    std::unique_ptr<TProcess> Start(const std::string& program,
                                    std::vector<std::string> arguments = {}) const;

    // Puts a shell script in the place of a program of the installation.
    void ReplaceProgram(const std::string& program, const std::string& script) const;

    // Of the programs started from now on. Sound goes to a silent device unless this is changed.
    TEnvironment Environment;

    // Words put before each program's, such as a command that runs it in another network.
    std::vector<std::string> Launcher;

private:
    void Install() const;

    TTemporaryFolder Disk_;
};

}  // namespace tests
