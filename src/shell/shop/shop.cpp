/*
 * Turns weapon classes and the player's settings into shop items and carries out deals on them.
 * What is owned lives in the settings alone, while the offers still for sale are kept as pairs of
 * page and id; items are built afresh from these at each request. Buying and selling move an entry
 * between the two and adjust the money, so all three have to change together. The settings are
 * held by reference and must outlive the shop.
 */
#include "shell/shop/shop.h"

#include <algorithm>

#include "core/weapons/weapon_class.h"
#include "core/weapons/weapon_config.h"

namespace shell {
namespace {

// The price is passed in because an owned weapon has its own, while one on sale has that of its
// class.
TShopItem WeaponItem(TShelf shelf, const core::TWeaponClass& weapon, int price) {
    return {.Shelf = shelf,
            .Id = weapon.WeaponId,
            .Name = weapon.WeaponInfo.Name,
            .Description = weapon.WeaponInfo.Description,
            .Icon = weapon.WeaponInfo.Icon,
            .Price = price,
            .HasProperties = weapon.HasWeaponProperties(),
            .LinesNeeded = weapon.LinesNeeded};
}

TShopItem DefenseItem(TShelf shelf, const core::TWeaponClass& weapon, int charges) {
    // Only a class that offers a defense may get here. With a price of 500 and 10 charges at 5
    // each, the item's Value() is 550.
    const core::TDefenseInfo& info = weapon.DefenseInfo.value();
    return {.Shelf = shelf,
            .Id = weapon.WeaponId,
            .Name = info.Name,
            .Description = info.Description,
            .Icon = info.Icon,
            .Price = info.Price,
            .HasProperties = weapon.HasDefenseProperties(),
            .Charges = charges,
            .ChargePrice = info.ChargePrice,
            .MaxCharges = info.MaxCharges};
}

TShopItem StoreItem(TShopPage page, core::TWeaponId id) {
    const core::TWeaponClass& weapon = *core::GetWeaponClass(id);
    return page == TShopPage::Weapons
               ? WeaponItem(kAvailableWeapons, weapon, weapon.WeaponInfo.Price)
               : DefenseItem(kAvailableDefenses, weapon,
                             weapon.DefenseInfo.value().StartingCharges);
}

}  // namespace

// A class that is both a weapon and a defense gets two offers, and owning one leaves the other for
// sale.
TShop::TShop(core::TConfig2& config) : Config_(config) {
    for (const core::TWeaponClass* weapon : core::WeaponClasses()) {
        if (weapon->IsWeapon() && config.FindWeapon(weapon->WeaponId) == nullptr) {
            Store_.push_back({TShopPage::Weapons, weapon->WeaponId});
        }
        if (weapon->HasDefense() && config.FindDefense(weapon->WeaponId) == nullptr) {
            Store_.push_back({TShopPage::Defenses, weapon->WeaponId});
        }
    }
}

std::vector<TShopItem> TShop::Items(TShelf shelf) const {
    std::vector<TShopItem> items;
    if (shelf == kInstalledWeapons) {
        for (const auto& weapon : Config_.Weapons()) {
            items.push_back(WeaponItem(shelf, weapon->Class(), weapon->Price()));
        }
    } else if (shelf == kInstalledDefenses) {
        for (const auto& defense : Config_.Defenses()) {
            items.push_back(DefenseItem(shelf, defense->Class(), defense->Charges()));
        }
    } else {
        for (const TOffer& offer : Store_) {
            if (offer.Page == shelf.Page) {
                items.push_back(StoreItem(offer.Page, offer.Id));
            }
        }
    }
    return items;
}

std::optional<TShopItem> TShop::Find(TShelf shelf, core::TWeaponId id) const {
    const std::vector<TShopItem> items = Items(shelf);
    const auto item = std::ranges::find(items, id, &TShopItem::Id);
    return item == items.end() ? std::nullopt : std::optional(*item);
}

// Only the page and the id count, so an item taken from the Available shelf finds its owned
// counterpart too.
std::optional<TShopItem> TShop::FindOwned(const TShopItem& item) const {
    return Find({.Page = item.Shelf.Page, .Installed = true}, item.Id);
}

TPurchase TShop::Buy(const TShopItem& item) {
    // The cost comes from the class, as the item may be out of date. Money equal to the cost is
    // enough. A lack of money is reported even when the item is already owned.
    const int cost = StoreItem(item.Shelf.Page, item.Id).Value();
    if (Money() < cost) {
        return TPurchase::NotEnoughMoney;
    }
    if (FindOwned(item)) {
        return TPurchase::AlreadyOwned;
    }
    const core::TWeaponClass& weapon = *core::GetWeaponClass(item.Id);
    if (item.IsWeapon()) {
        Config_.AddConfig(weapon.NewWeaponConfig());
    } else {
        Config_.AddConfig(weapon.NewDefenseConfig());
    }
    AddMoney(-cost);
    // The page has to match too, as the same id can be on offer as a weapon and as a defense.
    std::erase(Store_, TOffer{item.Shelf.Page, item.Id});
    return TPurchase::Bought;
}

void TShop::Sell(const TShopItem& item) {
    // Read before the configuration is removed, because the present price and charges come from
    // it.
    const std::optional<TShopItem> owned = FindOwned(item);
    if (!owned) {
        return;
    }
    if (item.IsWeapon()) {
        Config_.RemoveConfig(*Config_.FindWeapon(item.Id));
    } else {
        Config_.RemoveConfig(*Config_.FindDefense(item.Id));
    }
    AddMoney(owned->Value());
    Store_.push_back({item.Shelf.Page, item.Id});
}

void TShop::EditProperties(const TShopItem& item, const core::TBoardStyle& style,
                           core::TWeaponDialogs& dialogs) {
    if (!FindOwned(item)) {
        return;
    }
    const core::TWeaponClass& weapon = *core::GetWeaponClass(item.Id);
    // The dialog's result is added to the money, so it is a change and not a new balance.
    AddMoney(
        item.IsWeapon()
            ? weapon.ShowWeaponProperties(*Config_.FindWeapon(item.Id), Money(), style, dialogs)
            : weapon.ShowDefenseProperties(*Config_.FindDefense(item.Id), dialogs));
}

std::optional<TBulletsOrder> TShop::StartOrder(const TShopItem& defense) const {
    const std::optional<TShopItem> owned = FindOwned(defense);
    if (!owned || owned->IsWeapon()) {
        return std::nullopt;
    }
    return TBulletsOrder{.Charges = owned->Charges,
                         .Money = Money(),
                         .ChargePrice = owned->ChargePrice,
                         .MaxCharges = owned->MaxCharges,
                         .AutoBilling = Config_.FindDefense(defense.Id)->AutoBuy()};
}

// The bill starts from what is owned now and takes only the charges and the automatic billing from
// the order. The order's own money is ignored, so an outdated order cannot bring back an old
// balance.
void TShop::PlaceOrder(const TShopItem& defense, const TBulletsOrder& order) {
    std::optional<TBulletsOrder> bill = StartOrder(defense);
    if (!bill) {
        return;
    }
    bill->SetCharges(order.Charges);
    core::TDefenseConfig& config = *Config_.FindDefense(defense.Id);
    config.SetCharges(bill->Charges);
    config.SetAutoBuy(order.AutoBilling);
    Config_.General.Player.Money = bill->Money;
}

}  // namespace shell
