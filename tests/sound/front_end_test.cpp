/*
 * Drives TSoundManager as the game does, by events posted to a TDispatcher on a manual clock, and
 * listens to the result in Recording. The fixture is itself the manager's source: it describes the
 * sounds, hands out the libraries and holds the switches that tests flip. All but the mystic tune
 * share one made-up wave of level 10000, so a peak tells how many sounds play and how far each is
 * lowered. The last two tests need no manager and check the wave reader and the baked sounds.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "media/sound/sound_manager.h"
#include "media/sound/wave.h"
#include "platform/resources/packed_library.h"
#include "tests/sound/baked_sounds.h"
#include "tests/sound/recorded_test.h"
#include "tests/support/fake_platform.h"
#include "tests/support/manual_time.h"

namespace media {
namespace {

using namespace std::literals;
using platform::TBytes;
using platform::TResourceKind;
using tests::Peak;

// One mono sample of 10000, behind a chunk that means nothing to the game.
TBytes LevelWave() {
    // The underscores fill fields that the reader has to get by without. The chunk before the data
    // holds one byte and has no padding after it, so "data" starts at the odd offset 45. The
    // sample 0x2710 is 10000. The sv suffix matters: without it the text would end at its first
    // zero byte.
    constexpr auto kFile =
        "RIFF____WAVEfmt ____\1\0\1\0\x22\x56\0\0____\2\0\x10\0LIST\1\0\0\0_data\2\0\0\0\x10\x27"sv;
    return {kFile.begin(), kFile.end()};
}

// The values are indexes into Sounds, so both must keep the same order.
enum TSoundNumber { kTune, kHum, kBlip, kDamaged, kMysticTune };

class SoundManagerTest : public tests::RecordedTest, public DSoundSource {
protected:
    SoundManagerTest() {
        // The source comes first, because loading a sound asks it for the library.
        Manager.SetSource(this);
        EXPECT_TRUE(Manager.InitEngine(tests::GameFolder()));
        for (const TSoundInfo& sound : Sounds) {
            TBytes wave = LevelWave();
            // Cuts one byte off the damaged sound, which leaves its data chunk promising two bytes
            // and holding one.
            wave.resize(wave.size() - (sound.Name == "Damaged"));
            Library.Add(TResourceKind::RcData, sound.Name, wave);
            Manager.LoadSound(sound.Name, false);
        }
        Dispatcher.SetActive(true);
    }

    TSoundInfo GetSoundInfo(int, int number) const override { return Sounds.at(number); }
    std::shared_ptr<const platform::TResourceLibrary> SoundLibrary(bool fromStyle) const override {
        // Shares nothing: the pointer has no owner and only points at Library, which the fixture
        // keeps. StyleSounds is a real shared pointer, so its lifetime can be watched.
        return fromStyle ? StyleSounds
                         : std::shared_ptr<const platform::TResourceLibrary>(
                               std::shared_ptr<void>(), &Library);
    }
    bool IsSwitchedOn(TSoundKind kind) const override {
        return kind == TSoundKind::Effect || Music;
    }
    bool HasOneBoard() const override { return OneBoard; }

    // The clock moves only here, and the tests count on the event having been acted on when this
    // returns.
    void Post(TDispatchId id, int number = 0, int key = kLeftSoundKey) {
        Dispatcher.PostEvent(id, kStyleSounds, number, key);
        Time.Advance(55);
    }

    std::pair<int, int> Levels() const {
        const tests::TStereo heard = Hear();
        return {Peak(heard.Left), Peak(heard.Right)};
    }

    // The flag marks sounds that repeat. With a wave of a single sample, only those last long
    // enough for Levels to hear.
    const std::vector<TSoundInfo> Sounds{{"Tune", true, TSoundKind::Music},
                                         {"Hum", true, TSoundKind::Effect},
                                         {"Blip", false, TSoundKind::Effect},
                                         {"Damaged", true, TSoundKind::Effect},
                                         {"MysticBackSound", true, TSoundKind::Music}};
    bool Music = true;
    bool OneBoard = false;
    tests::TFakeResourceLibrary Library;
    std::shared_ptr<const platform::TResourceLibrary> StyleSounds;
    tests::TManualTime Time;
    TDispatcher Dispatcher{Time};
    // Declared last, so that it is destroyed before the dispatcher, the clock and the library that
    // it works with.
    TSoundManager Manager{Dispatcher};
};

TEST_F(SoundManagerTest, PlacesASoundByItsPlayer) {
    // The centre is 10 decibels down: 10000 * 0.316 = 3162. The right player is 20 down, at 1000,
    // and the far side of either player is lowered to about a 46th. An unknown key is silent.
    const std::pair<int, std::pair<int, int>> cases[] = {{kLeftSoundKey, {10000, 215}},
                                                         {kCentreSoundKey, {3162, 3162}},
                                                         {kRightSoundKey, {21, 1000}},
                                                         {9, {0, 0}}};
    for (const auto& [key, levels] : cases) {
        Post(dmPlaySound, kHum, key);
        // Playing it again for the same player must restart the sound, not add a second one, which
        // would double the peak.
        Post(dmPlaySound, kHum, key);
        EXPECT_EQ(Levels(), levels) << key;
        Post(dmStopSound, kHum, key);
    }
    OneBoard = true;
    Post(dmPlaySound, kHum, kLeftSoundKey);
    Post(dmPlaySound, kHum, kRightSoundKey);
    // With one board both players are heard from the centre, each with a sound of its own: 2 *
    // 3162 = 6324.
    EXPECT_EQ(Levels(), std::pair(6324, 6324));
}

TEST_F(SoundManagerTest, ResumingBringsBackOnlyWhatWasStillPlaying) {
    Post(dmPlaySound, kTune);
    Post(dmPlaySound, kBlip);
    // Gives the blip time to end, so that only the tune is still playing at the pause.
    Recording.Mark();
    Post(dmGamePause);
    const size_t paused = Recording.Mark();
    EXPECT_EQ(Levels(), std::pair(0, 0));
    Post(dmGameResume);
    // Listens from before the resume, so that a blip brought back by mistake would be caught,
    // however short: the peak would then be 20000.
    EXPECT_EQ(Peak(Recording.Listen(paused, Recording.Mark() - paused).Left), 10000);
}

// A long tune is played from its library's pages, which stay until the tune is unloaded, even once
// the style has let the library go.
TEST_F(SoundManagerTest, ATunePlaysFromItsLibraryUntilItIsUnloaded) {
    StyleSounds =
        platform::TPackedResourceFolder(tests::GameFolder()).OpenOptional("MYSTICSnd.DLL");
    // Watches the library without keeping it alive. Once StyleSounds is reset, only the manager's
    // side can be holding it.
    const std::weak_ptr<const platform::TResourceLibrary> library = StyleSounds;
    Manager.UnloadSound("MysticBackSound");  // the made-up one
    Manager.LoadSound("MysticBackSound", true);
    StyleSounds.reset();
    ASSERT_FALSE(library.expired());
    Post(dmPlaySound, kMysticTune);
    EXPECT_GT(Peak(Recording.Listen(Recording.Mark(), tests::TAudioRecording::kRate / 2).Left),
              1000);
    Manager.UnloadAll();
    EXPECT_EQ(Levels(), std::pair(0, 0)) << "once its cut has faded out";
    // The cut has faded out but has not been cleared away yet, so it still holds the library's
    // pages.
    EXPECT_FALSE(library.expired());
    Manager.LoadSound("Hum", false);
    Post(dmPlaySound, kHum);  // which lets go of what has faded out
    EXPECT_TRUE(library.expired());
}

TEST_F(SoundManagerTest, StaysSilentForWhatIsOffDamagedOrUnloaded) {
    Music = false;
    Post(dmPlaySound, kTune);
    Post(dmPlaySound, kDamaged);
    Post(dmPlaySound, 99);
    Post(dmPlaySound, kHum);
    // Exactly one sound is heard; any of the three before it would have raised the peak.
    EXPECT_EQ(Levels().first, 10000);
    Manager.UnloadAll();
    Post(dmPlaySound, kHum);
    EXPECT_EQ(Levels().first, 0);
}

TEST_F(SoundManagerTest, PlaysOnWithoutALibraryOrADevice) {
    EXPECT_FALSE(Manager.InitEngine(Folder.Path()));
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(Manager.InitEngine(tests::GameFolder()));
    // With no engine these calls have nothing to play on; the test passes if they return without
    // an error.
    Manager.LoadSound("Hum", false);
    Post(dmPlaySound, kHum);
    Post(dmGamePause);
}

TEST(WaveTest, RefusesImpossibleFormatsAndSizes) {
    // Offsets into LevelWave, each spoiled alone in a fresh copy: no channels, a block of 3 bytes
    // for one 16-bit channel, 24 bits, no "data" chunk, an empty one, and a size of 0xFF000002,
    // far beyond the file.
    const std::pair<size_t, uint8_t> damages[] = {{22, 0} /* channels */, {32, 3} /* block */,
                                                  {34, 24} /* bits */,    {45, 'x'} /* tag */,
                                                  {49, 0} /* size */,     {52, 0xFF} /* size */};
    for (const auto& [offset, value] : damages) {
        TBytes wave = LevelWave();
        wave[offset] = value;
        EXPECT_THROW(ReadWave(wave), platform::EReadError) << offset;
    }
}

TEST(SoundLibrariesTest, HoldEverySoundAtTheDevicesRateWithHeadroomAndWithoutClicks) {
    // 32767 * 10^(-3/20), rounded.
    constexpr int kMinus3Decibels = 23197;
    for (const auto& [file, name] : tests::kBakedSounds) {
        SCOPED_TRACE(name);
        const auto library = platform::TPackedResourceFolder(tests::GameFolder()).Open(file);
        ASSERT_TRUE(library) << file;
        const TWave wave = ReadWave(library->Load(TResourceKind::RcData, name));
        EXPECT_EQ(wave.SamplesPerSec, tests::TAudioRecording::kRate) << "played as it is";
        const std::vector<int16_t> left = tests::SplitChannels(wave.Data).Left;
        EXPECT_THAT(Peak(left), testing::AllOf(testing::Gt(5000), testing::Le(kMinus3Decibels)));
        if (name.ends_with("BackSound")) {
            // A background tune repeats, so it lasts at least 24 seconds and its last frame must
            // nearly meet its first, or the seam would click. Other sounds start and end at zero,
            // except the fuse, which is held to neither rule.
            EXPECT_GE(left.size(), 24 * wave.SamplesPerSec);
            EXPECT_LT(std::abs(left.front() - left.back()), 500);
        } else if (name != "Fuse") {
            EXPECT_EQ(std::pair(+left.front(), +left.back()), std::pair(0, 0));
        }
    }
}

}  // namespace
}  // namespace media
