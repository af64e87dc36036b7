/*
 * Plays made-up and baked sounds through a real TSoundEngine and judges the frames that reach
 * Recording. A test gets a buffer from Make, Load or Duplicate, starts it, and then asks for the
 * frames after a position that Recording.Mark gave, so where the mark is taken decides what is
 * heard. The signals carry their own answer: a ramp tells which frame was read, a constant level
 * tells the gain, and a hum betrays a cut. The fixture owns the engine, while each test owns its
 * buffers and so decides when they are released.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

#include <gmock/gmock.h>

#include "media/sound/sound_engine.h"
#include "media/sound/wave.h"
#include "platform/files.h"
#include "platform/resources/packed_library.h"
#include "platform/system/mapped_file.h"
#include "tests/sound/baked_sounds.h"
#include "tests/sound/recorded_test.h"

namespace sound {
namespace {

using media::TSoundBufferPtr;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;
using TValues = std::vector<int16_t>;

constexpr uint32_t kRate = tests::TAudioRecording::kRate;
constexpr size_t kFadeFrames = kRate / 100;  // longer than the fade of a sound that is cut off

// Counts from 1, not 0, because PlayedUntilTheEndOf drops zeros as silence and would eat a first
// sample of 0. Each value names its own place in the sound. The count has to stay within 32767,
// the top of int16_t.
TValues Ramp(int count) {
    TValues ramp(count);
    std::iota(ramp.begin(), ramp.end(), 1);
    return ramp;
}

// A low hum that swells in and dies away: its steps are small, so any cut stands out.
TValues Hum() {
    TValues hum(kRate);
    for (size_t at = 0; at < hum.size(); ++at) {
        const double time = static_cast<double>(at) / kRate;
        // The smallest of three curves wins: a rise over the first 10 ms, a slow decay, and a fall
        // to zero over the last 50 ms. At 0.005 s that is min(0.5, 0.995, 19.9) = 0.5, and at 0.99
        // s it is min(99, 0.37, 0.2) = 0.2.
        const double swell = std::min({time / 0.01, std::exp(-time), (1 - time) / 0.05});
        hum[at] = static_cast<int16_t>(
            std::lround(20000 * swell * std::sin(2 * std::numbers::pi * 110 * time)));
    }
    return hum;
}

// The largest change from one frame to the next, on either side, the first from silence.
int LargestStep(const tests::TStereo& heard) {
    // The samples are promoted to int before they are subtracted, so a jump from -32768 to 32767
    // counts as 65535 and does not wrap.
    int largest = 0;
    for (size_t at = 0; at < heard.Left.size(); ++at) {
        const int left = at == 0 ? 0 : heard.Left[at - 1];
        const int right = at == 0 ? 0 : heard.Right[at - 1];
        largest =
            std::max({largest, std::abs(heard.Left[at] - left), std::abs(heard.Right[at] - right)});
    }
    return largest;
}

// How a sound that plays from silence begins, on one side: the step into the first frame that
// sounds, and the median step over the 100 ms after it.
struct TOnset {
    int Step;
    int MedianStep;
};

// Returns the left side at index 0 and the right at index 1. Both are measured from the same
// frame, the first in which either side sounds, so the step of the other side may be 0.
std::array<TOnset, 2> OnsetOf(const tests::TStereo& heard) {
    constexpr size_t kSteps = kRate / 10;
    size_t first = 0;
    while (first < heard.Left.size() && heard.Left[first] == 0 && heard.Right[first] == 0) {
        ++first;
    }
    // Strictly less, because the last of the kSteps steps reads frame first + kSteps.
    EXPECT_LT(first + kSteps, heard.Left.size()) << "heard too little";
    std::array<TOnset, 2> onsets{};
    for (const bool left : {true, false}) {
        const TValues& side = left ? heard.Left : heard.Right;
        TValues steps(kSteps);
        for (size_t at = 0; at < kSteps && first + at + 1 < side.size(); ++at) {
            steps[at] = static_cast<int16_t>(std::abs(side[first + at + 1] - side[first + at]));
        }
        // Puts the median in the middle place without sorting the rest. A median is hardly moved
        // by a few loud steps, which would lift a mean and let a harsh start pass.
        std::ranges::nth_element(steps, steps.begin() + kSteps / 2);
        onsets[left ? 0 : 1] = {.Step = std::abs(side[first]), .MedianStep = steps[kSteps / 2]};
    }
    return onsets;
}

class SoundEngineTest : public tests::RecordedTest {
protected:
    // The type of the values sets the sample width: uint8_t makes an 8-bit sound, int16_t a 16-bit
    // one. Stereo values are interleaved, left first. The returned pointer owns the buffer.
    template <typename TValue>
    TSoundBufferPtr Make(std::vector<TValue> values, uint32_t rate = kRate, int channels = 1) {
        const auto bytes = static_cast<uint32_t>(values.size() * sizeof(TValue));
        DSoundBuffer* buffer = nullptr;
        EXPECT_TRUE(Engine->CreateSound(&buffer, bytes, rate, 8 * sizeof(TValue),
                                        channels * sizeof(TValue), channels == 2));
        // Captures nothing, so that it can be passed as a plain function; the samples reach it
        // through the last argument of FillSound. A nonzero result reports success.
        const auto copy = [](void* region, uint32_t count, void* from) -> int32_t {
            return std::memcpy(region, from, count) != nullptr;
        };
        EXPECT_TRUE(Engine->FillSound(buffer, bytes, copy, values.data()));
        return TSoundBufferPtr(buffer);
    }

    // A sound of the game, which is 16-bit.
    TSoundBufferPtr Load(std::string_view library, std::string_view name) {
        const auto resources = platform::TPackedResourceFolder(tests::GameFolder()).Open(library);
        const media::TWave wave =
            media::ReadWave(resources->Load(platform::TResourceKind::RcData, name));
        // Counts samples, not frames: 1000 bytes make 500 values, which are 250 frames in stereo.
        // Make works the byte count out again from them.
        TValues values(wave.Data.size() / sizeof(int16_t));
        platform::TByteReader reader(wave.Data);
        std::ranges::generate(values, [&] { return reader.ReadI16(); });
        return Make(values, wave.SamplesPerSec, wave.Channels);
    }

    // The pointer starts as null and the engine's answer is not checked here, so a refused copy
    // comes back empty. The last test relies on that.
    TSoundBufferPtr Duplicate(const TSoundBufferPtr& source) {
        DSoundBuffer* copy = nullptr;
        Engine->DuplicateSound(source.get(), &copy);
        return TSoundBufferPtr(copy);
    }

    // All that the left side has played by the time the buffer ends, without the silences.
    TValues PlayedUntilTheEndOf(const TSoundBufferPtr& buffer, size_t from = 0) {
        // Ends only when the buffer stops by itself, so a looping sound would keep it here for
        // good.
        while (buffer->IsPlaying()) {
            Recording.Mark();
        }
        // The closing mark is taken after the buffer has stopped. Zeros inside the sound are
        // dropped along with the silence around it, so only sounds without zero samples can be
        // compared with the result.
        TValues played = Recording.Listen(from, Recording.Mark() - from).Left;
        std::erase(played, 0);
        return played;
    }

    // Lets what plays go on for that long after `from`.
    void Wait(size_t from, int milliseconds) const {
        // The time counts from `from`, not from the call: waiting 490 and then 700 from the same
        // mark leaves 210 ms between the two.
        Recording.Listen(from, milliseconds * kRate / 1000);
    }

    // Accepts an empty pointer, for a buffer that was released while it played; then it listens
    // only up to the next mark.
    tests::TStereo HeardUntilSilent(size_t from, const TSoundBufferPtr& buffer) const {
        while (buffer && buffer->IsPlaying()) {
            Recording.Mark();
        }
        return Recording.Listen(from, Recording.Mark() - from);
    }

    // Made after the base class has set the environment that leads the sound into Recording, and
    // destroyed before Recording is.
    std::unique_ptr<media::TSoundEngine> Engine =
        media::TSoundEngine::LoadSoundEngine(tests::GameFolder());
};

TEST_F(SoundEngineTest, VolumeLowersBothSidesAndPanOnlyTheFarOne) {
    const TSoundBufferPtr level = Make(TValues{20000, 20000});
    // Pan and volume are in hundredths of a decibel, so -2000 is a tenth of the level: 20000
    // becomes 2000. A positive pan lowers the left side and a negative one the right. With pan
    // 4000 and volume -2000, the right side falls to 2000 and the left by a further hundredth, to
    // 20.
    const struct {
        int Pan, Volume, Left, Right;
    } cases[] = {{0, 0, 20000, 20000},    {0, -2000, 2000, 2000},  {-2000, 0, 20000, 2000},
                 {4000, -2000, 20, 2000}, {kFullPan, 0, 0, 20000}, {0, kSilentVolume, 0, 0}};
    for (const auto& test : cases) {
        // The first flag loops the sound, which lets two frames last as long as Hear listens; the
        // second starts it from its beginning. The buffer still plays from the case before, so new
        // levels must also reach a sound that is already running.
        Engine->PlaysSound(level.get(), true, true, test.Pan, test.Volume);
        const tests::TStereo heard = Hear();
        EXPECT_NEAR(tests::Peak(heard.Left), test.Left, 1);
        EXPECT_NEAR(tests::Peak(heard.Right), test.Right, 1);
    }
}

TEST_F(SoundEngineTest, DuplicatesPlayTogetherAndTheirSumSaturates) {
    // One stereo frame of unsigned 8-bit samples, whose silence is 0x80. 0xE0 becomes (224 - 128)
    // * 256 = 24576, or 0x6000, and 0x20 becomes -24576. Two copies add up to 49152 and -49152,
    // beyond 16 bits, so the sum must stop at the limits and not wrap.
    TSoundBufferPtr master = Make(std::vector<uint8_t>{0xE0, 0x20}, kRate, 2);
    const TSoundBufferPtr first = Duplicate(master);
    TSoundBufferPtr second = Duplicate(master);
    // The copies must keep the samples alive without the buffer they were made from.
    master.reset();
    Engine->PlaysSound(first.get(), true, true, 0, 0);
    Engine->PlaysSound(second.get(), true, true, 0, 0);
    const tests::TStereo both = Hear();
    EXPECT_THAT(both.Left, Each(32767));
    EXPECT_THAT(both.Right, Each(-32768));
    second.reset();
    EXPECT_THAT(Hear().Left, Each(0x6000));
}

// The music is played from where it lies in its library's file, and the file is let go once the
// last copy of its buffer is released.
TEST_F(SoundEngineTest, ALentSoundPlaysAsAFilledOneAndIsGivenBackOnce) {
    const TValues ramp = Ramp(30011);
    const auto path = Folder.Path() / "ramp";
    platform::SaveFile(
        path, {reinterpret_cast<const uint8_t*>(ramp.data()), ramp.size() * sizeof(int16_t)});
    // The file and the counter are declared before the buffers that use them, so they are still
    // there when the last buffer goes and calls release.
    const platform::TMappedFile file(path);
    const auto bytes = static_cast<uint32_t>(file.Bytes().size());
    const auto create = [&](uint32_t rate, uint16_t bits) {
        DSoundBuffer* buffer = nullptr;
        EXPECT_TRUE(Engine->CreateSound(&buffer, bytes, rate, bits, bits / 8, 0));
        return TSoundBufferPtr(buffer);
    };
    int released = 0;
    const auto release = [](void* count) { ++*static_cast<int*>(count); };
    // Lent bytes are played as they lie, so a loan is refused for another rate, for 8-bit samples
    // and for a length other than the buffer's. A refused loan must not call release, not even
    // when its buffer is destroyed.
    EXPECT_FALSE(create(kRate / 2, 16)->Lend(file.Bytes().data(), bytes, release, &released));
    EXPECT_FALSE(create(kRate, 8)->Lend(file.Bytes().data(), bytes, release, &released));
    TSoundBufferPtr master = create(kRate, 16);
    EXPECT_FALSE(master->Lend(file.Bytes().data(), bytes - 2, release, &released));
    EXPECT_EQ(released, 0);

    ASSERT_TRUE(master->Lend(file.Bytes().data(), bytes, release, &released));
    TSoundBufferPtr copy = Duplicate(master);
    master.reset();
    Engine->PlaysSound(copy.get(), false, true, 0, 0);
    EXPECT_EQ(PlayedUntilTheEndOf(copy), ramp);
    // The second run is cut in the middle, so the loan has to survive a stop as well as a natural
    // end.
    Engine->PlaysSound(copy.get(), false, true, 0, 0);
    Wait(Recording.Mark(), 20);
    Engine->StopsSound(copy.get());
    Wait(Recording.Mark(), 20);  // for the fade of the cut to end
    EXPECT_EQ(released, 0);
    copy.reset();
    EXPECT_EQ(released, 1);
}

TEST_F(SoundEngineTest, ConvertsAnotherRateOnceAndKeepsItsLength) {
    // A quarter of kRate samples at half the rate last half a second, which makes kRate / 2 frames
    // at the device's rate. The margins leave room for the edges, where the conversion blends the
    // level with silence.
    const TSoundBufferPtr half = Make(TValues(kRate / 4, 12000), kRate / 2);
    Engine->PlaysSound(half.get(), false, true, 0, 0);
    const TValues played = PlayedUntilTheEndOf(half);
    EXPECT_NEAR(static_cast<double>(played.size()), kRate / 2.0, 50);
    const auto level =
        std::ranges::count_if(played, [](int value) { return std::abs(value - 12000) < 60; });
    EXPECT_GT(level, played.size() - 100) << "all but its edges at the level";
}

TEST_F(SoundEngineTest, ContinuesWhereItStopped) {
    const TValues ramp = Ramp(32000);
    const TSoundBufferPtr buffer = Make(ramp);
    Engine->PlaysSound(buffer.get(), true, true, 0, 0);
    Recording.Mark();
    Engine->StopsSound(buffer.get());
    EXPECT_THAT(Hear().Left, Each(0));
    const size_t stopped = Recording.Mark();
    Engine->PlaysSound(buffer.get(), false, false, 0, 0);
    const TValues played = PlayedUntilTheEndOf(buffer, stopped);
    // A full-length result would mean that the sound began again. The check also keeps the
    // iterator below inside the ramp. If 5000 frames were played before the stop, what is left is
    // exactly 5001 to 32000.
    ASSERT_LT(played.size(), ramp.size());
    EXPECT_EQ(played, TValues(ramp.end() - played.size(), ramp.end()));
}

TEST_F(SoundEngineTest, RewindingRestartsAPlayingSoundAtOnce) {
    const TSoundBufferPtr buffer = Make(Ramp(20011));
    Engine->PlaysSound(buffer.get(), true, true, 0, 0);
    const size_t restarted = Recording.Mark();
    // Turns looping off as well, without which the wait for the end would never finish.
    Engine->PlaysSound(buffer.get(), false, true, 0, 0);
    const TValues played = PlayedUntilTheEndOf(buffer, restarted);
    ASSERT_GE(played.size(), 20011U);
    // The recording may open with frames of the first run, so the new run is counted back from the
    // end.
    const TValues again(played.end() - 20011, played.end());
    const TValues ramp = Ramp(20011);
    EXPECT_EQ(TValues(again.begin() + kFadeFrames, again.end()),
              TValues(ramp.begin() + kFadeFrames, ramp.end()));
    // What was cut off fades out under the new start, which does not wait for it.
    EXPECT_TRUE(
        std::equal(ramp.begin(), ramp.begin() + kFadeFrames / 5, again.begin(), std::less()));
}

TEST_F(SoundEngineTest, ARestartRisesAsWhatItCutFalls) {
    // At a constant level the fade of the old run and the rise of the new one must add up to the
    // whole at every frame: when the new run stands at 3000, the old one must still give 9000. The
    // margin of 1 is for rounding.
    const TSoundBufferPtr level = Make(TValues(kRate / 10, 12000));
    Engine->PlaysSound(level.get(), true, true, 0, 0);
    const size_t from = Recording.Mark();
    Engine->PlaysSound(level.get(), true, true, 0, 0);
    EXPECT_THAT(Recording.Listen(from, kRate / 5).Left, Each(AllOf(Ge(11999), Le(12001))));
}

TEST_F(SoundEngineTest, ACutSoundFadesOutNoSteeperThanItBegins) {
    TSoundBufferPtr sounds[] = {Make(Hum()), Load("MGravokSnd.Dll", "LineCompleted"),
                                Load("MGravokSnd.Dll", "Acid"), Load("EATMESnd.DLL", "TicTacTimer"),
                                Load("MYSTICSnd.DLL", "MysticBackSound")};
    for (TSoundBufferPtr& buffer : sounds) {
        SCOPED_TRACE(&buffer - sounds);
        // Its first two seconds, which hold all that is played below: a stricter measure than
        // the whole of a long sound.
        size_t from = Recording.Mark();
        Engine->PlaysSound(buffer.get(), false, true, 0, 0);
        // The yardstick is the sound's own largest step when nothing disturbs it. It is stopped
        // and silent before the second recording starts, so that nothing of it leaks in.
        const int alone = LargestStep(Recording.Listen(from, 2 * kRate));
        Engine->StopsSound(buffer.get());
        HeardUntilSilent(from, buffer);

        from = Recording.Mark();
        // One run takes in each kind of cut: a restart at 490 ms, a stop at 700, a new start at
        // 800 and a release in mid-play at 1100.
        Engine->PlaysSound(buffer.get(), false, true, 0, 0);
        Wait(from, 490);
        Engine->PlaysSound(buffer.get(), false, true, 0, 0);
        Wait(from, 700);
        Engine->StopsSound(buffer.get());
        Wait(from, 800);
        Engine->PlaysSound(buffer.get(), false, true, 0, 0);
        Wait(from, 1100);
        buffer.reset();  // as at the end of a game
        EXPECT_LE(LargestStep(HeardUntilSilent(from, buffer)), alone);
    }
}

// As at every start of a game, F2 and resume: tunes, loops and effects alike.
TEST_F(SoundEngineTest, EverySoundStartsFromSilenceNoSteeperThanItGoesOn) {
    for (const auto& [library, name] : tests::kBakedSounds) {
        SCOPED_TRACE(name);
        const TSoundBufferPtr buffer = Load(library, name);
        const size_t from = Recording.Mark();
        Engine->PlaysSound(buffer.get(), true, true, 0, 0);
        // A quarter of a second leaves 150 ms for silence before the first frame that sounds,
        // since OnsetOf needs 100 ms after it.
        const tests::TStereo heard = Recording.Listen(from, kRate / 4);
        Engine->StopsSound(buffer.get());
        Wait(Recording.Mark(), 20);
        for (const auto& [step, median] : OnsetOf(heard)) {
            // With a median step of 40, the first frame may be at most 80 away from silence.
            EXPECT_LE(step, 2 * median) << library;
        }
    }
}

TEST_F(SoundEngineTest, RefusesImpossibleSoundsAndOutlivesItsEngine) {
    DSoundBuffer* refused = nullptr;
    // No bytes, no rate, and a stereo sound whose 2-byte frame cannot hold two 16-bit samples.
    EXPECT_FALSE(Engine->CreateSound(&refused, 0, kRate, 16, 2, false));
    EXPECT_FALSE(Engine->CreateSound(&refused, 8, 0, 16, 2, false));
    EXPECT_FALSE(Engine->CreateSound(&refused, 8, kRate, 16, 2, true));
    const TSoundBufferPtr buffer = Make(Ramp(4));
    // The buffer holds 8 bytes. The callback reports success, so the refusal can only come from
    // the size of 9.
    EXPECT_FALSE(Engine->FillSound(
        buffer.get(), 9, [](void*, uint32_t, void*) { return 1; }, nullptr));

    Engine->PlaysSound(buffer.get(), true, true, 0, 0);
    Engine->DoneSoundEngine();
    // Closing twice must do no harm. The buffer is still held, so it is played, and later
    // released, after its engine has closed.
    Engine->DoneSoundEngine();
    Engine->PlaysSound(buffer.get(), true, true, 0, 0);
    EXPECT_FALSE(Duplicate(buffer));
    EXPECT_FALSE(Engine->CreateSound(&refused, 8, kRate, 16, 2, false));
    EXPECT_EQ(refused, nullptr);
}

}  // namespace
}  // namespace sound
