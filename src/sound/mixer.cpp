#include "sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "sound/api/tonara.h"

namespace sound {
namespace {

constexpr size_t kSumsPerPass = 512;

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
    return 0.5F - 0.5F * std::cos(std::numbers::pi_v<float> * framesLeft / TMixer::kFadeFrames);
}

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
        const int16_t* frame = &samples.Values[Position_ * samples.Channels];
        const float fade = FadeInLeft_ > 0 ? 1 - FadeGain(FadeInLeft_--) : FadeGain(FadeLeft_);
        sums[at] += frame[0] * LeftGain_ * fade;
        sums[at + 1] += frame[right] * RightGain_ * fade;
        if (++Position_ >= frames) {
            Position_ = 0;
            if (!Loop_) {
                return false;
            }
        }
        if (FadeLeft_ >= 0 && --FadeLeft_ <= 0) {
            FadeLeft_ = 0;
            return false;
        }
    }
    return true;
}

void TMixer::Play(TVoice& voice, const TPlayOrder& order) {
    const int32_t pan = std::clamp(order.Pan, -kFullPan, kFullPan);
    TReleased released;
    const std::scoped_lock lock(Lock_);
    ReleaseFaded(released);
    if (order.Rewind) {
        FadeOut(voice, released);
        voice.Position_ = 0;
        voice.FadeInLeft_ = 0;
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
}

void TMixer::Stop(const TVoice& voice) {
    TReleased released;
    const std::scoped_lock lock(Lock_);
    ReleaseFaded(released);
    FadeOut(voice, released);
    std::erase(Playing_, &voice);
}

bool TMixer::IsPlaying(const TVoice& voice) const {
    const std::scoped_lock lock(Lock_);
    return std::ranges::find(Playing_, &voice) != Playing_.end();
}

// The samples that are replaced are freed once the lock is released.
void TMixer::Store(TSamples& samples, std::vector<int16_t> values, bool whole) {
    const std::scoped_lock lock(Lock_);
    if (whole) {
        samples.Values.swap(values);
    } else {
        std::copy_n(values.begin(), std::min(values.size(), samples.Values.size()),
                    samples.Values.begin());
    }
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
                voice.FadeLeft_ = 0;
            }
        }
        std::ranges::transform(sums, output.begin(), Saturate);
        output = output.subspan(sums.size());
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
    const auto place = std::ranges::min_element(
        Fading_, {}, [](const TVoice& fading) { return std::max(fading.FadeLeft_, 0); });
    if (place->Samples_) {
        released[place - Fading_.begin()] = std::move(place->Samples_);
    }
    // One that was still rising falls from where it had got to: the half cosine is symmetric.
    *place = voice;
    place->FadeLeft_ = kFadeFrames - voice.FadeInLeft_;
    place->FadeInLeft_ = 0;
    place->CopyOf_ = &voice;
}

}  // namespace sound
