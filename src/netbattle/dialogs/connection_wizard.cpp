/*
 * Runs the connection and session pages of one wizard window as separate modal questions. Each
 * question fills its page, runs the dialog through AskAndStay and turns the dialog's result and
 * widgets into an answer. After an accepted page the window stays visible with its buttons
 * disabled until the next question enables them. A wait cursor is set for the wizard's whole life
 * and lifted only while a dialog is waiting for the user.
 */
#include "netbattle/dialogs/connection_wizard.h"

#include <utility>

#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/players/published_player_data.h"
#include "netbattle/dialogs/battle_password_form.h"
#include "platform/desktop/text_widgets.h"

namespace netbattle {
namespace {

// Must differ from QDialog's Accepted (1) and Rejected (0), so that ChooseSession can tell Back
// from Cancel.
constexpr int kBackResult = 7;
constexpr int kMinPlayers = 2;
constexpr int kIndent = 22;

// Selects the first line. An empty list has no current row, so currentRow() then gives -1.
void Fill(QListWidget& list, const std::vector<std::string>& lines) {
    list.clear();
    for (const std::string& line : lines) {
        list.addItem(QString::fromStdString(line));
    }
    list.setCurrentRow(0);
}

QSpinBox* MakeSpinBox(const char* name, int minimum, int maximum, int value) {
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

QLayout* Indented(QWidget* widget) {
    auto* row = new QHBoxLayout;
    row->addSpacing(kIndent);
    row->addWidget(widget);
    return row;
}

// Lifts the wait cursor set by the constructor and puts it back afterwards. Qt keeps override
// cursors on a stack, so each removal needs its matching set, and the last one is removed by the
// destructor.
int Ask(QDialog& dialog) {
    QApplication::restoreOverrideCursor();
    const int result = dialog.exec();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return result;
}

}  // namespace

// The base class comes first because the pages use its Next button. The two page pointers are
// declared after the widget pointers for a reason: the page builders fill those in, and their
// nullptr initialisers would wipe them out if they ran later.
TConnectionWizard::TConnectionWizard(const TBattleDialogContext& context,
                                     std::function<void()> onFirstPage)
    : TNetworkBattleWizard(context),
      Context_(context),
      OnFirstPage_(std::move(onFirstPage)),
      ConnectionPage_(MakeConnectionPage()),
      SessionPage_(MakeSessionPage()) {
    AddPage(ConnectionPage_);
    AddPage(SessionPage_);
    MinimizeButton().setEnabled(false);
    NextButton().setDefault(true);
    connect(&BackButton(), &QPushButton::clicked, [this] { done(kBackResult); });
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TConnectionWizard::~TConnectionWizard() {
    QApplication::restoreOverrideCursor();
}

QListWidget* TConnectionWizard::MakeList(const char* name) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // The list's own height hint is ignored, so this keeps room for about six lines; with a font
    // 16 pixels high that is 96 pixels.
    list->setMinimumHeight(list->fontMetrics().height() * 6);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A double click counts as Next, and does nothing while Next is disabled.
    connect(list, &QListWidget::itemDoubleClicked, &NextButton(), &QPushButton::click);
    return list;
}

QWidget* TConnectionWizard::MakeConnectionPage() {
    ServiceListBox_ = MakeList("ServiceListBox");
    auto* lobby = new QPushButton("Gravok Lobby...");
    lobby->setObjectName("btnLobby");
    // Keeps Next the default button for the Enter key even when this one has the focus.
    lobby->setAutoDefault(false);
    connect(lobby, &QPushButton::clicked, [this] { OpenLobby(); });

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel("Choose Connection Method:"));
    layout->addWidget(ServiceListBox_, 1);
    layout->addWidget(platform::MakeParagraph(
        "NOTE: If you want to enter an Internet Battle we strongly recommend that you coordinate "
        "it from the Gravok Lobby. To access the Gravok Lobby, press this button:"));
    layout->addWidget(lobby, 0, Qt::AlignRight);
    return page;
}

QWidget* TConnectionWizard::MakeSessionPage() {
    Join_ = new QRadioButton("&Join one of these:");
    Join_->setObjectName("rbtnJoin");
    Join_->setChecked(true);
    SessionListBox_ = MakeList("SessionListBox");
    Create_ = new QRadioButton("&Create a new one:");
    Create_->setObjectName("rbtnCreate");
    CreateFields_ = MakeCreateFields();

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(platform::MakeParagraph("Join an existing battle or create a new one."));
    layout->addWidget(Join_);
    layout->addLayout(Indented(SessionListBox_), 1);
    layout->addWidget(Create_);
    layout->addLayout(Indented(CreateFields_));

    // The two radio buttons share a parent and exclude each other, so choosing Join_ toggles
    // Create_ too and one connection covers both directions.
    connect(Create_, &QRadioButton::toggled, [this](bool create) {
        if (create) {
            CreateChosen();
        }
        UpdateSessionPage();
    });
    connect(SessionEdit_, &QLineEdit::textChanged, [this] { UpdateSessionPage(); });
    return page;
}

QWidget* TConnectionWizard::MakeCreateFields() {
    const TSessionAnswer defaults;
    SessionEdit_ = new QLineEdit;
    SessionEdit_->setObjectName("SessionEdit");
    // This limit counts characters while the transport's buffer counts bytes, so a name with
    // multi-byte characters can still be shortened when it is copied there.
    SessionEdit_->setMaxLength(transport::kSessionNameBufferSize - 1);
    MaxPlayersEdit_ =
        MakeSpinBox("MaxPlayersEdit", kMinPlayers, transport::kMaxPlayers, defaults.MaxPlayers);
    RoundsEdit_ = MakeSpinBox("RoundsEdit", 1, core::kMaxRounds, defaults.Rounds);

    auto* fields = new QWidget;
    auto* form = new QFormLayout(fields);
    form->setContentsMargins({});
    form->addRow("Battle name:", SessionEdit_);
    form->addRow("Max players:", MaxPlayersEdit_);
    form->addRow("Rounds:", RoundsEdit_);
    return fields;
}

void TConnectionWizard::OpenLobby() {
    if (Context_.StartBrowser("lobby/lobby.asp?Page=1")) {
        // Ends the current question without a choice, so ChooseProvider returns nullopt.
        reject();
    } else {
        Context_.Boxes.Show(platform::TMessageKind::Information,
                            "Gravok Fracas Web Browser is not availabe");
    }
}

// The proposed name is used up by the first switch to Create_, so switching back and forth later
// does not overwrite what the user typed.
void TConnectionWizard::CreateChosen() {
    if (!DefaultBattleName_.isEmpty()) {
        SessionEdit_->setText(std::exchange(DefaultBattleName_, {}));
    }
}

void TConnectionWizard::UpdateSessionPage() {
    const bool create = Create_->isChecked();
    SessionListBox_->setEnabled(!create);
    CreateFields_->setEnabled(create);
    // Creating a battle needs a name, while joining does not.
    NextButton().setEnabled(!create || !SessionEdit_->text().isEmpty());
}

std::optional<int> TConnectionWizard::ChooseProvider(const std::vector<std::string>& providers) {
    OnFirstPage_();
    Fill(*ServiceListBox_, providers);
    ShowPage(ConnectionPage_);
    BackButton().hide();
    NextButton().setEnabled(!providers.empty());
    ServiceListBox_->setFocus();
    return AskAndStay() == Accepted ? std::optional(ServiceListBox_->currentRow()) : std::nullopt;
}

TSessionAnswer TConnectionWizard::ChooseSession(const std::vector<std::string>& sessions,
                                                const std::string& userName) {
    using enum TSessionAnswer::TAction;
    // Has to be set before a radio button is checked below, because switching to Create_ puts this
    // name into the edit field at once. The user name "Rex" gives "Rex's battle".
    DefaultBattleName_ = QString::fromStdString(userName + "'s battle");
    Fill(*SessionListBox_, sessions);
    ShowPage(SessionPage_);
    BackButton().show();
    BackButton().setEnabled(true);
    Join_->setEnabled(!sessions.empty());
    (sessions.empty() ? Create_ : Join_)->setChecked(true);
    // Called directly because toggled does not fire when the right button was already checked, and
    // Next may still be disabled from the previous page.
    UpdateSessionPage();
    if (sessions.empty()) {
        SessionEdit_->setFocus(Qt::TabFocusReason);
    } else {
        SessionListBox_->setFocus();
    }

    const int result = AskAndStay();
    // Closing the window counts as Cancel, as does any other result except Back.
    if (result != Accepted) {
        return {.Action = result == kBackResult ? Back : Cancel};
    }
    return {.Action = Create_->isChecked() ? Create : Join,
            .Index = SessionListBox_->currentRow(),
            .Name = SessionEdit_->text().toStdString(),
            .MaxPlayers = MaxPlayersEdit_->value(),
            .Rounds = RoundsEdit_->value()};
}

// While the transport searches or joins, the wizard stays on screen and takes no answer.
int TConnectionWizard::AskAndStay() {
    const int result = Ask(*this);
    if (result == Accepted) {
        NextButton().setEnabled(false);
        BackButton().setEnabled(false);
        // exec() hides the dialog when it ends, so it has to be shown again. After Back or Cancel
        // it stays hidden.
        show();
    }
    return result;
}

// Runs the password form alone; the wizard's own pages need not have been shown before.
bool TConnectionWizard::AskBattlePassword(const std::string& expected) {
    TBattlePasswForm form(Context_, expected);
    return Ask(form) == Accepted;
}

}  // namespace netbattle
