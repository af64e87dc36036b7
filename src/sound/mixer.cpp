/*
 * Mixes the playing voices to 16-bit stereo, fades out those that are cut off, and keeps the pages
 * of lent samples in memory around each play position. Play and Stop change the list of voices,
 * Mix advances them and drops those that end, and the pager looks at the same voices between its
 * sleeps. One lock guards them all, so samples that are let go are freed only after it is
 * released.
 */
#include "sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/system/mapped_file.h"
#include "sound/api/tonara.h"

namespace sound {
namespace {

using namespace std::chrono_literals;

// Must be even, as AddTo writes whole stereo frames: 512 sums are 256 frames.
constexpr size_t kSumsPerPass = 512;

// Lent samples are read this far ahead of a voice, and kept this far behind it, in frames.
constexpr size_t kFramesAhead = TMixer::kRate * 3;
constexpr size_t kFramesBehind = TMixer::kRate / 4;
constexpr auto kPagingPeriod = 1s;
static_assert(kPagingPeriod * TMixer::kRate < kFramesAhead * 1s / 2, "the pages come in time");

// Dividing by 2000 turns hundredths into decibels and applies the 20 of the decibel formula: -600
// gives 10 to the power of -0.3, about 0.5. Values above full volume count as full, so a pan
// weakens the far channel and never raises the near one.
float GainOf(int32_t hundredthsOfDecibel) {
    if (hundredthsOfDecibel <= kSilentVolume) {
        return 0;
    }
    return std::pow(10.0F, static_cast<float>(std::min(hundredthsOfDecibel, kFullVolume)) / 2000);
}

// Falls from 1 to 0 along half a cosine, which has no corner to be heard at either end.
float FadeGain(int framesLeft) {
    if (framesLeft < 0) {
        return 1;
    }
    // With 384 frames in a fade, 384 left give 1, 192 give 0.5 and 0 give 0.
    return 0.5F - 0.5F * std::cos(std::numbers::pi_v<float> * framesLeft / TMixer::kFadeFrames);
}

// Two voices at 30000 sum to 60000, which becomes 32767; without the clamp the cast would be
// undefined.
int16_t Saturate(float sum) {
    using TLimits = std::numeric_limits<int16_t>;
    return static_cast<int16_t>(std::clamp<float>(sum, TLimits::min(), TLimits::max()));
}

}  // namespace

bool TVoice::AddTo(std::span<float> sums) {
    const TSamples& samples = *Samples_;
    const size_t frames = samples.Frames();
    const int right = samples.Channels - 1;
    if (frames == 0) {
        return false;
    }
    // Samples that were replaced by fewer leave the place behind.
    Position_ = Position_ < frames ? Position_ : 0;
    for (size_t at = 0; at < sums.size(); at += TMixer::kChannels) {
        const size_t frame = Position_ * samples.Channels;
        const float fade = FadeInLeft_ > 0 ? 1 - FadeGain(FadeInLeft_--) : FadeGain(FadeLeft_);
        sums[at] += samples.Value(frame) * LeftGain_ * fade;
        sums[at + 1] += samples.Value(frame + right) * RightGain_ * fade;
        if (++Position_ >= frames) {
            Position_ = 0;
            if (!Loop_) {
                return false;
            }
        }
        // -1 means that no fade is on and must stay so, hence the test before the decrement.
        if (FadeLeft_ >= 0 && --FadeLeft_ <= 0) {
            FadeLeft_ = 0;
            return false;
        }
    }
    return true;
}

TMixer::TMixer() : Pager_([this](const std::stop_token& stop) { RunPager(stop); }) {}

TMixer::~TMixer() {
    // The pager is joined when Pager_ is destroyed, which happens before the lock and the lists it
    // uses go.
    Pager_.request_stop();
    PagerWork_.notify_all();
}

void TMixer::Play(TVoice& voice, const TPlayOrder& order) {
    const int32_t pan = std::clamp(order.Pan, -kFullPan, kFullPan);
    // Declared before the lock and so destroyed after it: if this was the last owner of some
    // samples, they are freed, or their release function is called, with the lock open.
    TReleased released;
    const std::scoped_lock lock(Lock_);
    ReleaseFaded(released);
    if (order.Rewind) {
        FadeOut(voice, released);
        voice.Position_ = 0;
        voice.FadeInLeft_ = 0;
        // A copy left by an earlier Stop counts too: if it has 284 of its 384 frames to go, the
        // voice rises over the same 284.
        for (const TVoice& copy : Fading_) {
            if (copy.CopyOf_ == &voice) {
                voice.FadeInLeft_ = std::max(voice.FadeInLeft_, copy.FadeLeft_);
            }
        }
    }
    voice.Loop_ = order.Loop;
    voice.LeftGain_ = GainOf(order.Volume) * GainOf(-pan);
    voice.RightGain_ = GainOf(order.Volume) * GainOf(pan);
    std::erase(Playing_, &voice);
    Playing_.push_back(&voice);
    if (!voice.Samples_->Lent().empty()) {
        Page();
        PagerWork_.notify_all();
    }
}

void TMixer::Stop(const TVoice& voice) {
    TReleased released;
    const std::scoped_lock lock(Lock_);
    ReleaseFaded(released);
    // Must come before the erase, as FadeOut ignores a voice that is not in Playing_.
    FadeOut(voice, released);
    std::erase(Playing_, &voice);
}

bool TMixer::IsPlaying(const TVoice& voice) const {
    const std::scoped_lock lock(Lock_);
    return std::ranges::find(Playing_, &voice) != Playing_.end();
}

// The samples that are replaced are freed, or given back, once the lock is released.
void TMixer::Store(TSamples& samples, std::vector<int16_t> values, bool whole) {
    TSamples replaced(samples.Channels, 0);
    const std::scoped_lock lock(Lock_);
    const size_t count = samples.Frames() * samples.Channels;
    // A partial store copies the present values, lent ones too, and lays the new ones over the
    // start; what exceeds the sound's length is dropped.
    if (!whole) {
        std::vector<int16_t> merged(count);
        std::ranges::generate(merged,
                              [&, at = size_t{0}]() mutable { return samples.Value(at++); });
        std::copy_n(values.begin(), std::min(values.size(), count), merged.begin());
        values.swap(merged);
    }
    std::swap(replaced.Lent_, samples.Lent_);
    std::swap(replaced.Release_, samples.Release_);
    std::swap(replaced.User_, samples.User_);
    samples.Held_.swap(values);
    samples.Frames_ = samples.Held_.size() / samples.Channels;
}

void TMixer::Lend(TSamples& samples, platform::TByteView bytes, TSamples::TRelease& release,
                  void* user) {
    TSamples replaced(samples.Channels, 0);
    // Done before the lock is taken. Four bytes are a stereo frame, so this asks for 3 s of stereo
    // or 6 s of mono.
    platform::PrefetchFilePages(bytes.first(std::min(bytes.size(), kFramesAhead * 4)));
    const std::scoped_lock lock(Lock_);
    replaced.Held_.swap(samples.Held_);
    std::swap(replaced.Lent_, samples.Lent_);
    std::swap(replaced.Release_, samples.Release_);
    std::swap(replaced.User_, samples.User_);
    samples.Lent_ = bytes;
    samples.Release_ = &release;
    samples.User_ = user;
    samples.Frames_ = bytes.size() / sizeof(int16_t) / samples.Channels;
}

void TMixer::Mix(std::span<int16_t> output) {
    const std::scoped_lock lock(Lock_);
    const auto fading = [](const TVoice& voice) { return voice.FadeLeft_ > 0; };
    if (Playing_.empty() && std::ranges::none_of(Fading_, fading)) {
        std::ranges::fill(output, 0);
        return;
    }
    while (!output.empty()) {
        std::array<float, kSumsPerPass> room{};
        const std::span sums = std::span(room).first(std::min(room.size(), output.size()));
        std::erase_if(Playing_, [&](TVoice* voice) { return !voice->AddTo(sums); });
        for (TVoice& voice : Fading_) {
            if (fading(voice) && !voice.AddTo(sums)) {
                // A copy whose sound ends before its fade gives up its place here, but keeps its
                // samples until a later Play or Stop collects them.
                voice.FadeLeft_ = 0;
            }
        }
        std::ranges::transform(sums, output.begin(), Saturate);
        output = output.subspan(sums.size());
    }
}

bool TMixer::PlaysLentSamples() const {
    const auto lent = [](const TVoice& voice) { return !voice.Samples_->Lent().empty(); };
    return std::ranges::any_of(Playing_, [&](const TVoice* voice) { return lent(*voice); }) ||
           std::ranges::any_of(
               Fading_, [&](const TVoice& voice) { return voice.FadeLeft_ > 0 && lent(voice); });
}

// Only asks the system, which waits for nothing: so it may hold the lock.
void TMixer::Page() const {
    const auto page = [](const TVoice& voice) {
        const platform::TByteView bytes = voice.Samples_->Lent();
        const size_t frameBytes = sizeof(int16_t) * voice.Samples_->Channels;
        const size_t position = voice.Position_ * frameBytes;
        const size_t ahead = kFramesAhead * frameBytes;
        const size_t behind = std::min(position, kFramesBehind * frameBytes);
        // What plays next, from the start again when it loops.
        const size_t end = std::min(bytes.size(), position + ahead);
        // Counted in frames: at 400000 of a looping 480000, 80000 are left to the end, so 64000 of
        // the 144000 ahead wrap to the start, and 64000 to 388000 are given back. The first limit
        // keeps the wrapped part off the stretch kept behind the voice.
        const size_t wrapped =
            voice.Loop_ ? std::min(position - behind, position + ahead - end) : 0;
        platform::PrefetchFilePages(bytes.subspan(position, end - position));
        platform::PrefetchFilePages(bytes.first(wrapped));
        platform::ReleaseFilePages(bytes.subspan(wrapped, position - behind - wrapped));
        platform::ReleaseFilePages(bytes.subspan(end));
    };
    for (const TVoice* voice : Playing_) {
        if (!voice->Samples_->Lent().empty()) {
            page(*voice);
        }
    }
    for (const TVoice& voice : Fading_) {
        if (voice.FadeLeft_ > 0 && !voice.Samples_->Lent().empty()) {
            page(voice);
        }
    }
}

// Wakes only while lent samples play.
void TMixer::RunPager(const std::stop_token& stop) {
    std::unique_lock lock(Lock_);
    while (!stop.stop_requested()) {
        if (PlaysLentSamples()) {
            Page();
            // The predicate is false, so a notification does not end this wait: only the period or
            // a stop does.
            PagerWork_.wait_for(lock, stop, kPagingPeriod, [] { return false; });
        } else {
            PagerWork_.wait(lock, stop, [this] { return PlaysLentSamples(); });
        }
    }
}

void TMixer::ReleaseFaded(TReleased& released) {
    for (size_t place = 0; place < Fading_.size(); ++place) {
        if (Fading_[place].FadeLeft_ <= 0) {
            released[place] = std::move(Fading_[place].Samples_);
        }
    }
}

// When every place is taken, the copy that has faded furthest gives way.
void TMixer::FadeOut(const TVoice& voice, TReleased& released) {
    if (std::ranges::find(Playing_, &voice) == Playing_.end()) {
        return;
    }
    // Free places, at -1 or 0, all count as 0 and so are taken first.
    const auto place = std::ranges::min_element(
        Fading_, {}, [](const TVoice& fading) { return std::max(fading.FadeLeft_, 0); });
    // An empty place must not overwrite its slot: that could free, under the lock, what
    // ReleaseFaded put there.
    if (place->Samples_) {
        released[place - Fading_.begin()] = std::move(place->Samples_);
    }
    // One that was still rising falls from where it had got to: the half cosine is symmetric.
    *place = voice;
    // With 284 frames of rise left the gain is 1 - FadeGain(284), which equals FadeGain(100), and
    // 384 - 284 is 100.
    place->FadeLeft_ = kFadeFrames - voice.FadeInLeft_;
    place->FadeInLeft_ = 0;
    place->CopyOf_ = &voice;
}

}  // namespace sound
