#pragma once

#include <array>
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
    TVoice() = default;
    explicit TVoice(std::shared_ptr<TSamples> samples) : Samples_(std::move(samples)) {}

private:
    friend class TMixer;

    // Adds to interleaved stereo sums, and answers false when the sound has ended or faded out.
    bool AddTo(std::span<float> sums);

    std::shared_ptr<TSamples> Samples_;
    size_t Position_ = 0;  // frames
    bool Loop_ = false;
    float LeftGain_ = 1;
    float RightGain_ = 1;
    int FadeLeft_ = -1;   // frames while the voice fades out, and 0 once it has
    int FadeInLeft_ = 0;  // frames while it rises beneath a copy of itself that fades out
    const TVoice* CopyOf_ = nullptr;  // of a copy that fades out
};

// Sums the playing voices. Mix runs on the audio device's thread, the rest on the game's.
//
// A sound that is cut off (restarted, stopped, or released) goes on in a copy that fades out over a
// few milliseconds, so that the cut is not heard as a click. The copies live in a fixed set of
// places: the audio thread neither allocates them nor frees the samples they hold. A voice that
// starts again while its copy fades rises as the copy falls, so that the two together are never
// louder, nor steeper, than the sound itself.
class TMixer {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;
    static constexpr int kFadeFrames = kRate * 8 / 1000;

    // The voice must be stopped before it is destroyed. A voice that plays from its beginning
    // again starts at once, and leaves what it was playing to fade out under the new start.
    void Play(TVoice& voice, const TPlayOrder& order);
    void Stop(const TVoice& voice);
    bool IsPlaying(const TVoice& voice) const;

    // Replaces samples that may be playing, or only overwrites their start.
    void Store(TSamples& samples, std::vector<int16_t> values, bool whole);

    // Fills interleaved stereo frames. Never allocates.
    void Mix(std::span<int16_t> output);

private:
    static constexpr size_t kFadingVoices = 32;

    // Samples let go under the lock, to be freed once it is released.
    using TReleased = std::array<std::shared_ptr<TSamples>, kFadingVoices>;

    // Both need the lock.
    void ReleaseFaded(TReleased& released);
    void FadeOut(const TVoice& voice, TReleased& released);

    mutable std::mutex Lock_;
    std::vector<TVoice*> Playing_;
    std::array<TVoice, kFadingVoices> Fading_;  // free while it has no fade left
};

}  // namespace sound
