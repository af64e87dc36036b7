#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include "platform/desktop/text_widgets.h"

// The small parts that dialogs are put together from. Each is made without a parent, for a layout
// to adopt.
namespace shell {

constexpr QSize kSmallIcon(16, 16);
constexpr QSize kLargeIcon(32, 32);
constexpr QSize kHeadingIcon(48, 48);

QString ToQString(std::string_view text);
QString Dollars(int amount);

template <typename TWidget>
TWidget* Named(const QString& name, TWidget* widget) {
    widget->setObjectName(name);
    return widget;
}

using platform::MakeBoldLabel;
using platform::MakeHeading;
using platform::MakeParagraph;

QLabel* MakePicture(const QIcon& icon, QSize size = kLargeIcon);

// Side by side, from the left.
QHBoxLayout* MakeRow(std::initializer_list<QWidget*> widgets);

// Has Tab visit the window's controls in the order in which its layouts hold them, whatever the
// order in which they were made.
void SetTabOrder(QWidget& window);

// What the action raises goes to the application's exception hook.
void OnClick(QAbstractButton* button, std::function<void()> action);

// Runs the action once the present event is over, unless `owner` is destroyed first.
void Defer(QObject* owner, std::function<void()> action);

// A click on one of them leaves the focus where it is, so an editor's objection to being left
// cannot swallow a Cancel.
struct TDialogButtons {
    // OK is the default button.
    explicit TDialogButtons(QDialog& dialog);

    QPushButton* AddHelp() const;

    QDialogButtonBox* Row;
    QPushButton* Ok;
};

}  // namespace shell
