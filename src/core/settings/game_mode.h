#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace core {

// Profiles store these numbers.
enum class TGameMode : uint8_t {
    gmEmpty,
    gmTraining,
    gmHandToHand,
    gmSelfAttack,
    gmCooperative,
    gmNetworkBattle,
};
using enum TGameMode;

// Whom a local player's weapons go to.
enum class TTargeting : uint8_t {
    Nobody,
    Self,
    EachOther,  // two players at one keyboard
    Chosen,     // a peer, chosen again by the player's strategy whenever a weapon is ready
};

// Whose weapons, defenses and money a local player uses.
enum class TArsenal : uint8_t {
    Every,    // every weapon for free, and money that the game's own score earns
    Profile,  // the player's own, bought in the shop
};

// What a mode decides. Everything that plays by the mode reads it here and tests no mode itself.
struct TModeRules {
    TGameMode Mode;
    std::string_view Name;
    bool Local = false;          // every board plays here, and the first one out ends the game
    bool Network = false;        // a session with peers, which cannot be taken up again once left
    bool NetworkBoards = false;  // boards of the network size, taking the peers' attacks in turn
    int LocalBoards = 0;
    int Lives = 0;  // of each local board; 0 keeps the board's own three, or a battle's rounds
    TTargeting Targeting = TTargeting::Nobody;
    TArsenal Arsenal = TArsenal::Every;
    bool Promotes = false;     // the skill rises with the rows cleared
    bool AutoBuyOnly = false;  // a defense out of charges buys one only when the player said so
    bool AcidDefense = false;
    bool OneBoard = false;             // every sound comes from the centre
    bool GuardTells = false;           // each local player's ticker tells of lives and weapons
    bool TellsSentWeapons = false;     // ... and of the weapons sent, too
    bool NetworkLabels = false;        // names and lives over the boards, in place of scores
    const char* ScoreFile = nullptr;   // the high-score table; null for none
    std::string_view NewGameItem;      // the Game menu's item that starts the mode again
    const char* Caption = nullptr;     // in the dialogs' lists of modes and the score tables' tabs
    const char* ChoiceItem = nullptr;  // the New menu's item, with its access key; null for none
};

constexpr std::array kModeRules{
    TModeRules{.Mode = gmEmpty, .Name = "Empty", .NewGameItem = "New Empty Game"},
    // Meant: Training has no acid defense, and its weapons go nowhere, for it has no target.
    TModeRules{.Mode = gmTraining,
               .Name = "Training",
               .Local = true,
               .LocalBoards = 1,
               .Lives = 1,
               .Promotes = true,
               .OneBoard = true,
               .GuardTells = true,
               .ScoreFile = "TScores.info",
               .NewGameItem = "New Training Game",
               .Caption = "Training",
               .ChoiceItem = "&Training Game"},
    // Meant: Hand to Hand never promotes, and its menu item reads "New HandToHand Game".
    TModeRules{.Mode = gmHandToHand,
               .Name = "HandToHand",
               .Local = true,
               .LocalBoards = 2,
               .Targeting = TTargeting::EachOther,
               .AcidDefense = true,
               .GuardTells = true,
               .TellsSentWeapons = true,
               .ScoreFile = "HScores.info",
               .NewGameItem = "New HandToHand Game",
               .Caption = "Hand To Hand",
               .ChoiceItem = "&Hand to Hand Game"},
    TModeRules{.Mode = gmSelfAttack,
               .Name = "Self Attack",
               .Local = true,
               .LocalBoards = 1,
               .Lives = 1,
               .Targeting = TTargeting::Self,
               .Promotes = true,
               .AcidDefense = true,
               .OneBoard = true,
               .GuardTells = true,
               .ScoreFile = "SScores.info",
               .NewGameItem = "New Self Attack Game",
               .Caption = "Self Attack",
               .ChoiceItem = "Self &Attack Game"},
    // Meant: no profile may choose it, and it makes no players.
    TModeRules{.Mode = gmCooperative,
               .Name = "Cooperative Network Battle",
               .Network = true,
               .Targeting = TTargeting::Chosen,
               .Arsenal = TArsenal::Profile,
               .AcidDefense = true,
               .NetworkLabels = true,
               .NewGameItem = "New Cooperative Network Battle Game"},
    // Meant: only here does a defense out of charges wait for the player's leave to buy one.
    TModeRules{.Mode = gmNetworkBattle,
               .Name = "Network Battle",
               .Network = true,
               .NetworkBoards = true,
               .LocalBoards = 1,
               .Targeting = TTargeting::Chosen,
               .Arsenal = TArsenal::Profile,
               .AutoBuyOnly = true,
               .AcidDefense = true,
               .NetworkLabels = true,
               .NewGameItem = "New Network Battle",
               .Caption = "Network Battle",
               .ChoiceItem = "&Network Battle"},
};

constexpr const TModeRules& ModeRules(TGameMode mode) {
    return kModeRules.at(static_cast<size_t>(mode));
}

}  // namespace core
