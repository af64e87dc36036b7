// Plays the kept games again and replaces their recordings and outcomes. A developer runs it on
// purpose, after a change to the rules or to the events that is meant to change every replay.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/replays/support/recorded_games.h"

int main() {
    try {
        const std::vector<tests::TRecordedGame> games = tests::PlayKeptGames();
        // Every game is checked before any file is replaced, so a failure leaves the old set whole.
        for (const tests::TRecordedGame& game : games) {
            if (const std::string replayed = tests::ReplayOutcome(game.Recording);
                replayed != game.Outcome) {
                std::cerr << game.Name << ": its replay does not come to what the game did\n"
                          << game.Outcome << "but to\n"
                          << replayed;
                return 1;
            }
        }
        const std::filesystem::path folder = tests::KeptGamesFolder();
        for (const tests::TRecordedGame& game : games) {
            const platform::TBytes recording = core::EncodeRecording(game.Recording);
            platform::SaveFile(folder / (game.Name + ".replay"), recording);
            platform::SaveFile(folder / (game.Name + ".outcome"), platform::AsBytes(game.Outcome));
            std::cout << game.Name << ": " << recording.size() << " bytes\n";
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
