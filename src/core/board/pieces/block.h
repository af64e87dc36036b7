#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/board/pieces/named_list.h"
#include "core/board/pieces/unit.h"
#include "core/tables/piece_shapes.h"

namespace core {

// One square of a piece: the unit that it shows in each rotation.
class TBlock {
public:
    // One name serves every rotation; otherwise there is one for each.
    TBlock(const TUnitList& units, std::span<const std::string> unitNames);

    const TSimpleUnit& GetUnit(int rotation) const {
        return *Units_[static_cast<size_t>(rotation)];
    }

private:
    std::array<const TSimpleUnit*, kRotationCount> Units_{};
};

class TBlockList : public TNamedList<TBlock> {
public:
    explicit TBlockList(const TUnitList& units) : Units_(units) {}

    // Raises EListError for a name that the unit list lacks.
    void Add(std::string_view name, std::span<const std::string> unitNames) {
        Emplace(name, Units_, unitNames);
    }

private:
    const TUnitList& Units_;
};

}  // namespace core
