#pragma once

#include <QWidget>

#include "shell/controls/parts.h"

namespace shell {

// A panel or a page inside a dialog: a picture and a title, with its body beneath them.
class TVisualControl : public QWidget {
public:
    explicit TVisualControl(const QIcon& icon = {}, const QString& title = {},
                            QSize iconSize = kHeadingIcon);

    void SetTitle(const QIcon& icon, const QString& title);

protected:
    QHBoxLayout& TitleRow() { return *TitleRow_; }
    QVBoxLayout& Body() { return *Body_; }

private:
    QLabel* Picture_;
    QLabel* Title_;
    QHBoxLayout* TitleRow_;
    QVBoxLayout* Body_;
};

}  // namespace shell
