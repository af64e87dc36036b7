/*
 * Resolves a block's unit names once into pointers that the unit list owns, so blocks must not be
 * used after that list is cleared.
 */
#include "core/board/pieces/block.h"

#include "platform/errors.h"

namespace core {

TBlock::TBlock(const TUnitList& units, std::span<const std::string> unitNames) {
    platform::Assert(unitNames.size() == 1 || unitNames.size() == Units_.size(),
                     "A block takes one unit, or one for each rotation", "Blocks");
    for (size_t rotation = 0; rotation < Units_.size(); ++rotation) {
        // A single name serves all rotations, since any rotation modulo 1 is 0.
        Units_[rotation] = &units.FindUnit(unitNames[rotation % unitNames.size()]);
    }
}

}  // namespace core
