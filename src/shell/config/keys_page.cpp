#include "shell/config/keys_page.h"

#include <algorithm>
#include <array>
#include <iterator>

#include <QFormLayout>
#include <QGroupBox>

#include "core/weapons/weapon_config.h"
#include "shell/controls/hot_key_edit.h"

namespace shell {
namespace {

struct TKeyRow {
    core::TEventId Command;
    const char* Caption;
    const char* Hint;
};

constexpr std::array kKeyRows{
    TKeyRow{core::evRotate, "Turn", "To rotate pieces"},
    TKeyRow{core::evDrop, "Drop", "to drop pieces down"},
    TKeyRow{core::evMoveLeft, "Left", "to set pieces left"},
    TKeyRow{core::evMoveRight, "Right", "to set pieces right"},
};

}  // namespace

TKeysPage::TKeysPage(const TShellDialogContext& context, core::TConfig2& working)
    : TVisualControl(context.Icon("KeysIcon"), " Game Keys"), Context_(context), Working_(working) {
    auto* groups = new QHBoxLayout;
    groups->addWidget(MakeGroup("Primary Keys", working.General.Keys[core::kPrimaryKeys]));
    groups->addWidget(MakeGroup("Secondary Keys", working.General.Keys[core::kSecondaryKeys]));
    Body().addLayout(groups);
    Body().addStretch();
    Body().addLayout(
        MakeRow({MakeBoldLabel("Note:"),
                 new QLabel("Keys for weapons and defenses are configured in the Shop.")}));
}

QWidget* TKeysPage::MakeGroup(const char* caption, core::TKeySet& keys) {
    auto* group = new QGroupBox(caption);
    auto* rows = new QFormLayout(group);
    for (const TKeyRow& row : kKeyRows) {
        platform::TVirtualKey& key =
            std::ranges::find(keys, row.Command, &core::TKeyBindingInfo::Command)->Key;
        auto* editor = Named(QString(caption) + " " + row.Caption, new THotKeyEdit);
        editor->setToolTip(row.Hint);
        editor->SetKey(key);
        editor->OnChange = [editor, &key] { key = editor->Key(); };
        editor->OnExit = [this, editor] {
            if (editor->Key() == platform::vkNone && editor == FindFault()) {
                editor->setFocus();
            }
        };
        rows->addRow(row.Caption, editor);
        HotKeys_.push_back(editor);
    }
    return group;
}

// An empty editor comes first. Then the later key of the first pair of equal ones, and only then
// a key that the acid defense takes too.
THotKeyEdit* TKeysPage::FindFault() const {
    if (const auto empty = std::ranges::find(HotKeys_, platform::vkNone, &THotKeyEdit::Key);
        empty != HotKeys_.end()) {
        return *empty;
    }
    for (auto first = HotKeys_.begin(); first != HotKeys_.end(); ++first) {
        const auto twin =
            std::ranges::find(std::next(first), HotKeys_.end(), (*first)->Key(), &THotKeyEdit::Key);
        if (twin != HotKeys_.end()) {
            return *twin;
        }
    }
    const auto* acid =
        dynamic_cast<const core::TAcidDefenseConfig*>(Working_.FindDefense(core::wiAcid));
    if (acid == nullptr) {
        return nullptr;
    }
    const auto taken = std::ranges::find_if(HotKeys_, [&](const THotKeyEdit* editor) {
        return editor->Key() == acid->GetKeys().Primary ||
               editor->Key() == acid->GetKeys().Secondary;
    });
    return taken != HotKeys_.end() ? *taken : nullptr;
}

void TKeysPage::ReportFault() {
    THotKeyEdit* editor = FindFault();
    if (editor == nullptr) {
        return;
    }
    editor->setFocus();
    if (editor->Key() != platform::vkNone) {
        Context_.Inform("Error: keys collision found!");
    }
}

}  // namespace shell
