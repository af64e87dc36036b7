#pragma once

#include <QDialog>

#include "netbattle/dialogs/battle_dialog_context.h"

class QPushButton;
class QStackedWidget;

namespace netbattle {

// The frame that the connection pages and the waiting room share: picture, notebook and buttons.
class TNetworkBattleWizard : public QDialog {
protected:
    explicit TNetworkBattleWizard(const TBattleDialogContext& context);

    // The wizard owns the page from then on.
    void AddPage(QWidget* page);
    void ShowPage(QWidget* page);

    QPushButton& MinimizeButton() const { return *Minimize_; }
    QPushButton& BackButton() const { return *Back_; }
    QPushButton& NextButton() const { return *Next_; }

private:
    QStackedWidget* StepNotebook_;
    QPushButton* Minimize_;
    QPushButton* Back_;
    QPushButton* Next_;
};

}  // namespace netbattle
