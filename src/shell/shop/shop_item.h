#pragma once

#include <string_view>

#include "core/events/handler_event.h"

namespace shell {

enum class TShopPage { Weapons, Defenses };

// One of the four places where an item can be.
struct TShelf {
    TShopPage Page = TShopPage::Weapons;
    bool Installed = false;

    // Where buying or selling takes an item from here.
    constexpr TShelf Opposite() const { return {Page, !Installed}; }

    constexpr std::string_view Caption() const {
        if (Page == TShopPage::Weapons) {
            return Installed ? "Installed Weapons" : "Available Weapons";
        }
        return Installed ? "Installed Defenses" : "Available Defenses";
    }

    constexpr std::string_view Icon() const {
        if (Page == TShopPage::Weapons) {
            return Installed ? "IWI" : "AWI";
        }
        return Installed ? "IDI" : "ADI";
    }

    friend bool operator==(const TShelf&, const TShelf&) = default;
};

constexpr TShelf kInstalledWeapons{TShopPage::Weapons, true};
constexpr TShelf kAvailableWeapons{TShopPage::Weapons, false};
constexpr TShelf kInstalledDefenses{TShopPage::Defenses, true};
constexpr TShelf kAvailableDefenses{TShopPage::Defenses, false};

// A weapon or a defense as it stood when it was asked for. Its shelf and its id identify it.
struct TShopItem {
    TShelf Shelf;
    core::TWeaponId Id = core::wiDefault;  // a defense has that of the weapon class that offers it
    std::string_view Name;
    std::string_view Description;
    std::string_view Icon;  // its name in the main library
    int Price = 0;          // a weapon's at its level; a defense's without charges
    bool HasProperties = false;
    int LinesNeeded = 0;
    int Charges = 0;
    int ChargePrice = 0;
    int MaxCharges = 0;

    bool IsWeapon() const { return Shelf.Page == TShopPage::Weapons; }
    bool Owned() const { return Shelf.Installed; }
    int ChargesValue() const { return Charges * ChargePrice; }

    // What it costs, and what selling it brings.
    int Value() const { return Price + ChargesValue(); }
};

}  // namespace shell
