/*
 * Mixes mono signals into a left and a right side, adds echo and room, and turns the result into a
 * 16-bit stereo wave file. Both sides have the same length at all times, because Resize is what
 * changes it and treats them alike. Echo and Reverberate work on what has been added so far, so
 * the order of calls decides which parts they colour. Both ways to finish filter the recording in
 * place first and scale it last.
 */
#include "assets/sounds/recording.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

namespace assets {
namespace {

// About -54 dB. It decides how long an echo is followed and where the end of a one-shot is cut.
constexpr double kInaudible = 0.002;  // of the peak

// Converts to a factor for amplitude: 0 gives 1, -20 gives 0.1 and -60 gives 0.001.
double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

// A dull echo that feeds back on itself, without the sound that started it.
TSignal Comb(const TSignal& input, size_t delay, double seconds) {
    // Each trip through the delay loses its share of 60 dB, so that the loss adds up to 60 dB
    // after `seconds`. With a delay of 607 and 2.6 seconds (124800 samples) a trip costs 0.29 dB,
    // a factor of about 0.967.
    const double feedback = FromDecibels(-60.0 * delay / SamplesIn(seconds));
    TSignal output(input.size());
    double dulled = 0;
    for (size_t at = delay; at < input.size(); ++at) {
        // Moves 60% of the way to the new value, which is a gentle low-pass. It sits inside the
        // loop, so later echoes are duller than earlier ones.
        dulled += 0.6 * (input[at - delay] + output[at - delay] - dulled);
        output[at] = feedback * dulled;
    }
    return output;
}

// Smears echoes in time and leaves the tone as it is.
void AllPass(TSignal& signal, size_t delay) {
    constexpr double kGain = 0.6;
    // The signal is overwritten in place, yet the formula needs the old value from `delay` samples
    // ago as well as the new one.
    const TSignal input = signal;
    for (size_t at = 0; at < signal.size(); ++at) {
        // A single 1 becomes -0.6 at once, 0.64 after one delay and 0.384 after two.
        signal[at] =
            -kGain * input[at] + (at < delay ? 0 : input[at - delay] + kGain * signal[at - delay]);
    }
}

// Does not grow `into`: the caller must have made room for `start` plus the whole signal.
void Mix(TSignal& into, const TSignal& signal, size_t start, double level) {
    for (size_t at = 0; at < signal.size(); ++at) {
        into[start + at] += signal[at] * level;
    }
}

}  // namespace

void TRecording::Add(const TSignal& signal, double start, double level, double pan) {
    const size_t first = SamplesIn(start);
    Resize(std::max(Length(), first + signal.size()));
    // Maps pan to an angle from 0 to a quarter turn, so that the squares of both gains add up to
    // the same power everywhere. In the centre each side gets 0.707 of the level.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    Mix(Sides_[0], signal, first, level * std::cos(angle));
    Mix(Sides_[1], signal, first, level * std::sin(angle));
}

// Hard left and hard right have a gain of 1 on their own side, so the other recording keeps its
// stereo image and its level.
void TRecording::Add(const TRecording& other) {
    Add(other.Sides_[0], 0, 1, -1);
    Add(other.Sides_[1], 0, 1, 1);
}

void TRecording::Echo(double delay, double feedback) {
    const size_t lag = SamplesIn(delay);
    // Adds room for the repeats until they are inaudible: a feedback of 0.22 gives 5.1, cut to 5
    // lags. The feedback must lie between 0 and 1, both excluded.
    Resize(Length() + lag * static_cast<size_t>(std::log(kInaudible) / std::log(feedback) + 1));
    for (size_t at = lag; at < Length(); ++at) {
        // Reads samples that already hold echoes, which makes repeats of repeats. What starts on
        // the left returns on the right after one lag and on the left after two.
        Sides_[0][at] += feedback * Sides_[1][at - lag];
        Sides_[1][at] += feedback * Sides_[0][at - lag];
    }
}

// Six combs side by side build up the decay, then three all-passes in a row blur it. The combs
// leave out the direct sound, so the room is added to the dry signal without doubling it.
void TRecording::Reverberate(double seconds, double level) {
    // Lengths in samples with no common measure, a little longer on the right for width.
    constexpr std::array<size_t, 6> kCombs{607, 673, 743, 811, 887, 971};
    constexpr std::array<size_t, 3> kAllPasses{307, 181, 79};
    constexpr size_t kSpread = 14;

    Resize(Length() + SamplesIn(seconds));
    for (size_t side = 0; side < Sides_.size(); ++side) {
        TSignal room(Length());
        for (const size_t delay : kCombs) {
            Mix(room, Comb(Sides_[side], delay + side * kSpread, seconds), 0, 1.0 / kCombs.size());
        }
        for (const size_t delay : kAllPasses) {
            AllPass(room, delay + side * kSpread);
        }
        Mix(Sides_[side], room, 0, level);
    }
}

platform::TBytes TRecording::OneShotWave(double peak) {
    constexpr double kFadeIn = 0.001;
    constexpr double kFadeOut = 0.03;

    RemoveOffset();
    const double floor = Peak() * kInaudible;
    size_t length = Length();
    // Stops at the loudest sample at the latest, since that is never below the floor.
    while (std::abs(Sides_[0][length - 1]) < floor && std::abs(Sides_[1][length - 1]) < floor) {
        --length;
    }
    Resize(length);
    const double end = static_cast<double>(length - 1) / kSampleRate;
    for (TSignal& side : Sides_) {
        for (size_t at = 0; at < length; ++at) {
            const double time = static_cast<double>(at) / kSampleRate;
            // The release ends exactly on the last sample, and the attack starts from 0 on the
            // first.
            side[at] *= Swell(time, kFadeIn, end - kFadeOut, kFadeOut);
        }
    }
    return ToWave(peak);
}

platform::TBytes TRecording::LoopWave(double seconds, double peak) {
    RemoveOffset();
    const size_t length = SamplesIn(seconds);
    for (TSignal& side : Sides_) {
        for (size_t at = length; at < side.size(); ++at) {
            // The remainder lets a tail longer than the loop wrap more than once. This has to
            // precede the Resize below, which cuts the tail off.
            side[at % length] += side[at];
        }
    }
    Resize(length);
    StartQuietly();
    return ToWave(peak);
}

// A loop that is turned round stays seamless. Its downbeat then comes a few milliseconds in.
void TRecording::StartQuietly() {
    constexpr double kMostLeadIn = 0.02;
    const auto levelAt = [&](size_t at) {
        return std::max(std::abs(Sides_[0][at]), std::abs(Sides_[1][at]));
    };
    const size_t length = Length();
    size_t start = 0;
    for (size_t back = 1; back <= SamplesIn(kMostLeadIn) && back < length; ++back) {
        // Searches the last 20 ms, 960 samples, by the louder of the two sides. On a tie the start
        // nearest to the old one stays.
        if (levelAt(length - back) < levelAt(start)) {
            start = length - back;
        }
    }
    for (TSignal& side : Sides_) {
        // Both sides turn by the same amount, which keeps them aligned. If the start is 240
        // samples before the end, the old first sample comes 5 ms in.
        std::rotate(side.begin(), side.begin() + static_cast<std::ptrdiff_t>(start), side.end());
    }
}

double TRecording::Peak() const {
    double peak = 0;
    for (const TSignal& side : Sides_) {
        for (const double value : side) {
            peak = std::max(peak, std::abs(value));
        }
    }
    return peak;
}

void TRecording::Resize(size_t length) {
    for (TSignal& side : Sides_) {
        side.resize(length);
    }
}

// Takes out what is too low to hear, which would only use up headroom.
void TRecording::RemoveOffset() {
    // Room for the filter to ring out after the last sample.
    Resize(Length() + SamplesIn(0.1));
    for (TSignal& side : Sides_) {
        // The filter remembers earlier samples, so each side needs a fresh one.
        TFilter filter;
        for (double& value : side) {
            value = filter.HighPass(value, 28);
        }
    }
}

platform::TBytes TRecording::ToWave(double peak) const {
    constexpr uint16_t kPcm = 1;
    constexpr uint16_t kChannels = 2;
    constexpr uint16_t kBits = 16;
    constexpr uint16_t kBlockAlign = kChannels * kBits / 8;
    constexpr uint32_t kFormatBytes = 16;
    constexpr uint32_t kHeaderBytesAfterSize = 36;
    // Four bytes for each pair of samples, so 28.8 seconds take 5529600 bytes.
    const auto dataBytes = static_cast<uint32_t>(Length() * kBlockAlign);

    platform::TByteWriter wave;
    wave.WriteBytes(platform::AsBytes("RIFF"));
    wave.WriteU32(kHeaderBytesAfterSize + dataBytes);
    wave.WriteBytes(platform::AsBytes("WAVEfmt "));
    wave.WriteU32(kFormatBytes);
    wave.WriteU16(kPcm);
    wave.WriteU16(kChannels);
    wave.WriteU32(kSampleRate);
    wave.WriteU32(kSampleRate * kBlockAlign);
    wave.WriteU16(kBlockAlign);
    wave.WriteU16(kBits);
    wave.WriteBytes(platform::AsBytes("data"));
    wave.WriteU32(dataBytes);

    // Brings the loudest sample to `peak`: -11 gives 0.282 of full scale, about 9235. A peak above
    // 0 would not fit into 16 bits.
    const double scale = FromDecibels(peak) / Peak() * std::numeric_limits<int16_t>::max();
    for (size_t at = 0; at < Length(); ++at) {
        // The format wants the samples interleaved, left before right.
        for (const TSignal& side : Sides_) {
            wave.WriteI16(static_cast<int16_t>(side[at] * scale));
        }
    }
    return wave.Take();
}

}  // namespace assets
