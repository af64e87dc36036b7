/*
 * Runs the real program and checks what it plays. The fixture passes the recording's settings to
 * the computer's environment and then starts the game. The tests look in the recorded samples for
 * a known wave, for silence or for a difference between the two sides. Sound arrives while the
 * game runs, so checks that await a change are repeated through Eventually.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "media/sound/wave.h"
#include "platform/resources/packed_library.h"
#include "tests/e2e/driver/player.h"
#include "tests/e2e/driver/waiting.h"
#include "tests/support/sound/audio_recording.h"

namespace tests {
namespace {

// As a factor on amplitude this is 10^(-10/20) = 0.3162.
constexpr double kCentreGain = 0.3162;  // 10 dB down

class SoundTest : public testing::Test {
protected:
    SoundTest() {
        // This has to come before StartGame, as a process gets its variables when it starts.
        for (const auto& [name, value] : Recording.Environment()) {
            Computer.Environment[name] = value;
        }
        Anna.StartGame();
        Anna.SignUp();
        Anna.ChooseMenu("kr");  // slow pieces, so that the game outlasts the test
    }

    void StartHandToHand() {
        Anna.ChooseMenu("gnh");
        Anna.AwaitPlayScreen();
    }

    TStereo HeardSoFar() const { return Recording.Listen(0, Recording.Mark()); }

    // Whether the left side has played the start of that sound, sample for sample.
    bool HasPlayed(const std::string& libraryName, const std::string& name, double gain) const {
        const auto library =
            platform::TPackedResourceFolder(Computer.Installation()).Open(libraryName);
        const media::TWave wave =
            media::ReadWave(library->Load(platform::TResourceKind::RcData, name));
        const std::vector<int16_t> wanted = SplitChannels(wave.Data.first(8000)).Left;
        const std::vector<int16_t> heard = HeardSoFar().Left;
        std::vector<int16_t> atWaveRate;
        // Keeps one recorded sample for each wave sample, so the recording's rate must be a
        // multiple of the wave's: 44100 over 22050 would keep every second one.
        for (size_t at = 0; at < heard.size(); at += TAudioRecording::kRate / wave.SamplesPerSec) {
            atWaveRate.push_back(heard[at]);
        }
        // Leaves room for rounding: a sample of 1000 at kCentreGain should come out as 316.2, so
        // 314 to 319 match.
        const auto alike = [gain](int got, int sample) {
            return std::abs(got - sample * gain) < 3;
        };
        return std::search(atWaveRate.begin(), atWaveRate.end(), wanted.begin(), wanted.end(),
                           alike) != atWaveRate.end();
    }

    bool IsSilent() const {
        // Listens from the present mark, so that sound from before the call does not count.
        return Peak(Recording.Listen(Recording.Mark(), TAudioRecording::kRate / 4).Left) == 0;
    }

    // Declared first, since the recording and the player are built from it.
    TComputer Computer;
    TAudioRecording Recording{Computer.Home() / "sound.raw"};
    TPlayer Anna{Computer, "Anna"};
};

TEST_F(SoundTest, TheTunePlaysAndAPauseIsSilent) {
    StartHandToHand();
    EXPECT_TRUE(
        Eventually([&] { return HasPlayed("MYSTICSnd.DLL", "MysticBackSound", kCentreGain); }));
    Computer.Press({"F3"});
    Anna.AwaitPause();
    EXPECT_TRUE(Eventually([&] { return IsSilent(); }));
    Computer.Press({"F3"});
    EXPECT_TRUE(Eventually([&] { return !IsSilent(); }));
}

TEST_F(SoundTest, WithoutMusicTheLeftPlayersDropIsHeardAloneOnTheLeft) {
    Anna.ChooseMenu("ou");
    StartHandToHand();
    EXPECT_TRUE(IsSilent());
    Computer.Press({"space"});
    EXPECT_TRUE(Eventually([&] { return HasPlayed("MGravokSnd.Dll", "PieceDroped", 1); }));
    const TStereo heard = HeardSoFar();
    EXPECT_GT(Peak(heard.Left), 10 * Peak(heard.Right));
}

}  // namespace
}  // namespace tests
