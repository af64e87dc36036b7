/*
 * Runs the room where players gather before a battle: a list of check boxes, one chat line and the
 * wizard's buttons. Players_ is the model, and UpdateBoxes copies it into the boxes, slot by slot,
 * after a change. The player in slot n is shown in box n, and SelectedKey relies on this to turn a
 * checked box back into a key. Typing is reported through OnChatChanged, while Start and Cancel
 * are stored until TakeResult collects them.
 */
#include "netbattle/dialogs/waiting_room_form.h"

#include <algorithm>
#include <utility>

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/desktop/application.h"
#include "platform/desktop/text_widgets.h"

namespace netbattle {
namespace {

constexpr int kChatCharacters = 40;

// Room for a long name and a full chat line, in characters of average width.
constexpr int kBoxCharacters = 64;

// A peer's text must neither make a shortcut nor take more than its line.
QString AsCaption(const std::string& text) {
    QString caption = QString::fromStdString(text);
    std::ranges::replace_if(
        caption, [](QChar letter) { return letter.isSpace(); }, QChar(' '));
    // A doubled ampersand shows as one, so "Tom & Jo" is passed as "Tom && Jo".
    return caption.replace('&', "&&");
}

QLabel* MakeSessionLabel(const std::string& sessionName) {
    QLabel* label = platform::MakeBoldLabel(QString::fromStdString(sessionName).simplified());
    label->setObjectName("lblSessionName");
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

}  // namespace

TWaitingRoomForm::TWaitingRoomForm(const TBattleDialogContext& context,
                                   const TWaitingRoomSetup& setup)
    : TNetworkBattleWizard(context), SayThis_(new QLabel("Say this:")), ChatEdit_(new QLineEdit) {
    setWindowModality(Qt::ApplicationModal);
    AddPage(MakePage(setup.SessionName));
    BackButton().hide();
    NextButton().setText("&Start");
    NextButton().setVisible(setup.IsHost);
    // Needs the boxes MakePage has made. With nobody listed yet, it starts the room with boxes,
    // chat line and Start disabled.
    UpdateBoxes();
    // textEdited fires for the user's typing and not for changes by code, so the clear() in
    // UpdateBoxes makes no report.
    connect(ChatEdit_, &QLineEdit::textEdited,
            platform::Guarded([this, onChange = setup.OnChatChanged] { onChange(ChatText()); }));
}

QWidget* TWaitingRoomForm::MakePage(const std::string& sessionName) {
    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel("Players enrolled in battle:"));
    heading->addWidget(MakeSessionLabel(sessionName), 1);

    ChatEdit_->setObjectName("EditSayThis");
    ChatEdit_->setMaxLength(kChatCharacters);
    auto* chat = new QHBoxLayout;
    chat->addWidget(SayThis_);
    chat->addWidget(ChatEdit_);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(heading);
    layout->addWidget(platform::MakeParagraph(
        "Select the player you want to have as your initial target. You can change "
        "target later by pressing F1-F10. "));
    layout->addLayout(MakeBoxes());
    layout->addStretch();
    layout->addLayout(chat);
    return page;
}

QLayout* TWaitingRoomForm::MakeBoxes() {
    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    for (QCheckBox*& box : Boxes_) {
        box = new QCheckBox;
        box->setObjectName(QString("chkbox%1").arg(layout->count() + 1));
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        box->setMinimumWidth(fontMetrics().averageCharWidth() * kBoxCharacters);
        // The height comes from a box with text, so that a box keeps its size as its caption comes
        // and goes.
        box->setFixedHeight(QCheckBox("X").sizeHint().height());
        // clicked is not emitted by setChecked, so UncheckAllBut does not set itself off again.
        connect(box, &QCheckBox::clicked, [this, box] { UncheckAllBut(*box); });
        layout->addWidget(box);
    }
    return layout;
}

void TWaitingRoomForm::UncheckAllBut(const QCheckBox& chosen) {
    for (QCheckBox* box : Boxes_) {
        // Clicking the checked box once more leaves none checked, which SelectedKey reports as no
        // choice.
        box->setChecked(box == &chosen && chosen.isChecked());
    }
}

void TWaitingRoomForm::UpdateBoxes() {
    for (size_t slot = 0; slot < Boxes_.size(); ++slot) {
        QCheckBox& box = *Boxes_[slot];
        const bool inUse = slot < Players_.size();
        box.setEnabled(inUse);
        // A box without a player loses its check, so the slot SelectedKey finds is within
        // Players_.
        box.setChecked(inUse && box.isChecked());
        box.setText(inUse ? AsCaption(Players_[slot].Name + " - (" + Players_[slot].Chat + ")")
                          : QString());
    }
    const bool company = !Players_.empty();
    SayThis_->setEnabled(company);
    ChatEdit_->setEnabled(company);
    NextButton().setEnabled(company);
    if (!company) {
        ChatEdit_->clear();
    }
}

void TWaitingRoomForm::AddPlayerBox(transport::TPlayerId key, const std::string& name) {
    Players_.push_back({.Key = key, .Name = name});
    UpdateBoxes();
    if (Players_.size() == 1) {
        // The line is disabled until the first player is listed, and a disabled widget takes no
        // focus. Later arrivals leave the focus where the user has it.
        ChatEdit_->setFocus();
    }
}

void TWaitingRoomForm::RemovePlayerBox(transport::TPlayerId key) {
    std::erase_if(Players_, [key](const TListedPlayer& player) { return player.Key == key; });
    UpdateBoxes();
}

void TWaitingRoomForm::ShowChat(transport::TPlayerId key, const std::string& text) {
    const auto player = std::ranges::find(Players_, key, &TListedPlayer::Key);
    if (player != Players_.end()) {
        player->Chat = text;
        UpdateBoxes();
    }
}

std::optional<transport::TPlayerId> TWaitingRoomForm::SelectedKey() const {
    const auto box = std::ranges::find_if(Boxes_, &QCheckBox::isChecked);
    if (box == Boxes_.end()) {
        return std::nullopt;
    }
    return Players_.at(static_cast<size_t>(box - Boxes_.begin())).Key;
}

std::string TWaitingRoomForm::ChatText() const {
    return ChatEdit_->text().toStdString();
}

DWaitingRoom::TResult TWaitingRoomForm::TakeResult() {
    // Reading the result clears it, so one press is reported once.
    return std::exchange(Result_, TResult::None);
}

}  // namespace netbattle
