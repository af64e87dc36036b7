#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/board/cell.h"

namespace core {

class TSmartUnit;

// Owns the smart units of one board.
class TSmartUnitList {
public:
    TSmartUnitList();
    ~TSmartUnitList();

    // Gives the cell value that names the unit.
    TCellValue Add(std::unique_ptr<TSmartUnit> unit);

    // Null, and nothing to free, when the value names no smart unit.
    TSmartUnit* Find(TCellValue value) const;
    void Free(TCellValue value);

    // Destroys the units that were freed. No call of a unit or of its class may be under way.
    void Sweep();

    // Asks the units that carry the veto flag, the newest first, until one refuses.
    bool AllAgree(TCellValue veto, const std::function<bool(TSmartUnit&)>& ask) const;

    // The oldest first.
    const std::vector<TSmartUnit*>& Units() const { return Units_; }

private:
    std::vector<std::unique_ptr<TSmartUnit>> Slots_;
    std::vector<TSmartUnit*> Units_;
    std::vector<std::unique_ptr<TSmartUnit>> Freed_;
};

}  // namespace core
