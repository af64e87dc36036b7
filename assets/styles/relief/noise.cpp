/*
 * Hashes integer pairs into repeatable values and builds smooth noise from them: Noise blends the
 * hashes of the four lattice corners around a point, and Clouds sums ever finer layers of Noise.
 */
#include "assets/styles/relief/noise.h"

#include <cmath>

#include "assets/styles/relief/colour.h"

namespace assets {

float Speckle(int x, int y) {
    uint32_t bits = static_cast<uint32_t>(x) * 0x9E3779B1U + static_cast<uint32_t>(y) * 0x85EBCA77U;
    bits = (bits ^ (bits >> 15U)) * 0x2C1B3C6DU;
    bits = (bits ^ (bits >> 13U)) * 0x297A2D39U;
    // Dividing 16 bits by 65536 keeps the result below 1, so TDice::Below(6) gives at most 5.
    return static_cast<float>((bits ^ (bits >> 16U)) & 0xFFFFU) / 0x10000;
}

float Noise(float x, float y) {
    // A bare cast would take -0.5 to 0 and leave a negative fraction; floor gives -1 and 0.5.
    const int left = static_cast<int>(std::floor(x));
    const int top = static_cast<int>(std::floor(y));
    const float across = SmoothStep(0, 1, x - static_cast<float>(left));
    const float down = SmoothStep(0, 1, y - static_cast<float>(top));
    const float upper = Mix(Speckle(left, top), Speckle(left + 1, top), across);
    const float lower = Mix(Speckle(left, top + 1), Speckle(left + 1, top + 1), across);
    return Mix(upper, lower, down) * 2 - 1;
}

float Clouds(float x, float y, int octaves) {
    float sum = 0;
    float weight = 0.6F;
    for (int octave = 0; octave < octaves; ++octave, weight *= 0.55F) {
        sum += Noise(x, y) * weight;
        // Turning each layer hides the lattice.
        const float turned = 1.6F * x - 1.2F * y + 17;
        // Both lines together scale by sqrt(1.6² + 1.2²) = 2, so each layer is twice as fine.
        // `turned` waits because this line still needs the old x.
        y = 1.2F * x + 1.6F * y + 31;
        x = turned;
    }
    return sum;
}

}  // namespace assets
