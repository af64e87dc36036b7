/*
 * Puts a picture and a title in one row at the top of a vertical layout that derived classes fill
 * further; SetTitle changes both labels in place.
 */
#include "shell/controls/visual_control.h"

namespace shell {

TVisualControl::TVisualControl(const QIcon& icon, const QString& title, QSize iconSize)
    : Picture_(MakePicture(icon, iconSize)),
      Title_(Named("Title", MakeHeading(title))),
      TitleRow_(MakeRow({Picture_, Title_})),
      Body_(new QVBoxLayout(this)) {
    Body_->addLayout(TitleRow_);
}

void TVisualControl::SetTitle(const QIcon& icon, const QString& title) {
    // The label's present size picks the pixmap, so a new icon keeps the old one's room.
    Picture_->setPixmap(icon.pixmap(Picture_->size()));
    Title_->setText(title);
}

}  // namespace shell
