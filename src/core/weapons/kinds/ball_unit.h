#pragma once

#include <memory>

#include "core/board/smart/smart_unit.h"

namespace core {

// Keeps its row on the board, however full, until acid melts it.
class TBallUnit final : public TSmartUnit {
public:
    TBallUnit(TSmartUnitClass& ownerClass, TCellValue imageIndex)
        : TSmartUnit(ownerClass, imageIndex, cfRowVeto) {}

    bool CanRemoveRow(int row) override { return row != Cell().Row; }
};

class TBallUnitClass final : public TSmartUnitClass {
public:
    using TSmartUnitClass::TSmartUnitClass;

private:
    std::unique_ptr<TSmartUnit> NewUnit(TCellValue imageIndex) override {
        return std::make_unique<TBallUnit>(*this, imageIndex);
    }
};

}  // namespace core
