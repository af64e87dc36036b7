/*
 * Saves, plants and reads profile files in a real folder, then checks three things: the result
 * code, the configuration in memory and the message boxes shown. Config is shared state: a
 * successful read fills it and a save writes it out. Tests therefore empty or change it between
 * the two, so that old values cannot pass for new ones. Files that a normal save would not produce
 * are built with Seal or EncodeProfile, planted under John's name and read with John's password.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "shell/profiles/profile_file.h"
#include "shell/profiles/users_listing.h"
#include "tests/shell/fixtures.h"
#include "tests/support/sealed_profile.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using platform::TBytes;
using testing::ElementsAre;
using testing::FieldsAre;
using tests::Seal;

constexpr const char* kSaveFailure =
    "Gravok Fracas found an error trying to save configuration data.";

// Also serves to compare two configurations, by their written bytes.
TBytes StreamOf(const core::TConfig2& config) {
    platform::TByteWriter stream;
    WriteConfig(stream, config);
    return stream.Take();
}

// By a timer, because on a busy machine another process could not choose the moment.
void BeKilledAfter(std::chrono::nanoseconds delay) {
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    // Nanoseconds must stay below one billion, so whole seconds are split off: 1,500,000,000
    // becomes 1 s and 500,000,000 ns. A delay of zero would disarm the timer instead of firing it
    // at once.
    const itimerspec when{
        .it_value = {delay.count() / std::nano::den, delay.count() % std::nano::den}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 ||
        timer_settime(timer, 0, &when, nullptr) != 0) {
        // The caller goes on to loop without end, so without a timer the process must die here, or
        // its parent would wait for ever.
        std::raise(SIGKILL);
    }
}

class ProfilesTest : public tests::TProfilesFixture {
protected:
    ProfilesTest() { Profiles.CreateNewPlayerConfig(John); }

    // Overwrites John's file with the given bytes, whatever they are, so a test controls the
    // version, checksum and content that the reader meets.
    TReadResult ReadAsJohn(const TBytes& file) {
        platform::SaveFile(Users / "John.con", file);
        return Profiles.ReadProfile(John);
    }

    const TCredentials John{"John", "secret"};
};

TEST_F(ProfilesTest, ASavedProfileHasTheFileFormatAndComesBackWhole) {
    Config.Replace(core::CreateAllWeaponsConfig());
    Config->General.Player = {"John", "secret", 4321, 987, 3, 8};
    Config->General.StyleName = "Digital";
    Config->General.Keys[core::kSecondaryKeys][3].Key = 'M';
    Config->SetTips(core::TTip::Observing, false);
    const TBytes settings = StreamOf(*Config);

    ASSERT_TRUE(Profiles.SaveCurrentConfig());
    EXPECT_EQ(platform::LoadFile(Users / "John.con"), Seal(2, settings, "secret", 4321, 987));

    // Emptied first, so the comparison below can only see what the read put there.
    Config.Replace(nullptr);
    ASSERT_EQ(Profiles.ReadProfile(John), TReadResult::Read);
    EXPECT_EQ(StreamOf(*Config), settings);
}

TEST_F(ProfilesTest, NoWrongPasswordOpensIt) {
    SavePlayer(John);
    Config.Replace(nullptr);
    // The checksum skips every second letter, so half of these pass it.
    for (const char* password : {"", "Secret", "sEcret", "seCret", "secRet", "secrEt", "secreT"}) {
        // Apart from the empty one, each password changes the case of a single letter, at each of
        // the six places in turn. Those that pass the checksum must be turned down by a later
        // check.
        EXPECT_EQ(Profiles.ReadProfile({"John", password}), TReadResult::Denied) << password;
    }
    EXPECT_FALSE(Config.LoggedIn());
    // "Johnny" begins with "John", so this also shows that part of a name does not match.
    EXPECT_EQ(Profiles.ReadProfile({"Johnny", "secret"}), TReadResult::NoSuchFile);
}

TEST_F(ProfilesTest, TheVersionDecidesHowItIsRead) {
    Config->SetTips(core::TTip::Observing, false);
    const TBytes settings = StreamOf(*Config);
    // Version 2 is what a save writes. From 3 to 255 a file counts as made by a later program;
    // outside 1 to 255 the number is taken for damage and gets the same answer as a wrong
    // password.
    for (const int32_t later : {3, 255}) {
        EXPECT_EQ(ReadAsJohn(Seal(later, settings, "secret")), TReadResult::LaterVersion);
    }
    for (const int32_t nonsense : {0, -1, 256}) {
        EXPECT_EQ(ReadAsJohn(Seal(nonsense, settings, "secret")), TReadResult::Denied);
    }
    // Version 1 ends before the tips, which take the last five bytes of the version 2 stream.
    const TBytes withoutTips(settings.begin(), settings.end() - 5);
    ASSERT_EQ(ReadAsJohn(Seal(1, withoutTips, "secret")), TReadResult::Read);
    // The tip was switched off above, so true must be the default given to a file without tips,
    // not a leftover.
    EXPECT_TRUE(Config->GetTips(core::TTip::Observing));
}

TEST_F(ProfilesTest, DamageBehindGoodChecksumsIsDeniedToo) {
    // The count is one past the last valid skill, and EncodeProfile seals it with a correct
    // checksum, so the range check has to catch it.
    Config->General.Skill = static_cast<core::TSkill>(core::kSkillCount);
    EXPECT_EQ(ReadAsJohn(EncodeProfile(*Config)), TReadResult::Denied);

    // The seal opens with "secret", but the settings inside belong to the password "other"; the
    // two must agree.
    Profiles.CreateNewPlayerConfig({"John", "other"});
    EXPECT_EQ(ReadAsJohn(Seal(2, StreamOf(*Config), "secret")), TReadResult::Denied);
}

TEST_F(ProfilesTest, ACutFileIsRefusedAndNoFlippedByteDoesHarm) {
    const TBytes whole = EncodeProfile(*Config);
    // Tries every shorter length, from the empty file to one byte missing.
    for (size_t at = 0; at < whole.size(); ++at) {
        EXPECT_THROW(DecodeProfile(TBytes(whole.data(), whole.data() + at), "secret"),
                     platform::EError);
        TBytes flipped = whole;
        flipped[at] ^= 0x80;
        try {
            DecodeProfile(flipped, "secret");
            // Decoding may succeed only when the changed byte is at an odd index. An exception
            // other than EError is not caught and fails the test.
            EXPECT_EQ(at % 2, 1U) << "the checksum missed the byte at " << at;
        } catch (const platform::EError&) {
        }
    }
}

TEST_F(ProfilesTest, ANameFindsItsOneFileInAnyLetterCase) {
    SavePlayer(John);
    // The name is typed in small letters, yet the player keeps the spelling "John".
    ASSERT_EQ(Profiles.ReadProfile({"john", "secret"}), TReadResult::Read);
    EXPECT_EQ(Config->General.Player.Name, "John");

    fs::rename(Users / "John.con", Users / "JOHN.CON");
    ASSERT_TRUE(Profiles.SaveCurrentConfig());
    // The save has to reuse JOHN.CON; a new John.con beside it would give one player two files.
    EXPECT_FALSE(fs::exists(Users / "John.con"));
}

TEST_F(ProfilesTest, AStoredNameCannotSendTheSaveToAnotherFile) {
    SavePlayer({"Anna", "hers"});
    // One stored name belongs to another player's existing file, the other leads out of the
    // folder. After reading, the player is John either way, so the next save goes to John's file.
    for (const char* stored : {"Anna", "../Outside"}) {
        Profiles.CreateNewPlayerConfig({stored, "secret"});
        ASSERT_EQ(ReadAsJohn(EncodeProfile(*Config)), TReadResult::Read);
        EXPECT_EQ(Config->General.Player.Name, "John");
    }
}

TEST_F(ProfilesTest, AFullDiskIsReportedAndLeavesTheOldProfile) {
    SavePlayer(John, 500);
    Config->General.Player.Money = 900;

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit of 20 bytes makes the write fail partway, as a full disk would. The hard limit stays
    // as it was, so the soft one can be raised again.
    const rlimit full{20, usual.rlim_max};
    // Passing the limit raises SIGXFSZ, which ends the process by default; once it is ignored, the
    // write returns an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = Profiles.SaveCurrentConfig();
    // Put back before any expectation, because the limit covers every file this process writes.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(saved);
    EXPECT_THAT(Boxes.Shown, ElementsAre(kSaveFailure));
    ASSERT_EQ(Profiles.ReadProfile(John), TReadResult::Read);
    EXPECT_EQ(Config->General.Player.Money, 500);
}

TEST_F(ProfilesTest, AFolderThatStopsTakingFilesIsReportedOnce) {
    SavePlayer(John, 500);
    Config->General.Player.Money = 900;
    // Permissions would not stop root, but this stops the folder's test file.
    fs::create_directories(Users / "Gravok Fracas Test File/inside");

    EXPECT_FALSE(Profiles.SaveCurrentConfig());
    // The second failure must add no second box.
    EXPECT_FALSE(Profiles.SaveCurrentConfig());
    EXPECT_THAT(Boxes.Shown, ElementsAre(kSaveFailure));
    ASSERT_EQ(Profiles.ReadProfile(John), TReadResult::Read);
    EXPECT_EQ(Config->General.Player.Money, 500);
}

TEST_F(ProfilesTest, BeingKilledWhileSavingLeavesAWholeProfileAndNoLitter) {
    SavePlayer(John, 0);
    const auto fileCount = [&] { return std::distance(fs::directory_iterator(Users), {}); };
    constexpr int kRounds = 200;
    for (int round = 1; round <= kRounds; ++round) {
        // The child works on its own copy of memory and shares only the files, so the parent
        // learns of its saves by reading the profile.
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The kills are spread over the time that a saving takes here.
            const auto start = std::chrono::steady_clock::now();
            Profiles.SaveCurrentConfig();
            // If one save takes 2 ms, round 1 kills after 10 µs, round 100 after 1 ms and round
            // 200 after 2 ms.
            BeKilledAfter((std::chrono::steady_clock::now() - start) * round / kRounds);
            // Has no exit but the kill, so the child never runs on into the parent's checks.
            for (core::TPlayerConfigInfo& player = Config->General.Player;;) {
                // Both numbers are equal in every save, so a profile where they differ would be a
                // mixture of two.
                player.Score = ++player.Money;
                Profiles.SaveCurrentConfig();
            }
        }
        // The child must be gone before the folder is read and counted.
        waitpid(saver, nullptr, 0);

        ASSERT_EQ(Profiles.ReadProfile(John), TReadResult::Read);
        ASSERT_EQ(Config->General.Player.Score, Config->General.Player.Money);
        ASSERT_LE(fileCount(), 3) << "the profile, one draft and the folder's test file";
    }
    // One undisturbed save has to clear away whatever the killed ones left.
    ASSERT_TRUE(Profiles.SaveCurrentConfig());
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(ProfilesTest, AFolderWithANamesakesProfileIsNotTaken) {
    const tests::TTemporaryFolder other;
    // Same name in another letter case, but with a password that is not John's.
    platform::SaveFile(other.Path() / "john.con", Seal(2, StreamOf(*Config), "not ours"));
    EXPECT_FALSE(Profiles.TakeChosenFolder(other.Path()));
    EXPECT_THAT(Boxes.Shown, ElementsAre(kSaveFailure));
    EXPECT_EQ(Folder.ConfigFolder(), Users);

    platform::SaveFile(other.Path() / "john.con", EncodeProfile(*Config));
    EXPECT_TRUE(Profiles.TakeChosenFolder(other.Path()));
    EXPECT_EQ(Folder.ConfigFolder(), other.Path());
}

TEST_F(ProfilesTest, AFolderThatTakesNoFilesIsNotTakenAndSavingGoesOn) {
    const tests::TTemporaryFolder other;
    fs::create_directories(other.Path() / "Gravok Fracas Test File/inside");
    EXPECT_FALSE(Profiles.TakeChosenFolder(other.Path()));
    EXPECT_THAT(Boxes.Shown, ElementsAre(kSaveFailure));
    EXPECT_TRUE(Profiles.SaveCurrentConfig());
}

TEST_F(ProfilesTest, TheListingShowsEveryWholeProfileWithoutItsPassword) {
    SavePlayer({"zoe", "z"}, 7);
    // The dot in the name must survive when the extension is taken off.
    SavePlayer({"Anna.Smith", "a"}, 300);
    Config->General.Player.Score = 42;
    Profiles.SaveCurrentConfig();
    TBytes damaged = EncodeProfile(*Config);
    // One changed bit in the first byte is enough to keep the file out of the listing.
    damaged[0] ^= 1;
    platform::SaveFile(Users / "Damaged.con", damaged);
    platform::SaveFile(Users / "Empty.con", {});
    platform::SaveFile(Users / "Copy.bak", EncodeProfile(*Config));
    fs::create_directory(Users / "Folder.con");

    // The listing runs on its own and get() waits for it. Anna comes first although zoe was saved
    // first.
    EXPECT_THAT(
        StartUsersListing(Folder).get(),
        ElementsAre(FieldsAre("Anna.Smith", "", 300, 42, 0, 0), FieldsAre("zoe", "", 7, 0, 0, 0)));
}

}  // namespace
}  // namespace shell
