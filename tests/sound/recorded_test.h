#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/support/folders.h"
#include "tests/support/sound/audio_recording.h"

namespace tests {

// An engine that is started in this process plays into Recording.
class RecordedTest : public testing::Test {
protected:
    RecordedTest() {
        for (const auto& [name, value] : Recording.Environment()) {
            setenv(name.c_str(), value.c_str(), 1);
        }
    }

    // A moment of what is playing now.
    TStereo Hear() const { return Recording.Listen(Recording.Mark(), 1000); }

    TTemporaryFolder Folder;
    TAudioRecording Recording{Folder.Path() / "sound.raw"};
};

}  // namespace tests
