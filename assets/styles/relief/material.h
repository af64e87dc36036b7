#pragma once

#include <array>
#include <string_view>

#include "assets/styles/relief/colour.h"

namespace assets {

// What a texture does to the surface at one point.
struct TGrain {
    TColour Tone = Grey(1);  // Multiplies the colour.
    float Bump = 0;          // Adds to the height.
};

using TTexture = TGrain (*)(float x, float y);

// How a surface answers to light.
struct TSheen {
    float Gloss = 0;    // Strength of the highlight.
    float Polish = 10;  // The higher, the smaller the highlight.
    float Mirror = 0;   // 1 for metal, which shows its surroundings in its own colour.
    float Clarity = 0;  // How much light passes through and comes out on the far side.

    friend constexpr TSheen operator+(TSheen a, TSheen b) {
        return {a.Gloss + b.Gloss, a.Polish + b.Polish, a.Mirror + b.Mirror, a.Clarity + b.Clarity};
    }
    friend constexpr TSheen operator*(TSheen a, float factor) {
        return {a.Gloss * factor, a.Polish * factor, a.Mirror * factor, a.Clarity * factor};
    }
    friend constexpr TSheen operator-(TSheen a, TSheen b) { return a + b * -1.0F; }
};

struct TMaterial {
    std::string_view Name;  // In the finish of a figure's layer.
    TSheen Sheen;
    TTexture Texture = nullptr;
    float Chipping = 0;  // How far bevels are worn back.
};

TGrain StoneGrain(float x, float y);
TGrain SlateGrain(float x, float y);
TGrain PatinaGrain(float x, float y);
TGrain GemGrain(float x, float y);
TGrain WoodGrain(float x, float y);
TGrain ClothGrain(float x, float y);
TGrain CrustGrain(float x, float y);
TGrain BrushedGrain(float x, float y);
TGrain StippleGrain(float x, float y);

constexpr TMaterial kMatte{"matte", {.Gloss = 0.03F}};
constexpr TMaterial kSatin{"satin", {.Gloss = 0.18F, .Polish = 16}};
constexpr TMaterial kGlaze{"glaze", {.Gloss = 0.8F, .Polish = 60}};
constexpr TMaterial kEnamel{"enamel", {.Gloss = 0.45F, .Polish = 20, .Mirror = 0.4F}};
constexpr TMaterial kJelly{"jelly", {.Gloss = 0.9F, .Polish = 40, .Clarity = 0.7F}};
constexpr TMaterial kGem{
    "gem", {.Gloss = 0.55F, .Polish = 50, .Mirror = 0.38F, .Clarity = 0.3F}, GemGrain};
constexpr TMaterial kStone{"stone", {.Gloss = 0.03F}, StoneGrain, 1.6F};
constexpr TMaterial kSlate{"slate", {.Gloss = 0.02F}, SlateGrain};
constexpr TMaterial kWood{"wood", {.Gloss = 0.07F}, WoodGrain, 0.5F};
constexpr TMaterial kCloth{"cloth", {}, ClothGrain};
constexpr TMaterial kCrust{"crust", {.Gloss = 0.1F}, CrustGrain, 0.4F};
constexpr TMaterial kResin{"resin", {.Gloss = 0.09F, .Polish = 18}, StippleGrain};
constexpr TMaterial kChrome{"chrome", {.Gloss = 0.9F, .Polish = 45, .Mirror = 1}};
constexpr TMaterial kSteel{"steel", {.Gloss = 0.35F, .Polish = 20, .Mirror = 0.7F}, BrushedGrain};
constexpr TMaterial kBronze{"bronze", {.Gloss = 1.1F, .Polish = 24, .Mirror = 0.85F}, PatinaGrain};

inline constexpr std::array kMaterials{kMatte, kSatin, kGlaze,  kEnamel, kJelly,
                                       kGem,   kStone, kSlate,  kWood,   kCloth,
                                       kCrust, kResin, kChrome, kSteel,  kBronze};

}  // namespace assets
