#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/board/pieces/block.h"
#include "core/board/pieces/named_list.h"
#include "core/tables/piece_shapes.h"
#include "platform/geometry.h"

namespace core {

// A shape with the blocks of the current style.
class TPieceType {
public:
    // Raises EListError for a block that the list lacks.
    TPieceType(const TPieceShape& shape, const TBlockList& blocks);

    size_t BlockCount() const { return Blocks_.size(); }
    const TBlock& GetBlock(size_t index) const { return *Blocks_[index]; }

    // From the anchor, in block order: X to the right, Y upward.
    std::span<const platform::TPoint> Offsets(int rotation) const {
        return Offsets_[static_cast<size_t>(rotation)];
    }

    // In offset units: Left is the smallest X and Top the largest Y, so Bottom lies below Top.
    const platform::TRect& GetBounds(int rotation) const {
        return Bounds_[static_cast<size_t>(rotation)];
    }

    // The pixels of a piece whose anchor cell starts at `at`.
    platform::TRect PieceBounds(platform::TPoint at, int rotation, int cellSize) const;

    void Draw(platform::TPoint at, int rotation, int cellSize, const platform::TRect& clip,
              media::TSpeedBitmap& dest) const;

private:
    std::vector<const TBlock*> Blocks_;
    std::array<std::vector<platform::TPoint>, kRotationCount> Offsets_;
    std::array<platform::TRect, kRotationCount> Bounds_;
};

// The standard types come first, in the order of kStandardShapes.
class TPieceTypeList : public TNamedList<TPieceType> {
public:
    explicit TPieceTypeList(const TBlockList& blocks) : Blocks_(blocks) {}

    void Add(const TPieceShape& shape) { Emplace(shape.Name, shape, Blocks_); }

    // The standard shapes once more, made of one block and named with a suffix: "RedBall".
    void AddVariants(std::string_view suffix, std::string_view blockName);
    const TPieceType& FindVariant(const TPieceType& standard, std::string_view suffix) const;

private:
    const TBlockList& Blocks_;
};

}  // namespace core
