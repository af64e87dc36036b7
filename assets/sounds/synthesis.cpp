/*
 * Makes and shapes single samples: envelopes and plain sines depend on the time alone, while
 * oscillators, noise and filters carry state from one call to the next. Render supplies the time
 * and collects the results. A stateful object therefore serves one voice, called once per sample
 * in order.
 */
#include "assets/sounds/synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// A falling edge at phase 0, smoothed over one sample on either side.
double SmoothSaw(double phase, double pitch) {
    // The share of a cycle that one sample covers. At 480 Hz it is 0.01, and a phase of 0.005
    // gives -0.99 + 0.25 = -0.74 instead of a hard jump.
    const double step = pitch / kSampleRate;
    double value = 2 * phase - 1;
    if (phase < step) {
        value += std::pow(1 - phase / step, 2);
    } else if (phase > 1 - step) {
        value -= std::pow(1 - (1 - phase) / step, 2);
    }
    return value;
}

// An S-curve that is flat at both ends; shares outside 0 to 1 are held at the limits.
double Ease(double share) {
    const double x = std::clamp(share, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

}  // namespace

size_t SamplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

TSignal Render(double seconds, const std::function<double(double)>& sample) {
    TSignal signal(SamplesIn(seconds));
    for (size_t at = 0; at < signal.size(); ++at) {
        signal[at] = sample(static_cast<double>(at) / kSampleRate);
    }
    return signal;
}

double Decay(double time, double lifetime) {
    return std::exp(-time / lifetime);
}

double Swell(double time, double attack, double length, double release) {
    // The second factor stays 1 until `length`, because Ease clamps it, and reaches 0 at `length +
    // release`.
    return Ease(time / attack) * Ease(1 - (time - length) / release);
}

double Wave(double time, double pitch, double phase) {
    return std::sin(kTurn * pitch * time + phase);
}

double TOscillator::Sine(double pitch) {
    return std::sin(kTurn * Advance(pitch));
}

double TOscillator::Triangle(double pitch) {
    // The shift by 0.75 makes the wave start at 0 and rise, like the sine.
    return 4 * std::abs(std::fmod(Advance(pitch) + 0.75, 1) - 0.5) - 1;
}

double TOscillator::Saw(double pitch) {
    return SmoothSaw(Advance(pitch), pitch);
}

double TOscillator::Pulse(double pitch, double width) {
    const double phase = Advance(pitch);
    // The difference of two saws, with the phase advanced just once for both. A width of 0.25
    // gives -0.5 for three quarters of the cycle and 1.5 for the rest, so the mean is 0.
    return SmoothSaw(phase, pitch) - SmoothSaw(std::fmod(phase + width, 1), pitch);
}

double TOscillator::Advance(double pitch) {
    // Keeps the phase below 1, as SmoothSaw expects. Adding steps rather than multiplying by time
    // lets the pitch change without a jump.
    Phase_ = std::fmod(Phase_ + pitch / kSampleRate, 1);
    return Phase_;
}

double TNoise::Next() {
    State_ ^= State_ << 13;
    State_ ^= State_ >> 17;
    State_ ^= State_ << 5;
    // Scales 32 bits to the range from -1 to 1. The state must not be 0, as the shifts would keep
    // it there.
    return State_ * 0x1p-31 - 1;
}

double TFilter::LowPass(double input, double corner, double q) {
    Step(input, corner, q);
    return Low_;
}

double TFilter::BandPass(double input, double centre, double q) {
    Step(input, centre, q);
    // Without the division the level at the centre would grow with q.
    return Band_ / q;
}

double TFilter::HighPass(double input, double corner) {
    Step(input, corner, kFlat);
    // Low, band and high parts add up to the input, so the high one is what remains.
    return input - Band_ / kFlat - Low_;
}

// A state-variable filter with trapezoidal integration, which is stable at any corner.
void TFilter::Step(double input, double corner, double q) {
    // The limit of 0.45, or 21600 Hz, keeps the tangent away from its pole at half the sample
    // rate.
    const double g = std::tan(std::numbers::pi * std::min(corner / kSampleRate, 0.45));
    Band_ = (State_[0] + g * (input - State_[1])) / (1 + g * (g + 1 / q));
    Low_ = State_[1] + g * Band_;
    State_ = {2 * Band_ - State_[0], 2 * Low_ - State_[1]};
}

}  // namespace assets
