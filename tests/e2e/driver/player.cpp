#include "tests/e2e/driver/player.h"

#include <utility>

#include "tests/e2e/driver/waiting.h"

namespace tests {

TPlayer::TPlayer(TComputer& computer, std::string name, std::string password)
    : Computer_(computer), Name_(std::move(name)), Password_(std::move(password)) {}

void TPlayer::StartGame(const std::vector<std::string>& arguments) {
    Program_ = Computer_.Start("Gravok Fracas", arguments);
}

void TPlayer::AdoptGame(const TWindow& window) {
    Program_ = std::make_unique<TProcess>(window.Process, "Gravok Fracas");
}

// The form offers a name, so the password has the focus.
void TPlayer::TypeCredentials(const std::string& name, const std::string& password) {
    Computer_.AwaitActive("Gravok Fracas - Login");
    Computer_.Press({"shift+Tab"});
    Computer_.Type(name + '\t' + password + '\n');
}

void TPlayer::LogIn() {
    TypeCredentials(Name_, Password_);
}

void TPlayer::SignUp() {
    LogIn();
    Computer_.AwaitActive("Gravok Fracas - New Player");
    Computer_.Type(Password_ + '\n');
}

void TPlayer::Dismiss(const std::string& title) {
    const TWindow box = Computer_.AwaitActive(title);
    Computer_.Press({"Return"});
    Await("the end of the box " + title, [&] {
        return !Computer_.FindWindow([&](const TWindow& window) { return window.Id == box.Id; });
    });
}

void TPlayer::ChooseMenu(const std::string& letters) {
    AwaitMenus();
    // A menu takes the keyboard and gives it back. A shortcut that is typed ahead of that reaches
    // a window which does not yet know that it is active again.
    for (size_t at = 0; at < letters.size(); ++at) {
        Computer_.Press({(at == 0 ? "alt+" : "") + letters.substr(at, 1)});
        const size_t open = at + 1 < letters.size() ? at + 1 : 0;
        Await("the menu " + letters, [&] { return Computer_.Screen().PopupCount() == open; });
    }
}

int TPlayer::Quit() {
    ChooseMenu("gx");
    Computer_.AwaitActive("Confirm");
    Computer_.Press({"y"});
    return Program_->AwaitExit();
}

TWindow TPlayer::AwaitMainWindow(const std::string& caption, bool framed) const {
    return Computer_.AwaitWindow(
        '"' + caption + (framed ? "\" with its frame" : "\" without a frame"),
        [&](const TWindow& window) {
            return window.Title == caption && window.Framed == framed && window.Active;
        });
}

}  // namespace tests
