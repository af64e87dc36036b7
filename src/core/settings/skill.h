#pragma once

#include <cstdint>

namespace core {

// Profiles store these numbers, and peers publish them.
enum class TSkill : uint8_t { Rookie, Normal, Expert, Pro };

constexpr int kSkillCount = 4;

}  // namespace core
