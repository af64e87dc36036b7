#pragma once

#include <cstdint>

// Chance that comes out the same in every build.
namespace assets {

// From 0 to 1, unrelated from one pair of numbers to the next.
float Speckle(int x, int y);

// From -1 to 1, with hills about one unit apart.
float Noise(float x, float y);

// Noise with `octaves` ever finer layers on top of each other.
float Clouds(float x, float y, int octaves);

class TDice {
public:
    explicit TDice(int seed) : Seed_(seed) {}

    float Between(float low, float high) { return low + (high - low) * Speckle(++Throws_, Seed_); }
    int Below(int limit) { return static_cast<int>(Between(0, static_cast<float>(limit))); }
    bool Chance(float share) { return Between(0, 1) < share; }

private:
    int Seed_;
    int Throws_ = 0;
};

}  // namespace assets
