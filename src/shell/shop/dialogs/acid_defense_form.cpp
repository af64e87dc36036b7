/*
 * Lets the player set two keys by pressing them in two editors. Each editor has its key checked
 * when it is left, and `accept` checks both again before anything is stored. A refused key empties
 * its editor, so a key that stays has passed the range, the comparison with the other editor and
 * the game's own bindings. The caller's keys change only on a successful OK.
 */
#include "shell/shop/dialogs/acid_defense_form.h"

#include <algorithm>
#include <array>

#include <QFormLayout>

#include "core/weapons/weapon_class.h"
#include "shell/controls/hot_key_edit.h"
#include "shell/controls/parts.h"

namespace shell {
namespace {

using namespace platform;

constexpr int kTextWidth = 340;
// Shown only when the caller passes no keys.
constexpr core::TAcidKeys kDefaultAcidKeys{.Primary = 'A', .Secondary = vkAdd};

constexpr auto kExplanation =
    "Choose a field and press the key that is to release the acid in a Network Battle. It must not "
    "be one that steers the pieces.";

// Both ends belong to the range.
struct TKeyRange {
    TVirtualKey First;
    TVirtualKey Last;
};

// Ranges are compared by key code, so each takes in whatever codes lie between its ends. In the
// Windows numbering the one from the numpad's 0 also holds the numpad's operators, among them the
// default `vkAdd`, and F1 to F11, but not F12.
constexpr auto kAcidKeyRanges = std::to_array<TKeyRange>({
    {'A', 'Z'},
    {vkNumpad0, FunctionKey(11)},
    {vkReturn, vkReturn},
    {vkSpace, vkSpace},
    {vkEnd, vkDown},  // with Home and the other arrows
    {vkInsert, vkDelete},
});

bool CanFireAcid(TVirtualKey key) {
    return std::ranges::any_of(kAcidKeyRanges, [key](const TKeyRange& range) {
        return key >= range.First && key <= range.Last;
    });
}

}  // namespace

TAcidDefenseForm::TAcidDefenseForm(QWidget* parent, const TShellDialogContext& context,
                                   const core::TGeneralConfigInfo& settings, core::TAcidKeys* keys)
    : QDialog(parent),
      Context_(context),
      Settings_(settings),
      Keys_(keys),
      Primary_(MakeEditor("PrimaryHotKey", "Primary keys related",
                          (keys != nullptr ? *keys : kDefaultAcidKeys).Primary)),
      Secondary_(MakeEditor("SecondaryHotKey", "Secondary keys related",
                            (keys != nullptr ? *keys : kDefaultAcidKeys).Secondary)) {
    setWindowTitle("Acid Defense Configuration");
    const core::TDefenseInfo& acid = core::GetWeaponClass(core::wiAcid)->DefenseInfo.value();

    QLabel* info = MakeParagraph(ToQString(acid.Description));
    info->setMinimumWidth(kTextWidth);
    auto* editors = new QFormLayout;
    editors->addRow("Primary Key :", Primary_);
    editors->addRow("Secundary Key : ", Secondary_);
    const TDialogButtons buttons(*this);
    buttons.AddHelp();

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(layout->spacing() * 2);
    layout->addLayout(
        MakeRow({MakePicture(context.Icon(acid.Icon), kHeadingIcon), MakeHeading("Acid Defense")}));
    layout->addWidget(info);
    layout->addWidget(MakeParagraph(kExplanation));
    layout->addLayout(editors);
    layout->addWidget(buttons.Row);
    Primary_->setFocus();
}

// Called from the constructor's initialiser list, when `Primary_` and `Secondary_` may not be set
// yet. It must not read them; the handler does so through `CheckKey`, but runs only once an editor
// is left.
THotKeyEdit* TAcidDefenseForm::MakeEditor(const char* name, const char* hint, TVirtualKey key) {
    auto* editor = Named(name, new THotKeyEdit);
    editor->setToolTip(hint);
    // Return is among the keys that can fire the acid.
    editor->TakesEnter = true;
    editor->SetKey(key);
    editor->OnExit = [this, editor] { CheckKey(*editor); };
    return editor;
}

// `CheckKey` has already dealt with `vkNone` before it asks, so an empty editor is never compared
// with the bindings.
bool TAcidDefenseForm::IsGameKey(TVirtualKey key) const {
    return std::ranges::any_of(Settings_.Keys, [key](const core::TKeySet& set) {
        return std::ranges::count(set, key, &core::TKeyBindingInfo::Key) > 0;
    });
}

bool TAcidDefenseForm::CheckKey(THotKeyEdit& editor) {
    const TVirtualKey key = editor.Key();
    // An empty editor comes out here with true: a player may do without a key, and two empty
    // editors do not count as equal. F12, say, is emptied without a message and gives false.
    if (!CanFireAcid(key)) {
        editor.SetKey(vkNone);
        return key == vkNone;
    }
    if (Primary_->Key() == Secondary_->Key() || IsGameKey(key)) {
        editor.SetKey(vkNone);
        Context_.Inform("The key just selected is already in use!");
        return false;
    }
    return true;
}

// Of two equal keys, the one that was being edited gives way.
void TAcidDefenseForm::accept() {
    // If both hold 'A' and the focus is in the secondary editor, that one is checked first and
    // emptied, and the dialog stays open with 'A' still in the primary. The second check is then
    // skipped, so the player gets one message, not two.
    const bool secondaryFirst = focusWidget() == Secondary_;
    if (!CheckKey(secondaryFirst ? *Secondary_ : *Primary_) ||
        !CheckKey(secondaryFirst ? *Primary_ : *Secondary_)) {
        return;
    }
    // Reached only when both editors passed; either key may still be `vkNone`.
    if (Keys_ != nullptr) {
        *Keys_ = {.Primary = Primary_->Key(), .Secondary = Secondary_->Key()};
    }
    QDialog::accept();
}

}  // namespace shell
