#pragma once

#include <optional>
#include <vector>

#include "core/settings/config.h"
#include "core/weapons/weapon_dialogs.h"
#include "shell/shop/bullets_order.h"
#include "shell/shop/shop_item.h"

namespace core {
class TBoardStyle;
}

namespace shell {

enum class TPurchase { Bought, NotEnoughMoney, AlreadyOwned };

// The rules of buying and selling, applied to a player's settings. Everything sells for what it
// cost, so no deal changes what money and inventory are worth together. An item that is passed in
// only says which one is meant: prices are always the present ones.
class TShop {
public:
    explicit TShop(core::TConfig2& config);

    int Money() const { return Config_.General.Player.Money; }

    // What was last bought or sold comes last.
    std::vector<TShopItem> Items(TShelf shelf) const;
    std::optional<TShopItem> Find(TShelf shelf, core::TWeaponId id) const;

    TPurchase Buy(const TShopItem& item);

    // The operations from here on do nothing with an item that the player does not own.
    void Sell(const TShopItem& item);
    void EditProperties(const TShopItem& item, const core::TBoardStyle& style,
                        core::TWeaponDialogs& dialogs);

    std::optional<TBulletsOrder> StartOrder(const TShopItem& defense) const;
    void PlaceOrder(const TShopItem& defense, const TBulletsOrder& order);

private:
    struct TOffer {
        TShopPage Page;
        core::TWeaponId Id;

        friend bool operator==(const TOffer&, const TOffer&) = default;
    };

    std::optional<TShopItem> FindOwned(const TShopItem& item) const;
    void AddMoney(int amount) { Config_.General.Player.AddMoney(amount); }

    core::TConfig2& Config_;
    std::vector<TOffer> Store_;
};

}  // namespace shell
