/*
 * Builds a frameless dialog around one picture, which sets its width, and lets subclasses put
 * edits with signs into a grid in the strip below. Each edit is the key to its sign in a map,
 * where the event filter looks to light the sign as the focus comes and goes. The Ok sign and the
 * Enter key both end in the virtual accept(), so a subclass checks its fields in one place.
 */
#include "shell/login/credentials_form.h"

#include <utility>

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#include "media/controls/switch_image.h"
#include "platform/desktop/application.h"
#include "platform/desktop/images.h"

namespace shell {
namespace {

constexpr int kStripHeight = 47;
// Counted as QLineEdit counts, and applied to text set by the program too: an offered name of 20
// letters loses its last two.
constexpr int kLongestEntry = 18;

// The form matches its picture, whatever the desktop's theme.
constexpr const char* kLook = R"(
    QDialog { background: black; }
    QLineEdit { background: black; color: #ffe9b0; lineedit-password-character: 42;
                selection-background-color: #8a5a14; selection-color: white;
                border: none; border-bottom: 1px solid #5a4a28; }
    QLineEdit:focus { border-bottom-color: #ffc850; }
)";

}  // namespace

TCredentialsForm::TCredentialsForm(const platform::TResourceLibrary& mainLibrary,
                                   const QString& title, const std::string& picture)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      MainLibrary_(mainLibrary),
      Fields_(new QGridLayout) {
    setWindowTitle(title);
    setStyleSheet(kLook);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    auto* top = new QLabel(this);
    layout->addWidget(top);
    auto* strip = new QHBoxLayout;
    layout->addLayout(strip);
    strip->addLayout(Fields_);
    Fields_->setContentsMargins(4, 0, 8, 0);
    Fields_->setHorizontalSpacing(4);
    // A strut sets only the least height of the strip, so taller contents can still stretch it.
    strip->addStrut(kStripHeight);

    top->setPixmap(platform::LoadBitmap(MainLibrary_, picture));
    setFixedWidth(top->pixmap().width());
    // The call is made on a click, when the subclass is complete, so its own accept() is the one
    // that runs.
    strip->addWidget(MakeSign("Ok", [this] { accept(); }), 0, Qt::AlignVCenter);
    strip->addSpacing(4);
}

QLineEdit& TCredentialsForm::AddField(const std::string& sign, const QString& accessibleName,
                                      TPlace place) {
    auto* edit = new QLineEdit(this);
    edit->setAccessibleName(accessibleName);
    edit->setMaxLength(kLongestEntry);
    edit->installEventFilter(this);
    // setFocus() works whatever the focus policy is, so a read-only edit has to be left out here.
    Signs_[edit] = MakeSign(sign, [edit] {
        if (!edit->isReadOnly()) {
            edit->setFocus();
        }
    });
    // A place takes two grid columns, sign before edit: Column 1 puts the sign in grid column 2
    // and the edit in 3.
    Fields_->addWidget(Signs_[edit], place.Row, place.Column * 2, Qt::AlignVCenter);
    Fields_->addWidget(edit, place.Row, place.Column * 2 + 1, Qt::AlignVCenter);
    return *edit;
}

QLineEdit& TCredentialsForm::AddPasswordField(const std::string& sign,
                                              const QString& accessibleName, TPlace place) {
    QLineEdit& edit = AddField(sign, accessibleName, place);
    edit.setEchoMode(QLineEdit::Password);
    return edit;
}

bool TCredentialsForm::eventFilter(QObject* watched, QEvent* event) {
    const bool entered = event->type() == QEvent::FocusIn;
    if ((entered || event->type() == QEvent::FocusOut) && Signs_.contains(watched)) {
        Signs_[watched]->SetState(entered ? media::TSwitchState::Entered
                                          : media::TSwitchState::Normal);
    }
    return QDialog::eventFilter(watched, event);
}

// A plain dialog would be centred together with a frame, which this one lacks.
void TCredentialsForm::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system and must not move the form. The move sets
    // WA_Moved, which keeps the base class from centring again and a later show from undoing a
    // drag, so it has to come before the base call.
    if (!event->spontaneous() && !testAttribute(Qt::WA_Moved)) {
        // On a 1920 by 1080 screen at the origin, a form of 400 by 300 gives (959, 539) - (199,
        // 149) = (760, 390).
        move(screen()->geometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void TCredentialsForm::keyPressEvent(QKeyEvent* event) {
    // QDialog would answer these keys by clicking a default push button, and none is set here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
    } else {
        QDialog::keyPressEvent(event);
    }
}

void TCredentialsForm::mousePressEvent(QMouseEvent* event) {
    // The global position less the place within the window is the window's corner: a press at
    // (500, 400), 30 across and 20 down, gives (470, 380).
    if (event->button() == Qt::LeftButton) {
        // Qt may have missed where a borderless window was put, and the drag would begin with a
        // jump.
        windowHandle()->setPosition((event->globalPosition() - event->scenePosition()).toPoint());
        windowHandle()->startSystemMove();
    }
}

media::TSwitchImage* TCredentialsForm::MakeSign(const std::string& name,
                                                std::function<void()> clicked) {
    auto* sign = new media::TSwitchImage(this);
    sign->setText(QString::fromStdString(name));
    // The bitmaps are named after the sign: "Ok" asks for "OkNormal", "OkEnter" and "OkDisabled".
    sign->SetPicture(platform::LoadBitmap(MainLibrary_, name + "Normal"));
    sign->SetEnterPicture(platform::LoadBitmap(MainLibrary_, name + "Enter"));
    sign->SetDisabledPicture(platform::LoadBitmap(MainLibrary_, name + "Disabled"));
    connect(sign, &QAbstractButton::clicked, this, platform::Guarded(std::move(clicked)));
    return sign;
}

}  // namespace shell
