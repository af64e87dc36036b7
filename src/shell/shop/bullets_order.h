#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace shell {

// The charges of one defense and the player's money, while he trades the one for the other.
struct TBulletsOrder {
    int Charges = 0;
    int Money = 0;
    int ChargePrice = 1;
    int MaxCharges = 0;
    bool AutoBilling = true;

    // As many as he can pay for and the defense can hold; never fewer than he has.
    int ChargeLimit() const {
        return Charges + std::max(0, std::min(Money / ChargePrice, MaxCharges - Charges));
    }

    // Buys or sells as far towards that number as is possible.
    void SetCharges(int wanted) {
        const int bought = std::clamp(wanted, 0, ChargeLimit()) - Charges;
        Charges += bought;
        Money = static_cast<int>(std::min<int64_t>(Money - int64_t{bought} * ChargePrice,
                                                   std::numeric_limits<int32_t>::max()));
    }
};

}  // namespace shell
