/*
 * Offers the game modes as radio buttons with descriptions and keeps OK disabled until one is
 * checked. The table of choices drives the rows, and each button's id in the group is its mode's
 * number, which GetChosenMode turns back into a mode. The form stores nothing itself; its answers
 * are read through the two getters.
 */
#include "shell/dialogs/first_game_form.h"

#include <array>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/desktop/text_widgets.h"

namespace shell {
namespace {

struct TModeChoice {
    core::TGameMode Mode;
    const char* Description;
};

// The rows appear in this order, and the first gets the keyboard focus. Captions come from
// core::ModeRules, so a row needs just its description here.
constexpr std::array kModeChoices{
    TModeChoice{core::gmTraining,
                "This is classic Pilex. That means no weapons, defenses or multiple players."},
    TModeChoice{core::gmSelfAttack,
                "In self attack you will always engage a rival with equal skills than yours: "
                "yourself. You will play alone, but all weapon attacks will be redirected to you. "
                "All weapons and defenses are available."},
    TModeChoice{core::gmHandToHand,
                "Two people on the same computer. All weapons and defenses are available."},
    TModeChoice{core::gmNetworkBattle,
                "Up to 11 people in a Network environment. You need to buy weapons and defenses "
                "from the Shop (Main Menu)."},
};

constexpr int kDescriptionWidth = 460;
constexpr int kDescriptionIndent = 22;

}  // namespace

TFirstGameForm::TFirstGameForm(QWidget* parent)
    : QDialog(parent), Modes_(new QButtonGroup(this)), Default_(new QCheckBox("Set as default")) {
    setWindowTitle("New Game");

    auto* line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    buttons->addButton("&Help", QDialogButtonBox::HelpRole);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Default_);
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel("Please choose one of the following game modes:"));
    layout->addLayout(MakeChoices());
    layout->addWidget(line);
    layout->addLayout(bottom);

    ok->setDefault(true);
    ok->setEnabled(false);
    Default_->setEnabled(false);
    // The group is exclusive, so after the first choice one button stays checked and nothing has
    // to be disabled again. The signal also comes for the button that loses its check, which
    // changes nothing here.
    connect(Modes_, &QButtonGroup::idToggled, this, [this, ok] {
        ok->setEnabled(true);
        Default_->setEnabled(true);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Focus alone checks nothing, so OK stays disabled until the player picks.
    Modes_->buttons().front()->setFocus();
}

QLayout* TFirstGameForm::MakeChoices() {
    auto* choices = new QVBoxLayout;
    choices->setSpacing(0);
    for (const TModeChoice& choice : kModeChoices) {
        auto* button = new QRadioButton(core::ModeRules(choice.Mode).Caption);
        platform::SetBold(*button);
        // The id must not be negative: Qt takes -1 as a request to assign one itself, and
        // GetChosenMode reads a negative id as no choice.
        Modes_->addButton(button, static_cast<int>(choice.Mode));

        QLabel* description = platform::MakeParagraph(choice.Description);
        description->setContentsMargins(kDescriptionIndent, 0, 0, 0);
        description->setMinimumWidth(kDescriptionWidth);

        choices->addSpacing(8);
        choices->addWidget(button);
        choices->addWidget(description);
    }
    return choices;
}

core::TGameMode TFirstGameForm::GetChosenMode() const {
    // The id is -1 while no button is checked. A mode checked before the dialog was cancelled is
    // still returned, so the dialog's result matters too.
    const int chosen = Modes_->checkedId();
    return chosen < 0 ? core::gmEmpty : static_cast<core::TGameMode>(chosen);
}

bool TFirstGameForm::SetAsDefault() const {
    return Default_->isChecked();
}

}  // namespace shell
