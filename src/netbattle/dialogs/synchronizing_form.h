#pragma once

#include <string>

#include <QDialog>

#include "netbattle/battle_dialogs.h"
#include "netbattle/dialogs/battle_dialog_context.h"

class QLabel;

namespace netbattle {

// "Please wait". Dismissing it only leaves word; the window stays until it is destroyed.
class TSynchronizingForm final : public QDialog, public DPleaseWait {
public:
    explicit TSynchronizingForm(const TBattleDialogContext& context);

    void SetInfo(const std::string& text) override;
    bool Dismissed() const override { return Dismissed_; }

    void reject() override { Dismissed_ = true; }

private:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

    QLabel* Info_;
    bool Dismissed_ = false;
};

}  // namespace netbattle
