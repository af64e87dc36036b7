#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/scores/battle_report.h"
#include "netbattle/battle_dialogs.h"
#include "netbattle/dialogs/battle_dialog_context.h"

namespace netbattle {

class TDesktopBattleDialogs final : public DBattleDialogs {
public:
    // `connecting` is the window of a lobby start, or null. It goes when the first page appears or
    // the attempt to connect is over.
    TDesktopBattleDialogs(TBattleDialogContext context, std::unique_ptr<QWidget> connecting);
    ~TDesktopBattleDialogs() override;

    std::unique_ptr<DMainWindowLock> LockMainWindow() override;
    std::unique_ptr<DConnectionWizard> CreateWizard() override;
    std::unique_ptr<DWaitingRoom> OpenWaitingRoom(TWaitingRoomSetup setup) override;
    std::unique_ptr<DPleaseWait> OpenPleaseWait() override;
    void RestoreApplication() override;

    // Modal.
    void ShowNetworkReport(const std::string& sessionName, const core::TBattleReport& report);

private:
    TBattleDialogContext Context_;
    std::unique_ptr<QWidget> Connecting_;
};

}  // namespace netbattle
