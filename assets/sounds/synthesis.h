#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The building blocks of every sound. Times are in seconds, pitches in hertz, and levels run from
// -1 to 1. Each block that has a state gives one sample for each call.
namespace assets {

constexpr int kSampleRate = 48000;  // the mixer's, so that no sound is resampled

using TSignal = std::vector<double>;

size_t SamplesIn(double seconds);

// Calls `sample` with the time of each sample in turn.
TSignal Render(double seconds, const std::function<double(double time)>& sample);

// Falls from 1 to about a third in `lifetime`.
double Decay(double time, double lifetime);

// Rises over `attack`, holds until `length`, and is gone `release` later.
double Swell(double time, double attack, double length, double release);

// A sine wave of that pitch.
double Wave(double time, double pitch, double phase = 0);

// An oscillator whose pitch may change. Its edges are rounded so that they do not alias.
class TOscillator {
public:
    double Sine(double pitch);
    double Triangle(double pitch);
    double Saw(double pitch);
    double Pulse(double pitch, double width);

private:
    double Advance(double pitch);

    double Phase_ = 0;
};

class TNoise {
public:
    explicit TNoise(uint32_t seed = 1) : State_(seed * 2654435761U + 1) {}

    double Next();

    // True about `perSecond` times a second.
    bool Chance(double perSecond) { return (Next() + 1) / 2 < perSecond / kSampleRate; }

private:
    uint32_t State_;
};

// A resonant two-pole filter whose corner may move.
class TFilter {
public:
    static constexpr double kFlat = 0.707;

    double LowPass(double input, double corner, double q = kFlat);
    double BandPass(double input, double centre, double q);
    double HighPass(double input, double corner);

private:
    void Step(double input, double corner, double q);

    std::array<double, 2> State_{};
    double Low_ = 0;
    double Band_ = 0;
};

}  // namespace assets
