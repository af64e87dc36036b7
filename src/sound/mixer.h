#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "platform/bytes.h"

namespace sound {

// Interleaved samples at the mixer's rate: held, or lent by whoever holds them, in the pages of a
// file's read-only mapping. Values beyond those held are silent.
class TSamples {
public:
    using TRelease = void(void* user);

    TSamples(int channels, size_t frames) : Channels(channels), Frames_(frames) {}
    TSamples(const TSamples&) = delete;
    TSamples& operator=(const TSamples&) = delete;
    ~TSamples() { Unlend(); }

    size_t Frames() const { return Frames_; }

    int16_t Value(size_t index) const {
        if (!Lent_.empty()) {
            int16_t value = 0;
            std::memcpy(&value, Lent_.data() + index * sizeof(int16_t), sizeof(value));
            return value;
        }
        return index < Held_.size() ? Held_[index] : int16_t{0};
    }

    platform::TByteView Lent() const { return Lent_; }

    const int Channels;

private:
    friend class TMixer;

    void Unlend() {
        if (Release_ != nullptr) {
            std::exchange(Release_, nullptr)(User_);
        }
        Lent_ = {};
    }

    size_t Frames_;
    std::vector<int16_t> Held_;
    platform::TByteView Lent_;  // little-endian
    TRelease* Release_ = nullptr;
    void* User_ = nullptr;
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

// Sums the playing voices. Mix runs on the audio device's thread, the pager on its own, the rest on
// the game's.
//
// A sound that is cut off (restarted, stopped, or released) goes on in a copy that fades out over a
// few milliseconds, so that the cut is not heard as a click. The copies live in a fixed set of
// places: the audio thread neither allocates them nor frees the samples they hold. A voice that
// starts again while its copy fades rises as the copy falls, so that the two together are never
// louder, nor steeper, than the sound itself.
//
// Lent samples are paged: while a voice plays them, the pager asks the system, once a second, to
// read the pages ahead of it, and gives back those it has left behind, so that the audio thread
// never waits for a disk and a long sound costs little memory.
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

    TMixer();
    TMixer(const TMixer&) = delete;
    TMixer& operator=(const TMixer&) = delete;
    ~TMixer();

    // Replaces samples that may be playing, or only overwrites their start.
    void Store(TSamples& samples, std::vector<int16_t> values, bool whole);

    // Has the samples play `bytes` in place of their own. The samples then call `release(user)`
    // when they are destroyed or replaced.
    void Lend(TSamples& samples, platform::TByteView bytes, TSamples::TRelease& release,
              void* user);

    // Fills interleaved stereo frames. Never allocates.
    void Mix(std::span<int16_t> output);

private:
    static constexpr size_t kFadingVoices = 32;

    // Samples let go under the lock, to be freed once it is released.
    using TReleased = std::array<std::shared_ptr<TSamples>, kFadingVoices>;

    // All need the lock.
    void ReleaseFaded(TReleased& released);
    void FadeOut(const TVoice& voice, TReleased& released);
    bool PlaysLentSamples() const;
    void Page() const;

    void RunPager(const std::stop_token& stop);

    mutable std::mutex Lock_;
    std::vector<TVoice*> Playing_;
    std::array<TVoice, kFadingVoices> Fading_;  // free while it has no fade left
    std::condition_variable_any PagerWork_;
    std::jthread Pager_;  // last, as it uses the rest
};

}  // namespace sound
