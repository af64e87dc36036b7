#include <algorithm>
#include <cstring>
#include <numeric>

#include <gmock/gmock.h>

#include "media/sound/sound_engine.h"
#include "tests/sound/recorded_test.h"

namespace sound {
namespace {

using media::TSoundBufferPtr;
using testing::Each;
using TValues = std::vector<int16_t>;

constexpr uint32_t kRate = tests::TAudioRecording::kRate;

TValues Ramp(int count) {
    TValues ramp(count);
    std::iota(ramp.begin(), ramp.end(), 1);
    return ramp;
}

class SoundEngineTest : public tests::RecordedTest {
protected:
    template <typename TValue>
    TSoundBufferPtr Make(std::vector<TValue> values, uint32_t rate = kRate, int channels = 1) {
        const auto bytes = static_cast<uint32_t>(values.size() * sizeof(TValue));
        DSoundBuffer* buffer = nullptr;
        EXPECT_TRUE(Engine->CreateSound(&buffer, bytes, rate, 8 * sizeof(TValue),
                                        channels * sizeof(TValue), channels == 2));
        const auto copy = [](void* region, uint32_t count, void* from) -> int32_t {
            return std::memcpy(region, from, count) != nullptr;
        };
        EXPECT_TRUE(Engine->FillSound(buffer, bytes, copy, values.data()));
        return TSoundBufferPtr(buffer);
    }

    TSoundBufferPtr Duplicate(const TSoundBufferPtr& source) {
        DSoundBuffer* copy = nullptr;
        Engine->DuplicateSound(source.get(), &copy);
        return TSoundBufferPtr(copy);
    }

    // All that the left side has played by the time the buffer ends, without the silences.
    TValues PlayedUntilTheEndOf(const TSoundBufferPtr& buffer, size_t from = 0) {
        while (buffer->IsPlaying()) {
            Recording.Mark();
        }
        TValues played = Recording.Listen(from, Recording.Mark() - from).Left;
        std::erase(played, 0);
        return played;
    }

    std::unique_ptr<media::TSoundEngine> Engine =
        media::TSoundEngine::LoadSoundEngine(tests::GameFolder());
};

TEST_F(SoundEngineTest, VolumeLowersBothSidesAndPanOnlyTheFarOne) {
    const TSoundBufferPtr level = Make(TValues{20000, 20000});
    const struct {
        int Pan, Volume, Left, Right;
    } cases[] = {{0, 0, 20000, 20000},    {0, -2000, 2000, 2000},  {-2000, 0, 20000, 2000},
                 {4000, -2000, 20, 2000}, {kFullPan, 0, 0, 20000}, {0, kSilentVolume, 0, 0}};
    for (const auto& test : cases) {
        Engine->PlaysSound(level.get(), true, true, test.Pan, test.Volume);
        const tests::TStereo heard = Hear();
        EXPECT_NEAR(tests::Peak(heard.Left), test.Left, 1);
        EXPECT_NEAR(tests::Peak(heard.Right), test.Right, 1);
    }
}

TEST_F(SoundEngineTest, DuplicatesPlayTogetherAndTheirSumSaturates) {
    TSoundBufferPtr master = Make(std::vector<uint8_t>{0xE0, 0x20}, kRate, 2);
    const TSoundBufferPtr first = Duplicate(master);
    TSoundBufferPtr second = Duplicate(master);
    master.reset();
    Engine->PlaysSound(first.get(), true, true, 0, 0);
    Engine->PlaysSound(second.get(), true, true, 0, 0);
    const tests::TStereo both = Hear();
    EXPECT_THAT(both.Left, Each(32767));
    EXPECT_THAT(both.Right, Each(-32768));
    second.reset();
    EXPECT_THAT(Hear().Left, Each(0x6000));
}

TEST_F(SoundEngineTest, ConvertsAnotherRateOnceAndKeepsItsLength) {
    const TSoundBufferPtr half = Make(TValues(kRate / 4, 12000), kRate / 2);
    Engine->PlaysSound(half.get(), false, true, 0, 0);
    const TValues played = PlayedUntilTheEndOf(half);
    EXPECT_NEAR(static_cast<double>(played.size()), kRate / 2, 50);
    const auto level =
        std::ranges::count_if(played, [](int value) { return std::abs(value - 12000) < 60; });
    EXPECT_GT(level, played.size() - 100) << "all but its edges at the level";
}

TEST_F(SoundEngineTest, ContinuesWhereItStopped) {
    const TSoundBufferPtr ramp = Make(Ramp(32000));
    Engine->PlaysSound(ramp.get(), true, true, 0, 0);
    Recording.Mark();
    Engine->StopsSound(ramp.get());
    EXPECT_THAT(Hear().Left, Each(0));
    Engine->PlaysSound(ramp.get(), false, false, 0, 0);
    const TValues played = PlayedUntilTheEndOf(ramp);
    EXPECT_EQ(played.size() % 32000, 0U);
    EXPECT_EQ(TValues(played.end() - 32000, played.end()), Ramp(32000));
}

TEST_F(SoundEngineTest, RewindingRestartsAPlayingSound) {
    // The device takes an even number of frames at a time, so a turn of this loop is cut short.
    const TSoundBufferPtr ramp = Make(Ramp(20011));
    Engine->PlaysSound(ramp.get(), true, true, 0, 0);
    Recording.Mark();
    Engine->PlaysSound(ramp.get(), false, true, 0, 0);
    const TValues played = PlayedUntilTheEndOf(ramp);
    EXPECT_NE(played.size() % 20011, 0U);
    EXPECT_EQ(TValues(played.end() - 20011, played.end()), Ramp(20011));
}

TEST_F(SoundEngineTest, RefusesImpossibleSoundsAndOutlivesItsEngine) {
    DSoundBuffer* refused = nullptr;
    EXPECT_FALSE(Engine->CreateSound(&refused, 0, kRate, 16, 2, false));
    EXPECT_FALSE(Engine->CreateSound(&refused, 8, 0, 16, 2, false));
    EXPECT_FALSE(Engine->CreateSound(&refused, 8, kRate, 16, 2, true));
    const TSoundBufferPtr buffer = Make(Ramp(4));
    EXPECT_FALSE(Engine->FillSound(
        buffer.get(), 9, [](void*, uint32_t, void*) { return 1; }, nullptr));

    Engine->PlaysSound(buffer.get(), true, true, 0, 0);
    Engine->DoneSoundEngine();
    Engine->DoneSoundEngine();
    Engine->PlaysSound(buffer.get(), true, true, 0, 0);
    EXPECT_FALSE(Duplicate(buffer));
    EXPECT_FALSE(Engine->CreateSound(&refused, 8, kRate, 16, 2, false));
    EXPECT_EQ(refused, nullptr);
}

}  // namespace
}  // namespace sound
