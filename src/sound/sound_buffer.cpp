#include "sound/sound_buffer.h"

#include <algorithm>
#include <utility>

#include "platform/bytes.h"

namespace sound {
namespace {

constexpr uint32_t kMaxBytes = 256 << 20;

bool IsPossible(const TPcmFormat& format) {
    return format.SamplesPerSec > 0 && (format.BitsPerSample == 8 || format.BitsPerSample == 16) &&
           format.BlockAlign == format.Channels * format.BitsPerSample / 8;
}

int16_t ReadValue(platform::TByteReader& reader, int bytesPerValue) {
    return bytesPerValue == 1 ? static_cast<int16_t>((reader.ReadU8() - 128) * 256)
                              : reader.ReadI16();
}

}  // namespace

std::unique_ptr<TSoundBuffer> TSoundBuffer::Create(std::shared_ptr<TMixer> mixer,
                                                   const TPcmFormat& format, uint32_t bytes) {
    if (!IsPossible(format) || bytes < format.BlockAlign || bytes > kMaxBytes) {
        return nullptr;
    }
    auto samples = std::make_shared<TSamples>();
    samples->Rate = format.SamplesPerSec;
    samples->Channels = format.Channels;
    samples->Values.resize(size_t{bytes} / format.BlockAlign * format.Channels);
    auto buffer = std::make_unique<TSoundBuffer>(std::move(mixer), std::move(samples),
                                                 format.BitsPerSample / 8);
    buffer->Bytes_ = bytes;
    return buffer;
}

TSoundBuffer::TSoundBuffer(std::shared_ptr<TMixer> mixer, std::shared_ptr<TSamples> samples,
                           int bytesPerValue)
    : Mixer_(std::move(mixer)),
      Samples_(std::move(samples)),
      BytesPerValue_(bytesPerValue),
      Voice_(Samples_) {}

uint32_t TSoundBuffer::Release() {
    const uint32_t left = --References_;
    if (left == 0) {
        delete this;
    }
    return left;
}

std::unique_ptr<TSoundBuffer> TSoundBuffer::Duplicate(std::shared_ptr<TMixer> mixer) const {
    auto copy = std::make_unique<TSoundBuffer>(std::move(mixer), Samples_, BytesPerValue_);
    copy->Bytes_ = Bytes_;
    return copy;
}

bool TSoundBuffer::Fill(uint32_t bytes, TFillSoundProc& fill, void* user) {
    if (bytes == 0 || bytes > Bytes_) {
        return false;
    }
    platform::TBytes region(bytes);
    if (!fill(region.data(), bytes, user)) {
        return false;
    }
    platform::TByteReader reader(region);
    std::vector<int16_t> values(std::min<size_t>(bytes / BytesPerValue_, Samples_->Values.size()));
    std::ranges::generate(values, [&] { return ReadValue(reader, BytesPerValue_); });
    Mixer_->Store(*Samples_, values);
    return true;
}

}  // namespace sound
