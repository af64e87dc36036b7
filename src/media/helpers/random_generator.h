#pragma once

#include <cstdint>

namespace media {

// Equal seeds give equal draws on every computer, which keeps the boards of a battle alike. The
// program-wide generator is one of these, seeded with the time of day; others start from its seed.
class TRandomGenerator {
public:
    explicit TRandomGenerator(int32_t seed) : Seed_(static_cast<uint32_t>(seed)) {}

    int32_t Seed() const { return static_cast<int32_t>(Seed_); }
    void SetSeed(int32_t seed) { Seed_ = static_cast<uint32_t>(seed); }

    // In 0..range - 1.
    int32_t Random(int32_t range) {
        Seed_ = Seed_ * kMultiplier + 1;
        return static_cast<int32_t>((uint64_t{Seed_} * static_cast<uint32_t>(range)) >> 32);
    }

    uint8_t RandomByte(uint8_t range) { return static_cast<uint8_t>(Random(range)); }

private:
    static constexpr uint32_t kMultiplier = 134775813;

    uint32_t Seed_;
};

}  // namespace media
