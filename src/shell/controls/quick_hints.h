#pragma once

#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace shell {

// While one exists, the application's hints come at once, and in the shop's colour.
class TQuickHints final : public QObject {
public:
    TQuickHints();
    ~TQuickHints() override;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void ShowHint() const;

    QPalette FormerPalette_;
    QTimer Pause_;
    QPointer<QWidget> Entered_;
};

}  // namespace shell
