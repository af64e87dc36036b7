/*
 * Opens each dialog modally on the stack and turns its outcome into an optional, where nothing
 * means the player did not confirm and the caller should leave things as they are.
 */
#include "shell/shop/dialogs/properties_dialogs.h"

#include "shell/shop/dialogs/acid_defense_form.h"
#include "shell/shop/dialogs/level_form.h"

namespace shell {

std::optional<int> TPropertiesDialogs::ChooseLevel(const core::TLevelChoice& choice) {
    TfmWeaponConfigLevel form(Parent_, Context_, choice);
    return form.exec() == QDialog::Accepted ? std::optional(form.GetLevel()) : std::nullopt;
}

std::optional<core::TAcidKeys> TPropertiesDialogs::ChooseAcidKeys(const core::TAcidKeys& current) {
    // The form writes into this copy, so `current` is never touched.
    core::TAcidKeys keys = current;
    TAcidDefenseForm form(Parent_, Context_, Settings_, &keys);
    return form.exec() == QDialog::Accepted ? std::optional(keys) : std::nullopt;
}

}  // namespace shell
