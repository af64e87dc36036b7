#include "sound/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "sound/api/tonara.h"

namespace sound {
namespace {

constexpr int kFractionBits = 32;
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
    const uint64_t end = uint64_t{frames} << kFractionBits;
    const uint64_t step = (uint64_t{samples.Rate} << kFractionBits) / TMixer::kRate;
    const size_t afterLast = Loop_ ? 0 : frames - 1;
    for (size_t at = 0; at < sums.size(); at += TMixer::kChannels) {
        const size_t frame = Position_ >> kFractionBits;
        const size_t next = frame + 1 < frames ? frame + 1 : afterLast;
        const float fraction = static_cast<float>(static_cast<uint32_t>(Position_)) * 0x1p-32F;
        const auto valueOf = [&](int channel) {
            const float from = samples.Values[frame * samples.Channels + channel];
            const float to = samples.Values[next * samples.Channels + channel];
            return from + (to - from) * fraction;
        };
        sums[at] += valueOf(0) * LeftGain_;
        sums[at + 1] += valueOf(samples.Channels - 1) * RightGain_;
        Position_ += step;
        if (Position_ >= end) {
            Position_ = Loop_ ? Position_ % end : 0;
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

void TMixer::Store(TSamples& samples, std::span<const int16_t> values) {
    const std::scoped_lock lock(Lock_);
    std::ranges::copy(values, samples.Values.begin());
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
