#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/bytes.h"

namespace tests {

struct TStereo {
    std::vector<int16_t> Left;
    std::vector<int16_t> Right;
};

// From interleaved 16-bit frames.
TStereo SplitChannels(platform::TByteView bytes);

// The magnitude of the loudest sample.
int Peak(const std::vector<int16_t>& samples);

// What a sound engine plays, written to a file in place of a loudspeaker.
class TAudioRecording {
public:
    static constexpr size_t kRate = 48000;

    explicit TAudioRecording(std::filesystem::path file) : File_(std::move(file)) {}

    // The engine must start with these variables set.
    std::map<std::string, std::string> Environment() const;

    // Waits until what has been ordered so far has reached the file, and gives that place.
    size_t Mark() const;

    // Waits for `count` frames from that place on.
    TStereo Listen(size_t from, size_t count) const;

private:
    size_t Frames() const;
    void Await(size_t frames) const;

    std::filesystem::path File_;
};

}  // namespace tests
