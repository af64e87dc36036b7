#pragma once

#include <memory>

#include "core/board/smart/animated_unit.h"

namespace core {

class TMeltAcidClass;

// One drop of acid. Where it lands it plays its animation, and then the column beneath it melts
// away from the top.
class TAcidUnitClass final : public TSmartAnimatedUnitClass {
public:
    explicit TAcidUnitClass(TArena& arena);

    // The cells beneath the drop; there may be none, or none any more.
    TMeltAcidClass& MeltClass() const { return *MeltClass_; }

private:
    std::unique_ptr<TSmartUnit> NewUnit(TCellValue imageIndex) override;
    void LastUnitGone() override;

    std::shared_ptr<TMeltAcidClass> MeltClass_;
};

}  // namespace core
