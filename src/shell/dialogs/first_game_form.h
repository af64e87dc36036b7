#pragma once

#include <QDialog>

#include "core/settings/game_mode.h"

class QButtonGroup;
class QCheckBox;

namespace shell {

// Asks which game to start while the player has no default mode.
class TFirstGameForm : public QDialog {
public:
    explicit TFirstGameForm(QWidget* parent);

    // gmEmpty until one is chosen.
    core::TGameMode GetChosenMode() const;
    bool SetAsDefault() const;

private:
    QLayout* MakeChoices();

    QButtonGroup* Modes_;
    QCheckBox* Default_;
};

}  // namespace shell
