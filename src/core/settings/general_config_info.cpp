/*
 * Adds to a player's money and battle sums, widening to 64 bits first so that a sum past
 * 2147483647 stops there instead of overflowing.
 */
#include "core/settings/general_config_info.h"

#include <algorithm>
#include <limits>

namespace core {
namespace {

void AddTo(int32_t& sum, int32_t amount) {
    sum = static_cast<int32_t>(
        std::min<int64_t>(int64_t{sum} + amount, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void TPlayerConfigInfo::AddMoney(int32_t amount) {
    AddTo(Money, amount);
}

void TPlayerConfigInfo::AddBattle(int place, int players) {
    AddTo(SumOfPlaces, place);
    AddTo(SumOfPlayers, players);
}

}  // namespace core
