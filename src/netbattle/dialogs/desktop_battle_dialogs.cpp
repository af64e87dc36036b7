/*
 * Creates the desktop windows for the battle's stages and hands them out through their interfaces.
 * It also owns the notice of a lobby start, which is removed by whichever comes first: the
 * wizard's first page, the waiting room or the end of a main window lock. The objects returned
 * refer to members of this one, so it must outlive them.
 */
#include "netbattle/dialogs/desktop_battle_dialogs.h"

#include <utility>

#include "netbattle/dialogs/connection_wizard.h"
#include "netbattle/dialogs/network_report.h"
#include "netbattle/dialogs/synchronizing_form.h"
#include "netbattle/dialogs/waiting_room_form.h"

namespace netbattle {
namespace {

// Disables the main window for as long as it lives, and on a palette screen hides it too. It
// remembers whether it did the hiding, so a window that was already hidden stays hidden at the
// end.
class TMainWindowLock final : public DMainWindowLock {
public:
    TMainWindowLock(const TBattleDialogContext& context, std::unique_ptr<QWidget>& connecting)
        : Window_(context.MainWindow),
          Connecting_(connecting),
          Hidden_(context.Display.IsPaletteScreen() && Window_.isVisible()) {
        Window_.setEnabled(false);
        if (Hidden_) {
            Window_.hide();
        }
    }

    ~TMainWindowLock() override {
        // Clears the owner's pointer through the reference, so the notice also goes when an
        // attempt ends before any page appeared.
        Connecting_.reset();
        Window_.setEnabled(true);
        if (Hidden_) {
            Window_.show();
        }
        Window_.activateWindow();
        Window_.setFocus();
    }

private:
    QWidget& Window_;
    std::unique_ptr<QWidget>& Connecting_;
    bool Hidden_;
};

}  // namespace

TDesktopBattleDialogs::TDesktopBattleDialogs(TBattleDialogContext context,
                                             std::unique_ptr<QWidget> connecting)
    : Context_(std::move(context)), Connecting_(std::move(connecting)) {}

TDesktopBattleDialogs::~TDesktopBattleDialogs() = default;

std::unique_ptr<DMainWindowLock> TDesktopBattleDialogs::LockMainWindow() {
    return std::make_unique<TMainWindowLock>(Context_, Connecting_);
}

std::unique_ptr<DConnectionWizard> TDesktopBattleDialogs::CreateWizard() {
    // The callback reaches back into this object whenever the wizard starts at its provider page;
    // a repeated reset does nothing.
    return std::make_unique<TConnectionWizard>(Context_, [this] { Connecting_.reset(); });
}

std::unique_ptr<DWaitingRoom> TDesktopBattleDialogs::OpenWaitingRoom(TWaitingRoomSetup setup) {
    // A lobby start can get here without a wizard page having been shown, so the notice may still
    // be open.
    Connecting_.reset();
    auto room = std::make_unique<TWaitingRoomForm>(Context_, setup);
    room->show();
    return room;
}

std::unique_ptr<DPleaseWait> TDesktopBattleDialogs::OpenPleaseWait() {
    auto form = std::make_unique<TSynchronizingForm>(Context_);
    form->show();
    return form;
}

void TDesktopBattleDialogs::RestoreApplication() {
    SetApplicationMinimized(false);
}

void TDesktopBattleDialogs::ShowNetworkReport(const std::string& sessionName,
                                              const core::TBattleReport& report) {
    // Held until the function returns, so the main window stays locked and hidden while the report
    // is open. On other screens it is null and nothing is locked here.
    const auto alone = Context_.Display.IsPaletteScreen() ? LockMainWindow() : nullptr;
    TNetworkReport(Context_, sessionName, report).exec();
}

}  // namespace netbattle
