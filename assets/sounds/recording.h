#pragma once

#include <array>

#include "assets/sounds/synthesis.h"
#include "platform/bytes.h"

namespace assets {

// A stereo sound in the making. It grows to hold whatever is added.
class TRecording {
public:
    // `pan` runs from -1 (left) to 1.
    void Add(const TSignal& signal, double start = 0, double level = 1, double pan = 0);
    void Add(const TRecording& other);

    // Repeats that bounce between the sides, each `feedback` times as loud as the last.
    void Echo(double delay, double feedback);

    // A room in which sound takes `seconds` to die away.
    void Reverberate(double seconds, double level);

    // The last step is one of these two. `peak` is the level of the loudest sample in dBFS.
    // A one-shot begins and ends in silence.
    platform::TBytes OneShotWave(double peak);

    // What rings on after `seconds` is laid over the start, so that the end leads into it. The
    // loop begins where both sides are nearest to silence, just before its first beat, so that it
    // starts from silence without a click.
    platform::TBytes LoopWave(double seconds, double peak);

private:
    size_t Length() const { return Sides_[0].size(); }
    double Peak() const;
    void Resize(size_t length);
    void RemoveOffset();
    void StartQuietly();
    platform::TBytes ToWave(double peak) const;

    std::array<TSignal, 2> Sides_;
};

}  // namespace assets
