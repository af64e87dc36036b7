#include "sound/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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
        sums[at] += frame[0] * LeftGain_;
        sums[at + 1] += frame[right] * RightGain_;
        if (++Position_ >= frames) {
            Position_ = 0;
            if (!Loop_) {
                return false;
            }
        }
    }
    return true;
}

void TMixer::Play(TVoice& voice, const TPlayOrder& order) {
    const int32_t pan = std::clamp(order.Pan, -kFullPan, kFullPan);
    const std::scoped_lock lock(Lock_);
    if (order.Rewind) {
        voice.Position_ = 0;
    }
    voice.Loop_ = order.Loop;
    voice.LeftGain_ = GainOf(order.Volume) * GainOf(-pan);
    voice.RightGain_ = GainOf(order.Volume) * GainOf(pan);
    std::erase(Playing_, &voice);
    Playing_.push_back(&voice);
}

void TMixer::Stop(const TVoice& voice) {
    const std::scoped_lock lock(Lock_);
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
    if (Playing_.empty()) {
        std::ranges::fill(output, 0);
        return;
    }
    while (!output.empty()) {
        std::array<float, kSumsPerPass> room{};
        const std::span sums = std::span(room).first(std::min(room.size(), output.size()));
        std::erase_if(Playing_, [&](TVoice* voice) { return !voice->AddTo(sums); });
        std::ranges::transform(sums, output.begin(), Saturate);
        output = output.subspan(sums.size());
    }
}

}  // namespace sound
