#pragma once

#include <functional>
#include <map>
#include <string>

#include <QDialog>

#include "platform/resource_library.h"

class QGridLayout;
class QLineEdit;

namespace media {
class TSwitchImage;
}

namespace shell {

// What the login and the new-player form share: a borderless black window that can be dragged
// anywhere, with a picture above a strip of fields and the OK sign. Enter accepts and Esc rejects.
class TCredentialsForm : public QDialog {
protected:
    // Where a field lies in the strip.
    struct TPlace {
        int Row = 0;
        int Column = 0;
    };

    TCredentialsForm(const platform::TResourceLibrary& mainLibrary, const QString& title,
                     const std::string& picture);

    // An edit with a sign that lights up while it has the focus, and gives it the focus on a click.
    QLineEdit& AddField(const std::string& sign, const QString& accessibleName, TPlace place);
    QLineEdit& AddPasswordField(const std::string& sign, const QString& accessibleName,
                                TPlace place);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    media::TSwitchImage* MakeSign(const std::string& name, std::function<void()> clicked);

    const platform::TResourceLibrary& MainLibrary_;
    QGridLayout* Fields_;
    std::map<QObject*, media::TSwitchImage*> Signs_;  // by edit
};

}  // namespace shell
