#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace sound {

// Interleaved samples at the mixer's rate.
struct TSamples {
    int Channels = 1;
    std::vector<int16_t> Values;

    size_t Frames() const { return Values.size() / Channels; }
};

struct TPlayOrder {
    bool Loop = false;
    bool Rewind = true;
    int32_t Pan = 0;  // hundredths of a decibel, as is the volume
    int32_t Volume = 0;
};

// A place in a sound, and how it is being played. Only its mixer touches it.
class TVoice {
public:
    explicit TVoice(std::shared_ptr<TSamples> samples) : Samples_(std::move(samples)) {}

private:
    friend class TMixer;

    // Adds to interleaved stereo sums, and answers false when the sound has ended.
    bool AddTo(std::span<float> sums);

    std::shared_ptr<TSamples> Samples_;
    size_t Position_ = 0;  // frames
    bool Loop_ = false;
    float LeftGain_ = 1;
    float RightGain_ = 1;
};

// Sums the playing voices. Mix runs on the audio device's thread, the rest on the game's.
class TMixer {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;

    // The voice must be stopped before it is destroyed.
    void Play(TVoice& voice, const TPlayOrder& order);
    void Stop(const TVoice& voice);
    bool IsPlaying(const TVoice& voice) const;

    // Replaces samples that may be playing, or only overwrites their start.
    void Store(TSamples& samples, std::vector<int16_t> values, bool whole);

    // Fills interleaved stereo frames. Never allocates.
    void Mix(std::span<int16_t> output);

private:
    mutable std::mutex Lock_;
    std::vector<TVoice*> Playing_;
};

}  // namespace sound
