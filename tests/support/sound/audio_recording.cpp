#include "tests/support/sound/audio_recording.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/errors.h"
#include "platform/files.h"

namespace tests {
namespace {

using namespace std::chrono_literals;

constexpr size_t kFrameBytes = 4;

// The device's buffer and the file's, with room to spare.
constexpr size_t kFramesUnderWay = 4096;

}  // namespace

TStereo SplitChannels(platform::TByteView bytes) {
    TStereo sound;
    for (platform::TByteReader reader(bytes); !reader.AtEnd();) {
        sound.Left.push_back(reader.ReadI16());
        sound.Right.push_back(reader.ReadI16());
    }
    return sound;
}

int Peak(const std::vector<int16_t>& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, +highest);
}

std::map<std::string, std::string> TAudioRecording::Environment() const {
    return {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", File_}};
}

size_t TAudioRecording::Mark() const {
    const size_t mark = Frames() + kFramesUnderWay;
    Await(mark);
    return mark;
}

TStereo TAudioRecording::Listen(size_t from, size_t count) const {
    Await(from + count);
    const platform::TBytes bytes = platform::LoadFile(File_);
    return SplitChannels(std::span(bytes).subspan(from * kFrameBytes, count * kFrameBytes));
}

size_t TAudioRecording::Frames() const {
    return std::filesystem::exists(File_) ? std::filesystem::file_size(File_) / kFrameBytes : 0;
}

void TAudioRecording::Await(size_t frames) const {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (Frames() < frames) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw platform::EError("The sound engine has stopped playing");
        }
        std::this_thread::sleep_for(5ms);
    }
}

}  // namespace tests
