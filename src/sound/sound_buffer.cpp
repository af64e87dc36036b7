/*
 * Takes samples in the caller's format, brings them to 16 bits and the mixer's rate, and hands
 * them to the mixer, which swaps them in under its lock. Fill has the caller's function write the
 * bytes, then converts and stores them; Lend passes on memory that needs no conversion. Bytes_
 * counts in the caller's format, while the samples count frames at the mixer's rate. A buffer and
 * its duplicates share the samples, so filling one changes them all.
 */
#include "sound/sound_buffer.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/bytes.h"

namespace sound {
namespace {

constexpr uint32_t kMaxBytes = 256 << 20;

// The audio stream loses samples when it is handed many at once.
constexpr size_t kFramesPerConversion = 256;

bool IsPossible(const TPcmFormat& format) {
    return format.SamplesPerSec > 0 && (format.BitsPerSample == 8 || format.BitsPerSample == 16) &&
           format.BlockAlign == format.Channels * format.BitsPerSample / 8;
}

size_t FramesAtMixerRate(size_t frames, uint32_t rate) {
    // Rounds to the nearest frame: 1000 frames at 22050 Hz come to 2176.87 and give 2177. The
    // product needs 64 bits, as 100000 frames times 48000 already exceed 32.
    return (uint64_t{frames} * TMixer::kRate + rate / 2) / rate;
}

int16_t ReadValue(platform::TByteReader& reader, int bytesPerValue) {
    // Silence is 128 in unsigned 8-bit samples: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    return bytesPerValue == 1 ? static_cast<int16_t>((reader.ReadU8() - 128) * 256)
                              : reader.ReadI16();
}

void Take(SDL_AudioStream& stream, std::vector<int16_t>& converted) {
    const size_t taken = converted.size();
    converted.resize(taken + SDL_AudioStreamAvailable(&stream) / sizeof(int16_t));
    SDL_AudioStreamGet(&stream, converted.data() + taken,
                       static_cast<int>((converted.size() - taken) * sizeof(int16_t)));
}

// Empty when the stream cannot be made.
std::vector<int16_t> ConvertToMixerRate(std::span<const int16_t> values, uint32_t rate,
                                        int channels) {
    std::vector<int16_t> converted;
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), static_cast<int>(rate),
                           AUDIO_S16SYS, static_cast<Uint8>(channels), TMixer::kRate),
        SDL_FreeAudioStream);
    if (!stream) {
        return converted;
    }
    // Given a count of values instead of frames, the function answers in values too.
    converted.reserve(FramesAtMixerRate(values.size(), rate) + kFramesPerConversion * channels);
    for (size_t at = 0; at < values.size(); at += kFramesPerConversion * channels) {
        const auto part =
            values.subspan(at).first(std::min(values.size() - at, kFramesPerConversion * channels));
        SDL_AudioStreamPut(stream.get(), part.data(), static_cast<int>(part.size_bytes()));
        Take(*stream, converted);
    }
    // The stream may hold back a tail while it waits for more input; without the flush the end of
    // the sound could be missing.
    SDL_AudioStreamFlush(stream.get());
    Take(*stream, converted);
    converted.resize(converted.size() / channels * channels);
    return converted;
}

}  // namespace

std::unique_ptr<TSoundBuffer> TSoundBuffer::Create(std::shared_ptr<TMixer> mixer,
                                                   const TPcmFormat& format, uint32_t bytes) {
    if (!IsPossible(format) || bytes < format.BlockAlign || bytes > kMaxBytes) {
        return nullptr;
    }
    // No values are held yet, so the sound has its full length but is silent until it is filled or
    // lent samples.
    auto samples = std::make_shared<TSamples>(
        format.Channels, FramesAtMixerRate(bytes / format.BlockAlign, format.SamplesPerSec));
    auto buffer = std::make_unique<TSoundBuffer>(std::move(mixer), std::move(samples), format);
    buffer->Bytes_ = bytes;
    return buffer;
}

TSoundBuffer::TSoundBuffer(std::shared_ptr<TMixer> mixer, std::shared_ptr<TSamples> samples,
                           const TPcmFormat& format)
    : Mixer_(std::move(mixer)), Samples_(std::move(samples)), Format_(format), Voice_(Samples_) {}

uint32_t TSoundBuffer::Release() {
    const uint32_t left = --References_;
    if (left == 0) {
        delete this;
    }
    return left;
}

std::unique_ptr<TSoundBuffer> TSoundBuffer::Duplicate(std::shared_ptr<TMixer> mixer) const {
    auto copy = std::make_unique<TSoundBuffer>(std::move(mixer), Samples_, Format_);
    copy->Bytes_ = Bytes_;
    return copy;
}

bool TSoundBuffer::IsMixerFormat() const {
    // Samples read straight into place or lent are little-endian and are not swapped on the way,
    // so the machine must be little-endian too.
    return Format_.SamplesPerSec == TMixer::kRate && Format_.BitsPerSample == 16 &&
           std::endian::native == std::endian::little;
}

// Samples in the mixer's format are read straight into their place.
bool TSoundBuffer::Fill(uint32_t bytes, TFillSoundProc& fill, void* user) {
    if (bytes == 0 || bytes > Bytes_) {
        return false;
    }
    std::vector<int16_t> values;
    if (IsMixerFormat()) {
        values.resize(bytes / Format_.BlockAlign * Format_.Channels);
        // The bytes of an unfinished last frame are still asked for, but thrown away. At 4 bytes a
        // frame, 10 bytes put 8 into the values and 2 here, in two calls of the caller's function.
        platform::TBytes rest(bytes - values.size() * sizeof(int16_t));
        if (!fill(values.data(), values.size() * sizeof(int16_t), user) ||
            (!rest.empty() && !fill(rest.data(), rest.size(), user))) {
            return false;
        }
    } else if (!Read(bytes, fill, user, values)) {
        return false;
    }
    if (Format_.SamplesPerSec != TMixer::kRate) {
        values = ConvertToMixerRate(values, Format_.SamplesPerSec, Format_.Channels);
        // Gives up before Store, so the earlier samples stay as they were.
        if (values.empty()) {
            return false;
        }
    }
    // Compared in frames: 8 bytes fill a 10-byte sound of 4-byte frames whole, as both hold 2.
    Mixer_->Store(*Samples_, std::move(values),
                  bytes / Format_.BlockAlign == Bytes_ / Format_.BlockAlign);
    return true;
}

bool TSoundBuffer::Read(uint32_t bytes, TFillSoundProc& fill, void* user,
                        std::vector<int16_t>& values) const {
    platform::TBytes region(bytes);
    if (!fill(region.data(), bytes, user)) {
        return false;
    }
    const int bytesPerValue = Format_.BitsPerSample / 8;
    platform::TByteReader reader(region);
    values.resize(bytes / Format_.BlockAlign * Format_.Channels);
    std::ranges::generate(values, [&] { return ReadValue(reader, bytesPerValue); });
    return true;
}

int32_t TSoundBuffer::Lend(const void* samples, uint32_t bytes, TReleaseLent* release, void* user) {
    // Everything is tested before anything changes, so a refusal leaves the old samples playing
    // and does not take over the release call.
    if (samples == nullptr || release == nullptr || !IsMixerFormat() || bytes != Bytes_ ||
        bytes % Format_.BlockAlign != 0) {
        return 0;
    }
    Mixer_->Lend(*Samples_, {static_cast<const uint8_t*>(samples), bytes}, *release, user);
    return 1;
}

}  // namespace sound
