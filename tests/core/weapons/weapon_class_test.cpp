/*
 * Checks the weapon classes, the attacks they allow, and the configurations that carry level,
 * charges and keys. Written and Read go through the real object stream, while Stored assembles the
 * expected bytes by hand, so a change of the stored format shows up as a difference. The dialogs
 * are scripted, which lets the property tests play both a choice and a cancel.
 */
#include <optional>
#include <string>

#include "core/weapons/weapon_config.h"
#include "media/streaming/object_stream.h"
#include "tests/support/core/board_test.h"

namespace tests {
namespace {

using namespace core;
using platform::TBytes;

TBytes Written(const TEfectConfig& config) {
    platform::TByteWriter stream;
    media::TOutput(stream).WriteObject(&config);
    return stream.Take();
}

// Lays out one object as the stream does: two 32-bit numbers, the class name, then the fields.
TBytes Stored(std::string_view className, const TBytes& fields) {
    platform::TByteWriter stream;
    stream.WriteI32(1);
    stream.WriteI32(-1);
    media::WriteString(stream, className);
    stream.WriteBytes(fields);
    return stream.Take();
}

std::unique_ptr<TEfectConfig> Read(const TBytes& bytes) {
    // The stream finds the class by its stored name, so the configurations have to be registered
    // before anything is read.
    media::TClassRegistry registry;
    RegisterEffectConfigs(registry);
    platform::TByteReader stream(bytes);
    return media::TInput(stream, registry).ReadNewObject<TEfectConfig>();
}

TEST(WeaponClassTest, EveryClassStandsAtItsIdAndCostsWhatItsNewConfigurationDoes) {
    for (int id = 0; id < kWeaponIdCount; ++id) {
        const TWeaponClass& weaponClass = *GetWeaponClass(id);
        EXPECT_EQ(weaponClass.WeaponId, id);
        // Some classes have no configuration and give null; for them the position in the table is
        // all that is checked.
        if (const auto config = weaponClass.NewWeaponConfig()) {
            EXPECT_EQ(config->Price(), weaponClass.WeaponInfo.Price) << id;
            EXPECT_EQ(weaponClass.WeaponInfo.DefenseId, weaponClass.HasDefense() ? id : 0);
            EXPECT_TRUE(IsGenuineAttack(config->Use())) << id;
        }
    }
}

TEST(WeaponClassTest, AttacksThatNoGameMakesAreFoundOut) {
    for (const TAttack& attack : {
             TAttack{wiDefault, false, true, 0},
             TAttack{wiExplode, false, true, 0},
             TAttack{static_cast<TWeaponId>(-1), false, true, 0},
             TAttack{wiGarbage, false, true, 17},
             TAttack{wiWind, false, true, 2},
             TAttack{wiMine, false, false, 10},
             TAttack{wiBall, true, true, 30},
             TAttack{wiAcid, false, true, 0},
         }) {
        EXPECT_FALSE(IsGenuineAttack(attack)) << attack.WeaponId;
    }
}

TEST(WeaponConfigTest, IsStoredFieldByFieldUnderItsClassName) {
    const auto check = [](const TEfectConfig& config, std::string_view name, const TBytes& fields) {
        EXPECT_EQ(Written(config), Stored(name, fields)) << name;
        // Reading and writing again must give the same bytes, which catches a field that is
        // written but not read back.
        EXPECT_EQ(Written(*Read(Stored(name, fields))), Stored(name, fields)) << name;
    };
    TWeaponConfig wind(*GetWeaponClass(wiWind));
    wind.SetLevel(2);
    // Numbers are 32 bits with the low byte first: the id 3, then the strength 7 that belongs to
    // level 2.
    check(wind, "TWindWeaponConfig", {3, 0, 0, 0, 7, 0, 0, 0});
    check(*GetWeaponClass(wiBall)->NewWeaponConfig(), "TBallWeaponConfig", {7, 0, 0, 0});
    check(*GetWeaponClass(wiMine)->NewDefenseConfig(), "TDefenseConfig",
          {6, 0, 0, 0, 5, 0, 0, 0, 1});
    // The acid's defence has a class of its own, which adds its two keys at 16 bits each.
    check(*GetWeaponClass(wiAcid)->NewDefenseConfig(), "TAcidDefenseConfig",
          {9, 0, 0, 0, 5, 0, 0, 0, 1, 107, 0, 65, 0});
}

TEST(WeaponConfigTest, AnIdThatDoesNotSuitTheClassIsDamage) {
    EXPECT_THROW(Read(Stored("TBallWeaponConfig", {3, 0, 0, 0})), platform::EReadError);
    // None of these ids goes with the common defence class: the acid has its own, and the others
    // have no defence to configure.
    for (const uint8_t id : {wiBall, wiAcid, static_cast<TWeaponId>(99)}) {
        EXPECT_THROW(Read(Stored("TDefenseConfig", {id, 0, 0, 0, 5, 0, 0, 0, 1})),
                     platform::EReadError);
    }
}

TEST(WeaponConfigTest, ADefenseUsesAChargeOrBuysOneWhereItMay) {
    struct TCase {
        int Charges;
        bool AutoBuy;
        bool Network;
        int32_t Money;
        bool Defended;
        int32_t MoneyAfter;
    };
    // A defence costs 8 here. A charge is used before any money, so 50 stays 50. Without a charge,
    // a local game buys one in any case, but a network game does so just with automatic buying on.
    // With 7 the purchase fails and the money is left alone.
    for (const TCase& c : {TCase{1, false, true, 50, true, 50},
                           TCase{0, false, true, 50, false, 50}, TCase{0, false, false, 8, true, 0},
                           TCase{0, true, true, 8, true, 0}, TCase{0, true, true, 7, false, 7}}) {
        TDefenseConfig defense(*GetWeaponClass(wiTimeBomb));
        defense.SetCharges(c.Charges);
        defense.SetAutoBuy(c.AutoBuy);
        TAttack attack;
        int32_t money = c.Money;
        defense.Use(attack, money, c.Network);
        // A bought charge is used up at once, so none is left in any of the cases.
        EXPECT_EQ(std::tuple(attack.Defended, money, defense.Charges()),
                  std::tuple(c.Defended, c.MoneyAfter, 0));
    }
}

// Answers with whatever the test has put in Level and Keys; an empty optional stands for a
// cancelled dialog. The last level choice offered is kept for inspection.
struct TScriptedDialogs final : TWeaponDialogs {
    std::optional<int> ChooseLevel(const TLevelChoice& choice) override {
        Choice = choice;
        return Level;
    }
    std::optional<TAcidKeys> ChooseAcidKeys(const TAcidKeys&) override { return Keys; }

    TLevelChoice Choice;
    std::optional<int> Level;
    std::optional<TAcidKeys> Keys;
};

using PropertiesTest = TBoardTest;

TEST_F(PropertiesTest, AChangeOfLevelCostsTheDifferenceAndCancelChangesNothing) {
    const TWeaponClass& wind = *GetWeaponClass(wiWind);
    TWeaponConfig config(wind);
    TScriptedDialogs dialogs;
    dialogs.Level = 3;
    // The result is the change in the player's money: going from level 1 to level 3 costs 70,
    // which leaves the 430 passed in next.
    EXPECT_EQ(wind.ShowWeaponProperties(config, 500, Style, dialogs), -70);
    dialogs.Level.reset();
    EXPECT_EQ(wind.ShowWeaponProperties(config, 430, Style, dialogs), 0);
    // The cancelled dialog had been offered level 3, so the first change was kept in the
    // configuration.
    EXPECT_EQ(dialogs.Choice.CurrentLevel, 3);
    EXPECT_EQ(dialogs.Choice.Info, "Text 193");
    EXPECT_EQ(config.Use().Strength, 10);
    EXPECT_EQ(wind.EventText(TWeaponEvent::Received, Style), "Text 177");

    TAcidDefenseConfig acid;
    dialogs.Keys = TAcidKeys{'Q', 'W'};
    acid.Class().ShowDefenseProperties(acid, dialogs);
    // Cancelling must leave the keys chosen just before in place.
    dialogs.Keys.reset();
    acid.Class().ShowDefenseProperties(acid, dialogs);
    EXPECT_EQ(acid.GetKeys(), (TAcidKeys{'Q', 'W'}));
}

}  // namespace
}  // namespace tests
