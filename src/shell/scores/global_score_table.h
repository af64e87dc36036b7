#pragma once

#include <QDialog>

#include "core/scores/score_dialogs.h"
#include "shell/dialogs/shell_dialog_context.h"

namespace shell {

// The high scores, with a page for each local mode. It opens on the page of `mode`, or the last.
class TGlobalScoreTable final : public QDialog {
public:
    TGlobalScoreTable(QWidget* parent, const TShellDialogContext& context,
                      const core::TScoreTables& tables, core::TGameMode mode);
};

}  // namespace shell
