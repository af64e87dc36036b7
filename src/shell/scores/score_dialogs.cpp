/*
 * Runs each score dialog modally over the game form, so both calls return only when the player has
 * closed the dialog.
 */
#include "shell/scores/score_dialogs.h"

#include "shell/scores/global_score_table.h"
#include "shell/scores/winner_capturer.h"
#include "shell/window/game_form.h"

namespace shell {

std::string TScoreDialogs::AskWinnerName(const core::TWinnerRequest& request) {
    // The request's corner belongs to the form, while a dialog is placed in screen coordinates.
    TWinnerCapturer dialog(&Form_, Context_, request, Form_.ToScreen(request.Corner));
    return dialog.exec() == QDialog::Accepted ? dialog.WinnerName() : "";
}

void TScoreDialogs::ShowHighScores(const core::TScoreTables& tables, core::TGameMode mode) {
    TGlobalScoreTable(&Form_, Context_, tables, mode).exec();
}

}  // namespace shell
