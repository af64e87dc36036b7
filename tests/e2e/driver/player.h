#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/driver/computer.h"

namespace tests {

// A person who plays the game on a computer. Each step waits until the program has done its part,
// and raises platform::EError when it never does.
class TPlayer {
public:
    TPlayer(TComputer& computer, std::string name, std::string password = "secret");

    void StartGame(const std::vector<std::string>& arguments = {});

    // The window belongs to a game that the lobby has started, which is now this player's.
    void AdoptGame(const TWindow& window);
    TProcess& Program() { return *Program_; }
    const TProcess& Program() const { return *Program_; }

    // Fills in the login form, with what is given or with the player's own name and password.
    void TypeCredentials(const std::string& name, const std::string& password);
    void LogIn();
    void SignUp();

    // Answers the message box of that title with its default button.
    void Dismiss(const std::string& title);

    // By the menus' letters: "gnt" is Game, New, Training Game.
    void ChooseMenu(const std::string& letters);

    // The main window, once it is active and in that state.
    TWindow AwaitMenus() const { return AwaitMainWindow(Caption(), true); }
    TWindow AwaitPlayScreen() const { return AwaitMainWindow(Caption(), false); }
    TWindow AwaitPause() const { return AwaitMainWindow(Caption() + " [Paused]", false); }

    // Leaves through the menu, and answers with the exit code.
    int Quit();

    std::string Caption() const { return "Gravok Fracas - " + Name_; }

private:
    TWindow AwaitMainWindow(const std::string& caption, bool framed) const;

    TComputer& Computer_;
    std::string Name_;
    std::string Password_;
    std::unique_ptr<TProcess> Program_;
};

}  // namespace tests
