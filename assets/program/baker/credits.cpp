/*
 * Stores the credits as numbered raw resources, one for each text. Both lists take the same path:
 * every text goes through the guard keeper's DecodeString, and what comes out is added under a
 * stem and a number.
 */
#include "assets/program/baker/credits.h"

#include <array>
#include <span>
#include <string>

#include "media/streaming/guard_keeper.h"

namespace assets {
namespace {

// The position gives the resource its number, so "Pieces:" becomes CreditTopic3; a new order here
// renumbers the resources.
constexpr std::array kTopics{"Defenses:", "Attacks:", "Pieces:", "Stages:"};

// The credits window knows how many belong to each topic: ten, eleven, seven and four.
constexpr std::array kNames{
    "Acid",         "Bomb Timer",    "Ghostbuster",  "Giroscope",      "Mine Locator",
    "Recycle",      "SlowMutant",    "SlowSpeed",    "Spin Killer",    "Wind Shelter",
    "Ball",         "Cross",         "Garbage",      "Ghost",          "Invert",
    "Mine",         "Mutant",        "Rotate",       "Speed",          "Time Bomb",
    "Wind",         "The red one",   "The cyan one", "The yellow one", "The magenta one",
    "The blue one", "The green one", "The gray one", "Mystic",         "EatMe",
    "Classic",      "Digital",
};

void AddTexts(TLibraryWriter& library, const std::string& stem,
              std::span<const char* const> texts) {
    // Numbers start at 1 and have no leading zeros: "Acid" is CreditName1 and "Digital" is
    // CreditName32.
    int number = 0;
    for (const char* text : texts) {
        const std::string cipher = media::TGuardKeeper::DecodeString(text);
        library.Add(platform::TResourceKind::RcData, stem + std::to_string(++number),
                    {cipher.begin(), cipher.end()});
    }
}

}  // namespace

void AddCredits(TLibraryWriter& library) {
    AddTexts(library, "CreditTopic", kTopics);
    AddTexts(library, "CreditName", kNames);
}

}  // namespace assets
