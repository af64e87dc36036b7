#pragma once

#include <cstddef>
#include <vector>

#include "core/events/handler.h"

namespace core {

// The attacks that peers have sent, until the local board's next tick.
class TAttackRing {
public:
    static constexpr size_t kCapacity = 11;

    // False for an attack that this game could not have made. One that finds the ring full is lost.
    bool Put(const TAttack& attack);

    // An attack whose weapon this game does not know arrives as known ones of the same worth.
    void Drain(TPilexHandler& player);

    void Clear() { Attacks_.clear(); }

private:
    std::vector<TAttack> Attacks_;
};

}  // namespace core
