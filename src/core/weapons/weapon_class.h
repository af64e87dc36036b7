#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/handler_event.h"
#include "core/weapons/weapon_dialogs.h"

namespace core {

class TBoardStyle;
class TDefenseConfig;
class TManager;
class TWeapon;
class TWeaponConfig;
struct TBoardResources;

// Icons and bitmaps are named as in the main library; none of them is styled.
struct TWeaponInfo {
    std::string_view Name;
    std::string_view Description;
    int Price = 0;
    std::string_view Icon;
    std::string_view Bitmap;
    TWeaponId DefenseId = wiDefault;  // whose defense protects against it; wiDefault for none
};

struct TDefenseInfo {
    std::string_view Name;
    std::string_view Description;
    int Price = 0;
    int ChargePrice = 0;
    int StartingCharges = 5;
    int MaxCharges = 15;
    std::string_view Icon;
    std::string_view Bitmap;
};

// The strengths in which a weapon is sold.
struct TWeaponLevels {
    std::span<const TWeaponLevel> Levels;
    int DefaultLevel = 1;  // from 1
    int InfoText = 0;      // string id
    std::string_view GroupCaption;
};

// Waiting attacks take the board in this order.
enum class TWeaponPriority { AtOnce, Defense, Attack, Standard };

enum class TWeaponEvent { Sent = 600, Received = 601 };

// Everything that is known about a kind of weapon without making one.
struct TWeaponClass {
    TWeaponId WeaponId = wiDefault;
    const TWeaponClass* Parent = nullptr;  // whose pieces, pictures and sounds it uses too
    TWeaponPriority Priority = TWeaponPriority::Attack;
    int LinesNeeded = 0;  // rows to remove at once to fire it
    int32_t AttackValue = 0;
    int SentText = 0;                  // string id; the text of receiving it follows
    std::string_view ConfigClassName;  // of its configuration in a profile; only attacks have one
    TWeaponInfo WeaponInfo;
    TWeaponLevels Properties;
    std::optional<TDefenseInfo> DefenseInfo;

    // Defines what it adds to its parent's units, blocks and piece types; null for nothing.
    void (*Install)(TBoardResources& resources) = nullptr;
    std::unique_ptr<TWeapon> (*Create)(TManager& manager, const TAttack& attack) = nullptr;

    // Whether it is sold and fired as an attack.
    bool IsWeapon() const { return !ConfigClassName.empty(); }
    bool HasWeaponProperties() const { return !Properties.Levels.empty(); }
    bool HasDefense() const { return DefenseInfo.has_value(); }
    bool HasDefenseProperties() const { return WeaponId == wiAcid; }

    std::string EventText(TWeaponEvent event, const TBoardStyle& style) const;

    // Null unless IsWeapon, or HasDefense.
    std::unique_ptr<TWeaponConfig> NewWeaponConfig() const;
    std::unique_ptr<TDefenseConfig> NewDefenseConfig() const;

    // Each lets the player change the configuration, and gives the money that comes back: negative
    // when the change costs.
    int ShowWeaponProperties(TWeaponConfig& config, int money, const TBoardStyle& style,
                             TWeaponDialogs& dialogs) const;
    int ShowDefenseProperties(TDefenseConfig& config, TWeaponDialogs& dialogs) const;
};

// All of them, by weapon id.
std::span<const TWeaponClass* const, kWeaponIdCount> WeaponClasses();

// Null for a number that is no weapon id.
const TWeaponClass* GetWeaponClass(int id);

// Whether this game could have made the record, which a peer claims to be an attack: a weapon at
// one of its strengths, or an acid drop that was paid for.
bool IsGenuineAttack(const TAttack& attack);

// What this game makes of an attack from a peer: the attack itself, or, for a weapon that it does
// not know, known weapons of the same worth, the most valuable first. A board and its mirrors so
// take it alike.
std::vector<TAttack> AsKnownAttacks(const TAttack& attack);

}  // namespace core
