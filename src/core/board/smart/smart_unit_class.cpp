/*
 * Tracks the units of one class, which is registered with the arena only while it has some. The
 * first unit placed adds it, and the last one released disables and removes it.
 */
#include "core/board/smart/smart_unit_class.h"

#include <utility>

#include "core/board/arena.h"
#include "core/board/smart/smart_unit.h"

namespace core {

void TSmartUnitClass::PlaceNewUnit(TCellValue imageIndex, TCell cell) {
    if (Units_.empty()) {
        Active_ = Arena_.View().Visible();
        Arena_.AddSmartClass(*this);
    }
    std::unique_ptr<TSmartUnit> unit = NewUnit(imageIndex);
    // Listed before it is placed, so the class already counts the unit while the arena places it.
    Units_.push_back(unit.get());
    Arena_.PlaceUnit(std::move(unit), cell);
}

void TSmartUnitClass::ReleaseUnit(TSmartUnit& unit) {
    std::erase(Units_, &unit);
    if (Units_.empty()) {
        SetEnabled(false);
        Arena_.RemoveSmartClass(*this);
        LastUnitGone();
    }
}

void TSmartUnitClass::RemoveAll() {
    // Withdraw must release the unit, or this never ends.
    while (!Units_.empty()) {
        Units_.back()->Withdraw();
    }
}

void TSmartUnitClass::SetActive(bool active) {
    if (std::exchange(Active_, active) == active) {
        return;
    }
    if (active) {
        Activate();
    } else {
        Deactivate();
    }
}

}  // namespace core
