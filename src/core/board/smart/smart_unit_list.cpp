/*
 * Stores units in numbered slots, so a cell value can name its unit by slot index and flags. A
 * freed unit leaves its slot and the ordered list at once, but its object lives until Sweep, so a
 * call still running inside it keeps a valid object.
 */
#include "core/board/smart/smart_unit_list.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/board/smart/smart_unit.h"
#include "platform/errors.h"

namespace core {

TSmartUnitList::TSmartUnitList() = default;
TSmartUnitList::~TSmartUnitList() = default;

TCellValue TSmartUnitList::Add(std::unique_ptr<TSmartUnit> unit) {
    // The first empty slot is reused: with slots 0 and 2 taken, the new unit gets 1.
    const auto slot =
        static_cast<size_t>(std::find(Slots_.begin(), Slots_.end(), nullptr) - Slots_.begin());
    platform::Assert(slot <= cfIndexMask, "Too many smart units", "Arena");
    Slots_.resize(std::max(Slots_.size(), slot + 1));
    Units_.push_back(unit.get());
    Slots_[slot] = std::move(unit);
    return static_cast<TCellValue>(slot | Slots_[slot]->Flags());
}

TSmartUnit* TSmartUnitList::Find(TCellValue value) const {
    return (value & cfSmartUnit) == 0 ? nullptr : Slots_.at(value & cfIndexMask).get();
}

void TSmartUnitList::Free(TCellValue value) {
    if (TSmartUnit* unit = Find(value)) {
        // The slot is emptied before the unit is told, so a repeated Free from inside that call
        // does not find the same unit again.
        Freed_.push_back(std::move(Slots_[value & cfIndexMask]));
        std::erase(Units_, unit);
        unit->Free();
    }
}

void TSmartUnitList::Sweep() {
    Freed_.clear();
}

bool TSmartUnitList::AllAgree(TCellValue veto, const std::function<bool(TSmartUnit&)>& ask) const {
    // Asking may free units, so the loop walks a copy and skips those freed since.
    std::vector<TSmartUnit*> subscribers;
    std::copy_if(Units_.rbegin(), Units_.rend(), std::back_inserter(subscribers),
                 [&](const TSmartUnit* unit) { return (unit->Flags() & veto) != 0; });
    return std::ranges::all_of(subscribers,
                               [&](TSmartUnit* unit) { return unit->IsFreed() || ask(*unit); });
}

}  // namespace core
