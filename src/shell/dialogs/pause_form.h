#pragma once

#include <QLabel>

namespace shell {

// The pause box. It lies inside the main window, so that the keyboard never has to change windows
// between the press that closes the box and the release on which the main window acts.
class TPauseForm : public QLabel {
public:
    explicit TPauseForm(QWidget& mainWindow);

    // In the middle of the main window. It sees each key before that window does.
    void Open();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace shell
