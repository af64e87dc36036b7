#include "core/settings/general_config_info.h"

#include <algorithm>
#include <limits>

namespace core {

void TPlayerConfigInfo::AddMoney(int32_t amount) {
    Money = static_cast<int32_t>(
        std::min<int64_t>(int64_t{Money} + amount, std::numeric_limits<int32_t>::max()));
}

}  // namespace core
