/*
 * Describes the pictures as plain data, which PaintScene later turns into images. Positions are in
 * pixels of the finished picture, measured from its upper left corner. The scenes share three
 * block patterns and vary their place and size; the two network panels share a whole layout, and
 * the new player's scene is an altered copy of the login scene. Fields left out keep the defaults
 * of TScene, empty or zero.
 */
#include "assets/main/scenes.h"

#include <utility>

namespace assets {
namespace {

// Seven rows of seven cells, divided by slashes. kColdStack has the same grid, so the two can
// stand as a pair with equal sizes and opposite turns.
constexpr std::string_view kWarmStack = "y....../y....../yvv..../yrv..../rrvo.../rooo.yy/vvvvryy";
constexpr std::string_view kColdStack = "......g/.....gg/.....gb/...v..b/..vvvbb/cc.gggg/ccbbbvv";
// The two literals join into one pattern of rows 21 cells wide. The slash that ends the first
// literal must stay, or its last row would run into the next.
constexpr std::string_view kSkyline =
    "i...................i/i..i............i...i/ii.ii.......ii.ii..ii/"
    "i...................i/i..i............i...i/iiiiiiiiiiiiiiiiiiiii";

// The narrow picture beside the pages of a network dialog.
TScene SidePanel(std::vector<TProp> props) {
    // The callers differ only in their props, which are taken by value and moved into the scene.
    // BlackTop lies 20 pixels below the picture's end, so the skyline at the bottom is dimmed but
    // not swallowed.
    return {
        .Size = {140, 280},
        .Flash = {70, 146},
        .FlashReach = 135,
        .Distant = {{kSkyline, {70, 246}, 9, 8, 8}},
        .Stacks = {{kWarmStack, {27, 238}, 13, -26, 10}, {kColdStack, {113, 238}, 13, 26, 10}},
        .Props = std::move(props),
        .FadeTop = 240,
        .BlackTop = 300,
        .LogoCentre = {70, 44},
        .LogoWidth = 140,
    };
}

}  // namespace

TScene LoginScene() {
    // The fade ends at row 283, the last row of the picture, so its lower border is just black.
    // The hurled groups start 40 pixels left and 44 right of the flash and seem to meet there.
    return {
        .Size = {404, 284},
        .Flash = {202, 202},
        .FlashReach = 235,
        .Distant = {{kSkyline, {202, 262}, 13, 8, 8},
                    {"vvv/.v.", {24, 24}, 13, 30, 25, 25},
                    {"gg./.gg", {382, 20}, 12, -30, 25, -20},
                    {"yy/yy", {16, 96}, 9, 30, 30, -15},
                    {"c/c/c/c", {390, 92}, 8, -30, 25, 28}},
        .Stacks = {{kWarmStack, {58, 216}, 22, -28, 11}, {kColdStack, {346, 216}, 22, 28, 11}},
        .Hurled = {{"r./rr/r.", {162, 198}, 24, -26, 22, 14},
                   {".c/cc/c.", {246, 198}, 24, 28, 22, -32}},
        .Props = {{"arsenal/time_bomb", {72, 160}, 42, -14}, {"arsenal/ghost", {322, 160}, 38, 14}},
        .FadeTop = 244,
        .BlackTop = 283,
        .LogoCentre = {202, 82},
        .LogoWidth = 350,
    };
}

TScene NewPlayerScene() {
    TScene scene = LoginScene();
    // Only the width changes; the positions are still those of the login scene, so both pictures
    // line up from the left.
    scene.Size.setWidth(403);
    // Without hurled groups AddSparks leaves out the star as well, which clears the middle for the
    // two large icons.
    scene.Hurled.clear();
    scene.Props = {{"interface/weapons", {202, 204}, 104}, {"interface/defenses", {202, 206}, 66}};
    return scene;
}

TScene WizardScene() {
    // Props are drawn in this order. The weapons come last because they overlap the lower edge of
    // the globe, which reaches down to row 192.
    return SidePanel({{"interface/globe", {70, 146}, 92, 12},
                      {"arsenal/time_bomb", {26, 107}, 34, -14},
                      {"arsenal/ghost", {117, 110}, 30, 14},
                      {"interface/weapons", {70, 192}, 44}});
}

TScene ReportScene() {
    // The money and the purse follow the winner so that they cover its lower corners. A prop
    // without a fourth value stands upright.
    return SidePanel({{"interface/winner", {70, 142}, 92},
                      {"interface/money", {100, 184}, 40},
                      {"interface/purse", {38, 182}, 40, -8}});
}

TScene AboutScene() {
    // There are no props here, only the two groups flying at each other. The fade is cut off at
    // row 200, a little over halfway to black.
    return {
        .Size = {160, 200},
        .Flash = {80, 122},
        .FlashReach = 130,
        .Distant = {{kSkyline, {80, 180}, 8, 8, 8}},
        .Stacks = {{kWarmStack, {28, 170}, 11, -28, 11}, {kColdStack, {132, 170}, 11, 28, 11}},
        .Hurled = {{"r./rr/r.", {56, 116}, 14, -26, 22, 14},
                   {".c/cc/c.", {106, 116}, 14, 28, 22, -32}},
        .FadeTop = 175,
        .BlackTop = 220,
        .LogoCentre = {80, 46},
        .LogoWidth = 160,
    };
}

TScene CreditsScene() {
    // The only scene here that is black well before its end: from row 225 down, 24 rows are solid.
    return {
        .Size = {300, 249},
        .Flash = {150, 160},
        .FlashReach = 180,
        .Distant = {{kSkyline, {150, 208}, 10, 8, 8}},
        .Stacks = {{kWarmStack, {44, 174}, 17, -28, 11}, {kColdStack, {256, 174}, 17, 28, 11}},
        .Hurled = {{"r./rr/r.", {120, 155}, 17, -26, 22, 14},
                   {".c/cc/c.", {182, 155}, 17, 28, 22, -32}},
        .FadeTop = 195,
        .BlackTop = 225,
        .LogoCentre = {150, 64},
        .LogoWidth = 270,
    };
}

TScene SiteScene() {
    // A second pair of stacks is listed under Distant, which makes it hazy and fills the wide
    // margins. The sharp stacks, the props and the logo stay between the outer thirds' middles, so
    // they survive when the sides are cut off.
    return {
        .Size = {1200, 440},
        .Flash = {600, 310},
        .FlashReach = 520,
        .Distant = {{kSkyline, {600, 400}, 24, 8, 8},
                    {kWarmStack, {84, 340}, 26, -28, 11},
                    {kColdStack, {1116, 340}, 26, 28, 11},
                    {"vvv/.v.", {190, 70}, 26, 30, 25, 25},
                    {"gg./.gg", {1000, 60}, 24, -30, 25, -20},
                    {"yy/yy", {70, 150}, 18, 30, 30, -15},
                    {"c/c/c/c", {1130, 140}, 16, -30, 25, 28}},
        .Stacks = {{kWarmStack, {290, 312}, 40, -28, 11}, {kColdStack, {910, 312}, 40, 28, 11}},
        .Hurled = {{"r./rr/r.", {530, 304}, 40, -26, 22, 14},
                   {".c/cc/c.", {676, 304}, 40, 28, 22, -32}},
        .Props = {{"arsenal/time_bomb", {300, 190}, 84, -14},
                  {"arsenal/ghost", {890, 190}, 78, 14}},
        .FadeTop = 380,
        .BlackTop = 600,
        .LogoCentre = {600, 124},
        .LogoWidth = 500,
    };
}

TScene FutureStyleScene() {
    // The single near pattern forms a question mark. Both usual stacks move to Distant, so they
    // blur behind it, and with no hurled groups no star competes with it.
    return {
        .Size = {240, 180},
        .Flash = {120, 112},
        .FlashReach = 105,
        .Distant = {{kWarmStack, {36, 142}, 14, -28, 11}, {kColdStack, {204, 142}, 14, 28, 11}},
        .Stacks = {{".yyy./y...y/....y/..yy./..y../...../..y..", {120, 118}, 14, -22, 14}},
        .FadeTop = 160,
        .BlackTop = 220,
        .LogoCentre = {120, 34},
        .LogoWidth = 130,
    };
}

}  // namespace assets
