/*
 * Shows a small tip window over the game and lets the player switch it off for later. The
 * constructor builds it once, ShowTip places and shows it, and Close hides it, so it can be shown
 * again.
 */
#include "netbattle/dialogs/observing_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

#include "platform/desktop/text_widgets.h"

namespace netbattle {
namespace {

constexpr int kCornerGap = 14;
constexpr int kTextWidth = 300;

QPalette TipColors(QPalette colors) {
    const QPalette tip = QToolTip::palette();
    // Without a color group setColor fills all groups, so the tip looks the same whether its
    // window is active or not.
    colors.setColor(QPalette::Window, tip.color(QPalette::Inactive, QPalette::ToolTipBase));
    colors.setColor(QPalette::WindowText, tip.color(QPalette::Inactive, QPalette::ToolTipText));
    return colors;
}

}  // namespace

TObservingForm::TObservingForm(QWidget& mainWindow,
                               const std::function<void(bool show)>& onShowAgainChanged)
    : QWidget(&mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowDoesNotAcceptFocus) {
    setWindowTitle("Network game position");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setPalette(TipColors(palette()));

    QLabel* info = platform::MakeParagraph(
        "Now you can stay to observe the rest of the battle. Press 'F1' to 'F10'  to cycle through "
        "players shown to the right, or press 'Esc' to finish and go shopping!");
    info->setMinimumWidth(kTextWidth);

    auto* neverAgain = new QCheckBox("Don't show me this Tip again");
    // The lambda holds its own copy of the callback, as the reference may not outlive the
    // constructor. The box asks the opposite question: checking it passes false.
    connect(neverAgain, &QCheckBox::toggled,
            [onShowAgainChanged](bool checked) { onShowAgainChanged(!checked); });

    auto* close = new QPushButton("Close");
    connect(close, &QPushButton::clicked, this, &QWidget::hide);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(info, 0, 0, 1, 2);
    layout->addWidget(neverAgain, 1, 0);
    layout->addWidget(close, 1, 1, Qt::AlignRight);
}

void TObservingForm::ShowTip() {
    // The size must be settled before height() is used below. A game 600 high and a tip 100 high
    // give y = 600 - 100 - 14 = 486.
    adjustSize();
    const QWidget& game = *parentWidget();
    move(game.mapToGlobal(QPoint(kCornerGap, game.height() - height() - kCornerGap)));
    show();
}

}  // namespace netbattle
