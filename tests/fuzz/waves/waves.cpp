// Wave files: read by the front end, then stored and mixed by the engine.

#include <array>
#include <cstring>
#include <string>

#include "media/sound/wave.h"
#include "sound/sound_buffer.h"
#include "tests/fuzz/frame/harness.h"

namespace fuzz {
namespace {

using namespace std::literals;

int32_t CopySamples(void* region, uint32_t bytes, void* wave) {
    std::memcpy(region, static_cast<media::TWave*>(wave)->Data.data(), bytes);
    return 1;
}

// The format is the channels, the rate, four unread bytes, and the bytes and bits of a sample.
platform::TBytes WaveSeed(std::string_view format) {
    const std::string file = "RIFF____WAVEfmt ____\1\0"s + std::string(format) +
                             "data\x18\0\0\0Any bytes make a noise.."s;
    return {file.begin(), file.end()};
}

}  // namespace

std::vector<platform::TBytes> Seeds() {
    return {
        WaveSeed("\1\0\x11\x2B\0\0____\1\0\x08\0"sv), WaveSeed("\2\0\x22\x56\0\0____\2\0\x08\0"sv),
        WaveSeed("\1\0\x80\xBB\0\0____\2\0\x10\0"sv), WaveSeed("\2\0\0\x77\1\0____\4\0\x10\0"sv)};
}

void Run(platform::TByteView input) {
    media::TWave wave;
    if (!Accepts([&] { wave = media::ReadWave(input); })) {
        return;
    }
    const auto mixer = std::make_shared<sound::TMixer>();
    const auto bytes = static_cast<uint32_t>(wave.Data.size());
    const auto buffer = sound::TSoundBuffer::Create(
        mixer, {wave.SamplesPerSec, wave.BitsPerSample, wave.BlockAlign, wave.Channels}, bytes);
    Require(buffer && buffer->Fill(bytes, CopySamples, &wave),
            "the engine takes every wave that the front end does");

    const auto copy = buffer->Duplicate(mixer);
    buffer->Play({.Loop = true});
    copy->Play({.Pan = -3333});
    std::array<int16_t, 600> output{};
    mixer->Mix(output);
}

}  // namespace fuzz
