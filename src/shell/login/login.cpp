/*
 * Asks for credentials until a player is let in or the program should end. Preset credentials get
 * one silent try; after that each typed pair goes to the profile store, whose answer decides
 * between logging in, making a new player, asking again and ending.
 */
#include "shell/login/login.h"

namespace shell {
namespace {

using platform::TMessageKind;

enum class TOutcome { LoggedIn, AskAgain, End };

TOutcome AdmitNewPlayer(TProfileStore& profiles, DLoginForms& forms, const TCredentials& typed) {
    const std::optional<std::string> password = forms.NewPlayerDialog(typed);
    if (!password) {
        // Cancelling here leads back to the login form, while cancelling the login form ends the
        // loop.
        return TOutcome::AskAgain;
    }
    profiles.CreateNewPlayerConfig({typed.Name, *password});
    return TOutcome::LoggedIn;
}

TOutcome Admit(TProfileStore& profiles, DLoginForms& forms, platform::TMessageBoxes& boxes,
               const TCredentials& typed) {
    switch (profiles.ReadProfile(typed)) {
        case TReadResult::Read:
            return TOutcome::LoggedIn;
        case TReadResult::NoSuchFile:
            return AdmitNewPlayer(profiles, forms, typed);
        case TReadResult::Denied:
            boxes.Show(TMessageKind::Error,
                       "You have typed an invalid password or the configuration file is "
                       "corrupted, access is denied");
            return TOutcome::AskAgain;
        case TReadResult::LaterVersion:
            boxes.Show(TMessageKind::Information,
                       "Hey, where did you get that config file from?, ");
            // Leaves for End rather than AskAgain, so a profile of a later version stops the
            // login.
            break;
    }
    return TOutcome::End;
}

}  // namespace

bool Login(TProfileStore& profiles, DLoginForms& forms, platform::TMessageBoxes& boxes,
           const std::optional<TCredentials>& preset) {
    // Any result but Read is dropped without a message, and the player is asked instead.
    if (preset && profiles.ReadProfile(*preset) == TReadResult::Read) {
        return true;
    }
    TOutcome outcome = TOutcome::AskAgain;
    while (outcome == TOutcome::AskAgain) {
        const std::optional<TCredentials> typed = forms.AskCredentials();
        outcome = typed ? Admit(profiles, forms, boxes, *typed) : TOutcome::End;
    }
    return outcome == TOutcome::LoggedIn;
}

}  // namespace shell
