// Profiles. An input is tried as the file itself, and as a version byte and settings that are
// scrambled and given good checksums here.

#include "core/weapons/weapon_config.h"
#include "shell/profiles/profile_file.h"
#include "tests/fuzz/frame/harness.h"
#include "tests/support/sealed_profile.h"

namespace fuzz {
namespace {

using platform::TBytes;

// Seals, fills and opens the profiles here. With different passwords the sealed inputs would be
// refused before their settings were reached.
constexpr const char* kPassword = "pw";

void UseInBattle(core::TConfig2& config) {
    core::TPlayerConfigInfo& player = config.General.Player;
    for (const auto& weapon : config.Weapons()) {
        Require(core::IsGenuineAttack(weapon->Use()), "peers accept what the player fires");
        Require(weapon->Price() >= 0, "a weapon has a price");
    }
    for (const auto& defense : config.Defenses()) {
        // Each defense meets an attack that carries its own weapon's number.
        core::TAttack attack{.WeaponId = defense->WeaponId()};
        defense->Use(attack, player.Money, true);
    }
    player.AddMoney(1000);
}

void TryFile(const TBytes& file) {
    // The trailer is also read by itself, and its result dropped: a damaged file may raise EError
    // and nothing else.
    Accepts<platform::EError>([&] { shell::ReadProfileTrailer(file); });
    std::unique_ptr<core::TConfig2> config;
    if (!Accepts<platform::EError>([&] { config = shell::DecodeProfile(file, kPassword); })) {
        return;
    }
    UseInBattle(*config);
    const TBytes saved = shell::EncodeProfile(*config);
    // The profile is saved after the battle, with whatever that changed. Encoded bytes are
    // compared, so every setting that is saved counts.
    Require(shell::EncodeProfile(*shell::DecodeProfile(saved, kPassword)) == saved,
            "a saved profile loads unchanged");
}

// Writes the settings in the clear behind their version, the form that Run seals.
TBytes SettingsSeed(uint8_t version, std::unique_ptr<core::TConfig2> config) {
    config->General.Player.Password = kPassword;
    platform::TByteWriter input;
    input.WriteU8(version);
    WriteConfig(input, *config);
    return input.Take();
}

}  // namespace

std::vector<TBytes> Seeds() {
    const TBytes newPlayer = SettingsSeed(1, core::NewPlayerConfig());
    // The last seed is a whole file, for the first way in which Run tries an input. The seed's
    // version byte is cut off, as Seal takes the version separately.
    return {newPlayer, SettingsSeed(core::kProfileVersion, core::CreateAllWeaponsConfig()),
            tests::Seal(1, platform::TByteView(newPlayer).subspan(1), kPassword)};
}

void Run(platform::TByteView input) {
    TryFile({input.begin(), input.end()});
    // An empty input has no version byte to seal with.
    if (!input.empty()) {
        TryFile(tests::Seal(input.front(), input.subspan(1), kPassword));
    }
}

}  // namespace fuzz
