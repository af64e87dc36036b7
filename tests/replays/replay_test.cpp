/*
 * Checks that the kept games still replay to their kept outcomes, and that the recording format
 * reads back exactly what it wrote. A game's name is the test parameter and picks two files in one
 * folder: the `.replay` file is decoded and replayed, and the resulting text must equal the
 * `.outcome` file byte for byte. The other tests need no files, as they build their recordings in
 * memory.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/files.h"
#include "tests/replays/support/recorded_games.h"

namespace tests {
namespace {

std::string LoadText(const std::filesystem::path& path) {
    const platform::TBytes bytes = platform::LoadFile(path);
    return {bytes.begin(), bytes.end()};
}

class KeptGameTest : public testing::TestWithParam<const char*> {};

// A change to a rule or to the events' records shows here: rerecord only when it is meant.
TEST_P(KeptGameTest, ReplaysToTheBoardsScoresAndReportThatTheGameCameTo) {
    const std::filesystem::path folder = KeptGamesFolder();
    const core::TGameRecording recording =
        core::DecodeRecording(platform::LoadFile(folder / (std::string(GetParam()) + ".replay")));
    EXPECT_EQ(ReplayOutcome(recording), LoadText(folder / (std::string(GetParam()) + ".outcome")));
}

INSTANTIATE_TEST_SUITE_P(Games, KeptGameTest,
                         testing::Values("training", "self_attack", "hand_to_hand",
                                         "battle_of_three"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // The game's name replaces the index at the end of the test's name,
                             // so it may hold only letters, digits and underscores.
                             return std::string(info.param);
                         });

TEST(RecordingTest, ReadsBackWhatItWroteAndRefusesAnyCutOrAddition) {
    // The negative seed and the zero bytes among the events must survive the trip, and the second
    // board goes through with no events set.
    const core::TGameRecording recording{
        .Mode = core::gmHandToHand,
        .Boards = {{.Name = "left", .Seed = -7, .Lives = 3, .Events = {90, 0, 0, 0}},
                   {.Name = "right", .Level = core::TSkill::Pro}}};
    platform::TBytes bytes = core::EncodeRecording(recording);
    EXPECT_EQ(core::DecodeRecording(bytes), recording);
    // Tries each proper prefix, from no bytes at all to one byte short of the whole.
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(core::DecodeRecording(platform::TByteView(bytes).first(size)),
                     platform::EReadError);
    }
    bytes.push_back(0);
    EXPECT_THROW(core::DecodeRecording(bytes), platform::EReadError);
}

TEST(RecordingTest, RefusesToWriteMoreBoardsThanItsCountCanHold) {
    core::TGameRecording recording{.Mode = core::gmNetworkBattle};
    // 255 is the most that a one-byte count can hold, so the 256th board must be refused when
    // writing.
    recording.Boards.resize(255);
    EXPECT_NO_THROW(core::EncodeRecording(recording));
    recording.Boards.emplace_back();
    EXPECT_THROW(core::EncodeRecording(recording), platform::EWriteError);
}

}  // namespace
}  // namespace tests
