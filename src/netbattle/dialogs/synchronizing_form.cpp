/*
 * Shows a wait message beside an animation while the application's other windows take no input,
 * and records a dismissal for the caller to ask about. Minimizing this window minimizes the whole
 * application, and restoring it restores the application.
 */
#include "netbattle/dialogs/synchronizing_form.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "netbattle/dialogs/wait_animation.h"

namespace netbattle {
namespace {

constexpr int kInfoWidth = 220;
constexpr int kAnimationGap = 16;

}  // namespace

TSynchronizingForm::TSynchronizingForm(const TBattleDialogContext& context)
    : QDialog(&context.MainWindow, Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint),
      Info_(new QLabel) {
    setWindowTitle("Please wait");
    setWindowModality(Qt::ApplicationModal);
    Info_->setObjectName("lblInfo");
    Info_->setMinimumWidth(kInfoWidth);

    // The window takes the keyboard from the chat line, so a stray Enter or blank must not count.
    auto* dismiss = new QPushButton("&Dismiss");
    dismiss->setAutoDefault(false);
    // The call is virtual and lands in this class's reject, which sets Dismissed_ and hides
    // nothing.
    connect(dismiss, &QPushButton::clicked, this, &QDialog::reject);
    setFocus();

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(kAnimationGap);
    layout->addWidget(new TWaitAnimation(context.MainLibrary), 0, 0);
    layout->addWidget(Info_, 0, 1);
    layout->addWidget(dismiss, 1, 1, Qt::AlignRight);
}

void TSynchronizingForm::SetInfo(const std::string& text) {
    Info_->setText(QString::fromStdString(text));
}

void TSynchronizingForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // QDialog would turn Escape into reject; here it must not count as a dismissal.
        SetApplicationMinimized(true);
    } else {
        QDialog::keyPressEvent(event);
    }
}

void TSynchronizingForm::changeEvent(QEvent* event) {
    // Spontaneous events come from the window system. Changes the program makes itself are left
    // out, so SetApplicationMinimized is not called again in answer to them.
    if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
        SetApplicationMinimized(isMinimized());
    }
    QDialog::changeEvent(event);
}

}  // namespace netbattle
