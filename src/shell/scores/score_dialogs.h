/*
 * Lets the game's core ask for a winner's name and show the scores through an interface, without
 * knowing the widgets behind it.
 */
#pragma once

#include "core/scores/score_dialogs.h"
#include "shell/dialogs/shell_dialog_context.h"

namespace shell {

class TGameForm;

class TScoreDialogs final : public core::DScoreDialogs {
public:
    TScoreDialogs(TGameForm& form, const TShellDialogContext& context)
        : Form_(form), Context_(context) {}

    std::string AskWinnerName(const core::TWinnerRequest& request) override;
    void ShowHighScores(const core::TScoreTables& tables, core::TGameMode mode) override;

private:
    // Both are borrowed and must outlive this object.
    TGameForm& Form_;
    const TShellDialogContext& Context_;
};

}  // namespace shell
