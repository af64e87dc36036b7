#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/keyboard.h"

namespace core {

struct TWeaponLevel {
    std::string_view Caption;
    int Price = 0;
    int32_t Strength = 0;  // what the attack carries and the profile stores
};

struct TLevelChoice {
    std::string_view Name;  // the weapon's
    std::string Info;
    std::span<const TWeaponLevel> Levels;  // two or three
    int Money = 0;
    int CurrentLevel = 1;  // from 1
    std::string_view GroupCaption;
};

struct TAcidKeys {
    platform::TVirtualKey Primary = platform::vkAdd;
    platform::TVirtualKey Secondary = 'A';

    friend bool operator==(const TAcidKeys&, const TAcidKeys&) = default;
};

// The modal dialogs behind the properties of weapons and defenses. Each gives nothing on Cancel.
class TWeaponDialogs {
public:
    virtual ~TWeaponDialogs() = default;

    // The chosen level, from 1.
    virtual std::optional<int> ChooseLevel(const TLevelChoice& choice) = 0;

    virtual std::optional<TAcidKeys> ChooseAcidKeys(const TAcidKeys& current) = 0;
};

}  // namespace core
