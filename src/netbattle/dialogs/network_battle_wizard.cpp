/*
 * Builds the frame of a battle dialog: a picture beside a stack of pages, with a rule and a row of
 * buttons below. Next and Cancel call the virtual accept and reject, so a derived window decides
 * what they do by overriding them. A page goes in through AddPage before ShowPage can bring it to
 * the front.
 */
#include "netbattle/dialogs/network_battle_wizard.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPushButton>
#include <QStackedWidget>

namespace netbattle {
namespace {

constexpr int kPageWidth = 380;
constexpr int kPictureGap = 14;

QPushButton* MakeButton(const char* name, const char* caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then click
    // one of them.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TNetworkBattleWizard::TNetworkBattleWizard(const TBattleDialogContext& context)
    : QDialog(&context.MainWindow),
      StepNotebook_(new QStackedWidget),
      Minimize_(MakeButton("Minimize", "Minimize and Wait")),
      Back_(MakeButton("btnBack", "< Back")),
      Next_(MakeButton("btnNext", "Next >")) {
    setWindowTitle("Network Battle Wizard");
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    StepNotebook_->setMinimumWidth(kPageWidth);

    auto* body = new QHBoxLayout;
    body->setSpacing(kPictureGap);
    body->addWidget(MakePicturePanel(context, "NetworkWizard"));
    body->addWidget(StepNotebook_);

    auto* rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    auto* cancel = MakeButton("btnCancel", "Cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Minimize_);
    buttons->addStretch();
    buttons->addWidget(Back_);
    buttons->addWidget(Next_);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(rule);
    layout->addLayout(buttons);

    connect(Minimize_, &QPushButton::clicked, [] { SetApplicationMinimized(true); });
    connect(Next_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TNetworkBattleWizard::AddPage(QWidget* page) {
    // The page needs its layout by now, as layout() is null without one. Its margins go because
    // the window's layout has its own.
    page->layout()->setContentsMargins({});
    StepNotebook_->addWidget(page);
}

void TNetworkBattleWizard::ShowPage(QWidget* page) {
    StepNotebook_->setCurrentWidget(page);
}

}  // namespace netbattle
