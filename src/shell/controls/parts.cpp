#include "shell/controls/parts.h"

#include <utility>
#include <vector>

#include <QTabBar>
#include <QTabWidget>

#include "platform/desktop/application.h"

namespace shell {
namespace {

QPushButton* AddButton(QDialogButtonBox& row, const char* caption,
                       QDialogButtonBox::ButtonRole role) {
    QPushButton* button = row.addButton(caption, role);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void ListControls(QWidget& widget, std::vector<QWidget*>& controls);

void ListControls(const QLayout& layout, std::vector<QWidget*>& controls) {
    for (int index = 0; index < layout.count(); ++index) {
        if (QWidget* widget = layout.itemAt(index)->widget()) {
            ListControls(*widget, controls);
        } else if (const QLayout* inner = layout.itemAt(index)->layout()) {
            ListControls(*inner, controls);
        }
    }
}

void ListControls(QWidget& widget, std::vector<QWidget*>& controls) {
    if (const auto* pages = qobject_cast<QTabWidget*>(&widget)) {
        controls.push_back(pages->tabBar());
        for (int page = 0; page < pages->count(); ++page) {
            ListControls(*pages->widget(page), controls);
        }
    } else if ((widget.focusPolicy() & Qt::TabFocus) != 0) {
        controls.push_back(&widget);
    } else if (widget.layout() != nullptr) {
        ListControls(*widget.layout(), controls);
    }
}

}  // namespace

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

QString Dollars(int amount) {
    return "$" + QString::number(amount);
}

QLabel* MakePicture(const QIcon& icon, QSize size) {
    auto* picture = new QLabel;
    picture->setFixedSize(size);
    picture->setPixmap(icon.pixmap(size));
    return picture;
}

QHBoxLayout* MakeRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins({});
    for (QWidget* widget : widgets) {
        row->addWidget(widget);
    }
    row->addStretch();
    return row;
}

void SetTabOrder(QWidget& window) {
    std::vector<QWidget*> controls;
    ListControls(*window.layout(), controls);
    for (size_t index = 1; index < controls.size(); ++index) {
        QWidget::setTabOrder(controls[index - 1], controls[index]);
    }
}

void OnClick(QAbstractButton* button, std::function<void()> action) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     platform::Guarded(std::move(action)));
}

void Defer(QObject* owner, std::function<void()> action) {
    QMetaObject::invokeMethod(owner, platform::Guarded(std::move(action)), Qt::QueuedConnection);
}

TDialogButtons::TDialogButtons(QDialog& dialog)
    : Row(new QDialogButtonBox(&dialog)), Ok(AddButton(*Row, "OK", QDialogButtonBox::AcceptRole)) {
    Ok->setDefault(true);
    OnClick(Ok, [&dialog] { dialog.accept(); });
    OnClick(AddButton(*Row, "Cancel", QDialogButtonBox::RejectRole),
            [&dialog] { dialog.reject(); });
}

QPushButton* TDialogButtons::AddHelp() const {
    return AddButton(*Row, "&Help", QDialogButtonBox::HelpRole);
}

}  // namespace shell
