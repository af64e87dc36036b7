/*
 * Presses keys on a fake keyboard and moves a manual clock, while the commands that the mapper
 * fires are collected as letters in a string. Its order and length show which bindings matched and
 * how often a held key repeated.
 */
#include "media/input/key_mapper.h"

#include <gtest/gtest.h>

#include "tests/support/fake_platform.h"
#include "tests/support/manual_time.h"

namespace media {
namespace {

class KeyMapperTest : public testing::Test {
protected:
    KeyMapperTest() {
        Mapper.OnCommand = [this](uint16_t command) { Fired += static_cast<char>(command); };
        Mapper.Add('K', 1, 'a');
        Mapper.Add('K', 1, 'b');
        Mapper.Add('S', kShiftModifier, 's');
        Mapper.Activate();
    }

    tests::TManualTime Time;
    tests::TFakeKeyboard Keyboard;
    TTimerKeyMapper Mapper{Keyboard, Time};
    std::string Fired;
};

TEST_F(KeyMapperTest, AHeldKeyFiresAtOnceThenFromTheFourthTickOn) {
    EXPECT_TRUE(Keyboard.Press('K'));
    // Pressing a key that is already held does not fire its commands again.
    EXPECT_FALSE(Keyboard.Press('K'));
    Time.Advance(140);
    EXPECT_EQ(Fired, "ab");
    Time.Advance(100);
    EXPECT_TRUE(Keyboard.Release('K'));
    Time.Advance(500);
    // Two repeats fall between 140 and 240 ms, and none after the release.
    EXPECT_EQ(Fired, "ababab");
}

TEST_F(KeyMapperTest, ModifiersMustMatchButABoundKeyIsSwallowedAnyway) {
    EXPECT_FALSE(Keyboard.Press(platform::vkShift));
    EXPECT_TRUE(Keyboard.Press('K'));
    Keyboard.Tap('S');
    Keyboard.Press(platform::vkControl);
    // Shift and Control are both down now, so the binding for Shift alone no longer matches.
    Keyboard.Tap('S');
    EXPECT_EQ(Fired, "s");
}

TEST_F(KeyMapperTest, ReleaseAllEndsTheRepeatsAndDeactivateLetsKeysThrough) {
    Keyboard.Press('K');
    Mapper.ReleaseAll();
    Time.Advance(500);
    // The mapper has forgotten the held key, so this press counts as new and fires once more.
    EXPECT_TRUE(Keyboard.Press('K'));
    Mapper.Deactivate();
    EXPECT_FALSE(Keyboard.Release('K'));
    EXPECT_EQ(Fired, "abab");
}

TEST_F(KeyMapperTest, ACommandMayClearTheTable) {
    Mapper.OnCommand = [this](uint16_t) {
        Fired += 'x';
        Mapper.Clear();
    };
    Keyboard.Press('K');
    Time.Advance(500);
    // Clearing during the first command also cancels the second binding and the repeats.
    EXPECT_EQ(Fired, "x");
}

}  // namespace
}  // namespace media
