/*
 * Pins down the stored form of a player's config and what the reader accepts. Written and Read
 * turn a config into bytes and back in memory, so tests can compare the bytes, shorten them or
 * change one at a known offset. Copying is tested as well, for completeness and for independence
 * from the source.
 */
#include "core/settings/config.h"

#include <algorithm>
#include <string_view>

#include <gtest/gtest.h>

#include "core/weapons/weapon_config.h"
#include "media/streaming/object_stream.h"

namespace core {
namespace {

using platform::TBytes;

TBytes Written(const TConfig2& config) {
    platform::TByteWriter stream;
    WriteConfig(stream, config);
    return stream.Take();
}

// The version is passed in because the bytes of a config do not carry it themselves.
std::unique_ptr<TConfig2> Read(const TBytes& bytes, int32_t version = kProfileVersion) {
    platform::TByteReader stream(bytes);
    return ReadConfig(stream, version);
}

TEST(ConfigTest, ANewPlayerIsStoredInTheProfileLayout) {
    const auto config = NewPlayerConfig();
    config->General.Player.Name = "Al";
    config->General.Player.Password = "x";
    config->General.Player.Score = 7;

    platform::TByteWriter expected;
    media::WriteString(expected, "Mystic");
    expected.WriteBytes(TBytes{0, 1, 1, 1, 1, 0, 0, 0, 0, 1});
    media::WriteString(expected, "Al");
    media::WriteString(expected, "x");
    for (const int32_t number : {7, 165, 0, 0}) {
        expected.WriteI32(number);
    }
    for (const int key : {0x26, 0x28, 0x25, 0x27, 0x4B, 0x20, 0x4A, 0x4C}) {
        expected.WriteU16(static_cast<uint16_t>(key));
    }
    for (const int32_t number : {1, 1, -1}) {  // one weapon, object 1, of a class not named yet
        expected.WriteI32(number);
    }
    TBytes bytes = Written(*config);
    // The tail is compared before the bytes are cut to the length of the expected start. What lies
    // between the two is not compared.
    EXPECT_EQ(TBytes(bytes.end() - 9, bytes.end()), (TBytes{0, 0, 0, 0, 1, 255, 255, 255, 255}));
    bytes.resize(expected.Size());
    EXPECT_EQ(bytes, expected.Bytes());
    EXPECT_NE(config->FindWeapon(wiGarbage), nullptr);
}

TEST(ConfigTest, ACloneHoldsEverythingAndSharesNothing) {
    const auto config = CreateAllWeaponsConfig();
    config->General.Keys[kSecondaryKeys][1].Key = 'Q';
    config->General.Skill = TSkill::Pro;
    config->General.TargetingStrategy = TTargetingStrategy::Weakest;
    config->FindWeapon(wiSpeed)->SetLevel(3);
    config->FindDefense(wiAcid)->SetCharges(9);
    config->SetTips(TTip::Observing, false);

    const auto clone = CloneConfig(*config);
    // Removed after the copy was made, so a clone that shared its weapons would lose this one too.
    // The defense of the same id is an entry of its own and stays.
    config->RemoveConfig(*config->FindWeapon(wiSpeed));

    EXPECT_EQ(config->FindWeapon(wiSpeed), nullptr);
    EXPECT_NE(config->FindDefense(wiSpeed), nullptr);
    EXPECT_EQ(clone->General, config->General);
    EXPECT_EQ(clone->Weapons().size(), 11U);
    EXPECT_EQ(clone->Defenses().size(), 10U);
    EXPECT_EQ(clone->FindWeapon(wiSpeed)->Level(), 3);
    EXPECT_EQ(clone->FindDefense(wiAcid)->Charges(), 9);
    EXPECT_FALSE(clone->GetTips(TTip::Observing));
}

TEST(ConfigTest, VersionOneEndsBeforeTheTips) {
    TBytes bytes = Written(*NewPlayerConfig());
    // The tips are the last five bytes. Without them version 1 reads them as switched on, while
    // version 2 runs out of data.
    bytes.resize(bytes.size() - 5);
    EXPECT_TRUE(Read(bytes, 1)->GetTips(TTip::Observing));
    EXPECT_THROW(Read(bytes, 2), platform::EReadError);
}

TEST(ConfigTest, RefusesWhatTheGameCouldNotHaveWritten) {
    struct TDamage {
        std::string_view What;
        size_t Offset;
        uint8_t Value;
    };
    const TBytes sound = Written(*NewPlayerConfig());
    // Offsets count from the start of the record. "Mystic" takes 4 bytes of length and 6 of text,
    // so the mode is at 10. The strategy fills 15 to 18 with its lowest byte first, so 0x80 at 18
    // makes it negative. With an empty name and password the weapon count falls at 60, and the
    // number of the first weapon object at 64, where 0 means none.
    for (const TDamage damage :
         {TDamage{"cooperative mode", 10, 4}, TDamage{"mode", 10, 6}, TDamage{"skill", 14, 4},
          TDamage{"strategy", 15, 5}, TDamage{"negative strategy", 18, 0x80},
          TDamage{"weapon count", 60, 15}, TDamage{"null weapon", 64, 0}}) {
        TBytes bytes = sound;
        bytes.at(damage.Offset) = damage.Value;
        EXPECT_THROW(Read(bytes), platform::EError) << damage.What;
    }

    const auto twice = NewPlayerConfig();
    // Adding a second weapon of the same class is let through here; it is the copying that refuses
    // it.
    twice->AddConfig(GetWeaponClass(wiGarbage)->NewWeaponConfig());
    EXPECT_THROW(CloneConfig(*twice), platform::EError);
}

}  // namespace
}  // namespace core
