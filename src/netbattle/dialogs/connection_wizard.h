#pragma once

#include <functional>

#include "netbattle/battle_dialogs.h"
#include "netbattle/dialogs/network_battle_wizard.h"

class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;

namespace netbattle {

// The wizard's first two pages. Between its questions the transport is at work and the pointer
// shows that the program is busy.
class TConnectionWizard final : public TNetworkBattleWizard, public DConnectionWizard {
public:
    // `onFirstPage` is called whenever the wizard starts at its beginning.
    TConnectionWizard(const TBattleDialogContext& context, std::function<void()> onFirstPage);
    ~TConnectionWizard() override;

    std::optional<int> ChooseProvider(const std::vector<std::string>& providers) override;
    TSessionAnswer ChooseSession(const std::vector<std::string>& sessions,
                                 const std::string& userName) override;
    bool AskBattlePassword(const std::string& expected) override;

private:
    int AskAndStay();
    QWidget* MakeConnectionPage();
    QWidget* MakeSessionPage();
    QWidget* MakeCreateFields();
    QListWidget* MakeList(const char* name);

    void OpenLobby();
    void UpdateSessionPage();
    void CreateChosen();

    const TBattleDialogContext& Context_;
    std::function<void()> OnFirstPage_;
    QString DefaultBattleName_;  // empty once it has been filled in

    QListWidget* ServiceListBox_ = nullptr;
    QRadioButton* Join_ = nullptr;
    QListWidget* SessionListBox_ = nullptr;
    QRadioButton* Create_ = nullptr;
    QWidget* CreateFields_ = nullptr;
    QLineEdit* SessionEdit_ = nullptr;
    QSpinBox* MaxPlayersEdit_ = nullptr;
    QSpinBox* RoundsEdit_ = nullptr;
    QWidget* ConnectionPage_;
    QWidget* SessionPage_;
};

}  // namespace netbattle
