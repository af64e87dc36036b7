#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/geometry.h"

namespace core {

constexpr int kRotationCount = 4;
constexpr size_t kMaxPieceBlocks = 8;

// What a quarter turn, counterclockwise, goes around.
enum class TRotationRule { AboutCorner, AboutAnchor };

struct TShapeBlock {
    platform::TPoint Offset;  // cells from the anchor in rotation 0: X to the right, Y upward
    std::string_view Name;    // in the block list
};

struct TPieceShape {
    std::string_view Name;
    TRotationRule Rule = TRotationRule::AboutAnchor;
    std::array<TShapeBlock, kMaxPieceBlocks> Slots;  // unused ones have no name

    // Added to the offsets of each rotation, so that a shape which looks the same after a half
    // turn also covers the same cells.
    std::array<platform::TPoint, kRotationCount> Corrections{};

    constexpr size_t BlockCount() const {
        size_t count = 0;
        while (count < Slots.size() && !Slots[count].Name.empty()) {
            ++count;
        }
        return count;
    }

    constexpr std::span<const TShapeBlock> Blocks() const { return {Slots.data(), BlockCount()}; }

    constexpr platform::TPoint Offset(size_t block, int rotation) const {
        platform::TPoint offset = Slots[block].Offset;
        for (int turn = 0; turn < rotation; ++turn) {
            offset = {-offset.Y, Rule == TRotationRule::AboutCorner ? offset.X + 1 : offset.X};
        }
        return offset + Corrections[static_cast<size_t>(rotation)];
    }
};

// The index of a shape is its type number, which a board draws from its random generator.
enum TStandardShape { ssRed, ssCyan, ssYellow, ssMagenta, ssBlue, ssGreen, ssGray };

constexpr std::array kStandardShapes{
    TPieceShape{
        .Name = "Red",
        .Slots = {{{{0, 0}, "RedC"}, {{-1, 0}, "RedB"}, {{-2, 0}, "RedA"}, {{1, 0}, "RedD"}}},
        .Corrections = {{{0, 0}, {0, 0}, {-1, 0}, {0, -1}}}},
    TPieceShape{
        .Name = "Cyan",
        .Rule = TRotationRule::AboutCorner,
        .Slots = {{{{0, 0}, "CyanD"}, {{0, 1}, "CyanB"}, {{-1, 0}, "CyanC"}, {{-1, 1}, "CyanA"}}}},
    TPieceShape{
        .Name = "Yellow",
        .Slots = {{{{0, 0}, "YellC"}, {{1, 0}, "YellD"}, {{-1, 0}, "YellB"}, {{1, 1}, "YellA"}}}},
    TPieceShape{
        .Name = "Magenta",
        .Slots = {{{{0, 0}, "MageC"}, {{-1, 0}, "MageB"}, {{1, 0}, "MageD"}, {{-1, 1}, "MageA"}}}},
    TPieceShape{
        .Name = "Blue",
        .Slots = {{{{0, 0}, "BlueD"}, {{-1, 0}, "BlueC"}, {{0, 1}, "BlueA"}, {{1, 1}, "BlueB"}}},
        .Corrections = {{{0, 0}, {0, 0}, {0, 1}, {-1, 0}}}},
    TPieceShape{
        .Name = "Green",
        .Slots =
            {{{{0, 0}, "GreenC"}, {{1, 0}, "GreenD"}, {{0, 1}, "GreenB"}, {{-1, 1}, "GreenA"}}},
        .Corrections = {{{0, 0}, {0, 0}, {0, 1}, {-1, 0}}}},
    TPieceShape{
        .Name = "Gray",
        .Slots = {{{{0, 0}, "GrayB"}, {{-1, 0}, "GrayA"}, {{1, 0}, "GrayC"}, {{0, -1}, "GrayD"}}}},
};

constexpr int kStandardShapeCount = static_cast<int>(kStandardShapes.size());

// A plus sign with arms of two cells around an empty centre.
constexpr TPieceShape kCrossShape{.Name = "Cross",
                                  .Slots = {{{{0, 2}, "CrossB"},
                                             {{0, 1}, "CrossC"},
                                             {{-2, 0}, "CrossE"},
                                             {{-1, 0}, "CrossF"},
                                             {{1, 0}, "CrossH"},
                                             {{2, 0}, "CrossI"},
                                             {{0, -1}, "CrossK"},
                                             {{0, -2}, "CrossL"}}}};

}  // namespace core
