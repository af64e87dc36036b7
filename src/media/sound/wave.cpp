#include "media/sound/wave.h"

#include "platform/errors.h"

namespace media {
namespace {

constexpr size_t kChannelsOffset = 22;
constexpr std::string_view kDataTag = "data";

bool IsPlayable(const TWave& wave) {
    return (wave.Channels == 1 || wave.Channels == 2) &&
           (wave.BitsPerSample == 8 || wave.BitsPerSample == 16) && wave.SamplesPerSec > 0 &&
           wave.BlockAlign == wave.Channels * wave.BitsPerSample / 8 &&
           wave.Data.size() >= wave.BlockAlign;
}

}  // namespace

TWave ReadWave(platform::TByteView file) {
    platform::TByteReader reader(file);
    TWave wave;
    reader.Seek(kChannelsOffset);
    wave.Channels = reader.ReadU16();
    wave.SamplesPerSec = reader.ReadU32();
    reader.Skip(sizeof(uint32_t));  // bytes per second
    wave.BlockAlign = reader.ReadU16();
    wave.BitsPerSample = reader.ReadU16();

    reader.Seek(platform::AsText(file).find(kDataTag, reader.Position()));
    reader.Skip(kDataTag.size());
    wave.Data = reader.ReadBytes(reader.ReadU32());
    if (!IsPlayable(wave)) {
        throw platform::EReadError();
    }
    return wave;
}

}  // namespace media
