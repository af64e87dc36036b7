/*
 * Builds a small dialog with the request's caption and an edit line that already holds the
 * suggested name, then moves it to the corner the request asks for. The caller runs it and reads
 * `WinnerName` while the dialog still exists.
 */
#include "shell/scores/winner_capturer.h"

#include <QLineEdit>

#include "shell/controls/parts.h"

namespace shell {
namespace {

constexpr int kLongestName = 18;
constexpr int kCaptionWidth = 244;

}  // namespace

TWinnerCapturer::TWinnerCapturer(QWidget* parent, const TShellDialogContext& context,
                                 const core::TWinnerRequest& request, QPoint corner)
    : QDialog(parent), WinnerName_(new QLineEdit) {
    setWindowTitle("New Winner");

    QLabel* caption = MakeParagraph(ToQString(request.Caption));
    caption->setAlignment(Qt::AlignCenter);
    caption->setMinimumWidth(kCaptionWidth);
    // A suggested name longer than this is cut by `setText` as well.
    WinnerName_->setMaxLength(kLongestName);
    WinnerName_->setText(ToQString(request.Name));
    // Typing replaces the suggestion at once, and OK alone keeps it.
    WinnerName_->selectAll();
    auto* label = new QLabel("Name :");
    label->setBuddy(WinnerName_);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(MakePicture(context.Icon("WinnerIcon"), kHeadingIcon), 0, 0);
    layout->addWidget(caption, 0, 1);
    layout->addWidget(label, 1, 0);
    layout->addWidget(WinnerName_, 1, 1);
    layout->addWidget(TDialogButtons(*this).Row, 2, 0, 1, 2);
    WinnerName_->setFocus();
    Place(corner, request.AlignRight);
}

void TWinnerCapturer::Place(QPoint corner, bool alignRight) {
    // The layout must settle the size first, or `width()` would be that of a dialog not yet laid
    // out. With the corner at x = 500 and a width of 300, right alignment puts the left edge at
    // 200.
    layout()->activate();
    move(corner - QPoint(alignRight ? width() : 0, 0));
}

std::string TWinnerCapturer::WinnerName() const {
    return WinnerName_->text().toStdString();
}

}  // namespace shell
