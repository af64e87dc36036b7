#pragma once

#include <string>

#include <QDialog>

#include "core/scores/battle_report.h"
#include "netbattle/dialogs/battle_dialog_context.h"

namespace netbattle {

// Everybody's place at the end of a battle.
class TNetworkReport final : public QDialog {
public:
    TNetworkReport(const TBattleDialogContext& context, const std::string& sessionName,
                   const core::TBattleReport& report);
};

}  // namespace netbattle
