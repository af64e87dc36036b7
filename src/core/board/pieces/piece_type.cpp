/*
 * Joins a shape to the style's blocks and works out its offsets and bounds for each rotation once,
 * so that measuring and drawing only look them up. Offsets count upward while pixels count
 * downward, which is why Y is subtracted on the way to the screen. Variants are found through the
 * position of their standard type, which must match its place in kStandardShapes.
 */
#include "core/board/pieces/piece_type.h"

#include <algorithm>
#include <string>

namespace core {
namespace {

// Right and Bottom are exclusive, and Bottom is one less than the smallest Y because Y counts
// upward. X from -1 to 2 with Y at 0 gives -1, 0, 3, -1: four cells wide and one high. There must
// be at least one offset, as minmax needs a value to start from.
platform::TRect BoundsOf(std::span<const platform::TPoint> offsets) {
    const auto [left, right] = std::ranges::minmax(offsets, {}, &platform::TPoint::X);
    const auto [bottom, top] = std::ranges::minmax(offsets, {}, &platform::TPoint::Y);
    return {left.X, top.Y, right.X + 1, bottom.Y - 1};
}

std::string VariantName(const TPieceShape& shape, std::string_view suffix) {
    return std::string(shape.Name).append(suffix);
}

}  // namespace

TPieceType::TPieceType(const TPieceShape& shape, const TBlockList& blocks) {
    for (const TShapeBlock& block : shape.Blocks()) {
        Blocks_.push_back(&blocks.Find(block.Name));
    }
    for (size_t rotation = 0; rotation < Offsets_.size(); ++rotation) {
        for (size_t block = 0; block < BlockCount(); ++block) {
            Offsets_[rotation].push_back(shape.Offset(block, static_cast<int>(rotation)));
        }
        Bounds_[rotation] = BoundsOf(Offsets_[rotation]);
    }
}

// For bounds of -1, 0, 3, -1, a cell size of 16 and `at` of 100, 50, the result is 84, 50, 148,
// 66.
platform::TRect TPieceType::PieceBounds(platform::TPoint at, int rotation, int cellSize) const {
    const platform::TRect& bounds = GetBounds(rotation);
    return {at.X + cellSize * bounds.Left, at.Y - cellSize * bounds.Top,
            at.X + cellSize * bounds.Right, at.Y - cellSize * bounds.Bottom};
}

void TPieceType::Draw(platform::TPoint at, int rotation, int cellSize, const platform::TRect& clip,
                      media::TSpeedBitmap& dest) const {
    for (size_t block = 0; block < BlockCount(); ++block) {
        const platform::TPoint offset = Offsets(rotation)[block];
        GetBlock(block).GetUnit(rotation).DrawFrame(
            {at.X + cellSize * offset.X, at.Y - cellSize * offset.Y}, 0, clip, dest);
    }
}

// The variants turn by their rule alone, without the standard shapes' corrections.
void TPieceTypeList::AddVariants(std::string_view suffix, std::string_view blockName) {
    for (const TPieceShape& standard : kStandardShapes) {
        const std::string name = VariantName(standard, suffix);
        TPieceShape variant{.Name = name, .Rule = standard.Rule};
        for (size_t block = 0; block < standard.BlockCount(); ++block) {
            variant.Slots[block] = {standard.Slots[block].Offset, blockName};
        }
        Add(variant);
    }
}

const TPieceType& TPieceTypeList::FindVariant(const TPieceType& standard,
                                              std::string_view suffix) const {
    // The type is looked up by address, so it must be this list's own standard object and not a
    // copy. For another object the index of -1 turns into a huge size_t, and at() throws.
    return Find(
        VariantName(kStandardShapes.at(static_cast<size_t>(IndexOfObject(standard))), suffix));
}

}  // namespace core
