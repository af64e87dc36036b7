/*
 * Checks the rules of the shop without any windows. A long random run of deals has to keep a
 * player's wealth constant, because everything is bought and sold at the same price, and a fixed
 * sequence then pins down the price of one defense. Items listed earlier are used again on
 * purpose, so each deal must cope with an item that has since moved.
 */
#include <random>

#include <gtest/gtest.h>

#include "core/board/board_style.h"
#include "core/weapons/weapon_config.h"
#include "shell/shop/shop.h"

namespace shell {
namespace {

constexpr std::array kShelves{kInstalledWeapons, kAvailableWeapons, kInstalledDefenses,
                              kAvailableDefenses};

// Picks any level that can be paid for.
struct TRandomDialogs final : core::TWeaponDialogs {
    explicit TRandomDialogs(std::mt19937& random) : Random(random) {}

    std::optional<int> ChooseLevel(const core::TLevelChoice& choice) override {
        const size_t index = Random() % choice.Levels.size();
        // Only the difference is paid, and it is negative for a lower level: going from a level at
        // 140 to one at 100 costs -40, which any purse can pay.
        const int cost = choice.Levels[index].Price - choice.Levels[choice.CurrentLevel - 1].Price;
        // Levels count from 1 and the index from 0. No value means that the choice was cancelled.
        return cost <= choice.Money ? std::optional<int>(index + 1) : std::nullopt;
    }
    std::optional<core::TAcidKeys> ChooseAcidKeys(const core::TAcidKeys& keys) override {
        return keys;
    }

    // Shared with the test, so one seed fixes both the deals and the answers.
    std::mt19937& Random;
};

// Lets the shop open its dialogs with no artwork; asking for an image throws its name.
struct TNoStyle final : core::TBoardStyle {
    core::TStyleId GetStyleIndex() const override { return core::TStyleId::Mystic; }
    const media::TFrameImage& GetFrameImage(std::string_view name, bool) override {
        throw platform::EError(std::string(name));
    }
    std::string LoadString(int) const override { return {}; }
};

// Money plus what everything owned would fetch. A defense counts its price and its charges:
// Recycle with 5 charges at 5 each is worth 80 + 25 = 105.
int Wealth(const core::TConfig2& config) {
    int wealth = config.General.Player.Money;
    for (const auto& weapon : config.Weapons()) {
        wealth += weapon->Price();
    }
    for (const auto& defense : config.Defenses()) {
        const core::TDefenseInfo& info = *defense->Class().DefenseInfo;
        wealth += info.Price + defense->Charges() * info.ChargePrice;
    }
    return wealth;
}

TEST(ShopRules, NoSequenceOfDealsMakesOrLosesMoney) {
    for (const int money : {0, 165, 700, 20000}) {
        // Seeded with the money, so a failing deal can be repeated.
        std::mt19937 random(money);
        TRandomDialogs dialogs(random);
        const auto config = core::NewPlayerConfig();
        config->General.Player.Money = money;
        const int wealth = Wealth(*config);
        TShop shop(*config);

        // Deals are also tried with items that have moved or changed since they were listed.
        std::vector<TShopItem> seen;
        for (int deal = 0; deal < 5000; ++deal) {
            size_t itemCount = 0;
            for (const TShelf shelf : kShelves) {
                const std::vector<TShopItem> items = shop.Items(shelf);
                itemCount += items.size();
                seen.insert(seen.begin(), items.begin(), items.end());
            }
            // A deal moves items between shelves but never adds or removes one.
            ASSERT_EQ(itemCount, 21U);
            // The newest are in front, so with 21 added per deal the last 100 reach back over
            // about five listings.
            seen.resize(std::min<size_t>(seen.size(), 100));

            const TShopItem item = seen[random() % seen.size()];
            switch (random() % 4) {
                case 0:
                    shop.Buy(item);
                    break;
                case 1:
                    shop.Sell(item);
                    break;
                case 2:
                    shop.EditProperties(item, TNoStyle(), dialogs);
                    break;
                default:
                    // Asks for -4 to 19 charges, so requests below zero occur too. The cast comes
                    // before the subtraction; in unsigned numbers 0 - 4 would wrap to a huge
                    // value.
                    shop.PlaceOrder(item, {.Charges = static_cast<int>(random() % 24) - 4});
            }
            ASSERT_EQ(Wealth(*config), wealth) << "money " << money << ", deal " << deal;
            ASSERT_GE(shop.Money(), 0);
            for (const TShopItem& defense : shop.Items(kInstalledDefenses)) {
                ASSERT_TRUE(defense.Charges >= 0 && defense.Charges <= defense.MaxCharges);
            }
        }
    }
}

TEST(ShopRules, ADefenseCostsItsPriceAndItsStartingCharges) {
    const auto config = core::NewPlayerConfig();
    TShop shop(*config);
    const TShopItem recycle = shop.Find(kAvailableDefenses, core::wiGarbage).value();
    // A reference into the configuration, so each deal shows in it and each assignment refills the
    // purse the shop uses.
    int32_t& money = config->General.Player.Money;

    money = 104;
    EXPECT_EQ(shop.Buy(recycle), TPurchase::NotEnoughMoney);
    money = 105;
    EXPECT_EQ(shop.Buy(recycle), TPurchase::Bought);
    EXPECT_EQ(money, 0);
    money = 105;
    // The item still says it is available, but ownership is looked up again, and the new money is
    // not touched.
    EXPECT_EQ(shop.Buy(recycle), TPurchase::AlreadyOwned);

    // Sold through the same old item, which now has to be found on the installed shelf.
    shop.Sell(recycle);
    EXPECT_EQ(shop.Items(kAvailableDefenses).back().Name, "Recycle");
    EXPECT_NE(config->FindWeapon(core::wiGarbage), nullptr) << "the weapon of the same id stays";
}

}  // namespace
}  // namespace shell
