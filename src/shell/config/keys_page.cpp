#include "shell/config/keys_page.h"

#include <algorithm>
#include <array>
#include <set>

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

TKeysPage::TKeysPage(const TDialogContext& context, core::TConfig2& working)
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

// An empty editor comes first. Of two equal keys, the later one is at fault.
THotKeyEdit* TKeysPage::FindFault() const {
    if (const auto empty = std::ranges::find(HotKeys_, platform::vkNone, &THotKeyEdit::Key);
        empty != HotKeys_.end()) {
        return *empty;
    }
    std::set<platform::TVirtualKey> taken;
    if (const auto* acid =
            dynamic_cast<const core::TAcidDefenseConfig*>(Working_.FindDefense(core::wiAcid))) {
        taken = {acid->GetKeys().Primary, acid->GetKeys().Secondary};
    }
    for (THotKeyEdit* editor : HotKeys_) {
        if (!taken.insert(editor->Key()).second) {
            return editor;
        }
    }
    return nullptr;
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
