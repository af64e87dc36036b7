/*
 * Checks that the pictures and texts in MGravok.Dll have the form their users need, and that the
 * program's own library carries what it should. The fixture opens both libraries anew for each
 * test, and the tests load entries by kind and name or by number. Pictures are decoded with Qt and
 * judged by size and depth, texts mostly by their placeholders and length.
 */
#include <string>

#include <gmock/gmock.h>
#include <QImage>

#include "assets/program/program_resources.h"
#include "core/weapons/weapon_class.h"
#include "platform/resources/packed_library.h"
#include "tests/support/folders.h"

namespace assets {
namespace {

using platform::TResourceKind;

// Data that Qt cannot decode gives a null image of size 0 x 0, so the size checks below fail
// instead of crashing.
QImage Picture(const platform::TResourceLibrary& library, TResourceKind kind,
               std::string_view name) {
    return QImage::fromData(QByteArrayView(library.Load(kind, name)));
}

class MainResourcesTest : public testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests may dereference both
    // pointers unchecked.
    void SetUp() override { ASSERT_TRUE(Main && Program); }

    std::unique_ptr<platform::TResourceLibrary> Main =
        platform::TPackedResourceFolder(tests::GameFolder()).Open("MGravok.Dll");
    std::unique_ptr<platform::TResourceLibrary> Program =
        platform::OpenResourceLibrary(ProgramResources());
};

TEST_F(MainResourcesTest, EveryWeaponAndDefenseFindsItsPictures) {
    const auto check = [&](const auto& info) {
        EXPECT_EQ(Picture(*Main, TResourceKind::Icon, info.Icon).size(), QSize(64, 64));
        EXPECT_EQ(Picture(*Main, TResourceKind::Bitmap, info.Bitmap).size(), QSize(32, 32));
    };
    for (const core::TWeaponClass* weapon : core::WeaponClasses()) {
        if (weapon->IsWeapon()) {
            check(weapon->WeaponInfo);
        }
        // Not an else: an entry that is both gets both checks. DefenseInfo is dereferenced only
        // behind this condition.
        if (weapon->HasDefense()) {
            check(*weapon->DefenseInfo);
        }
    }
}

TEST_F(MainResourcesTest, PicturesForPaletteDisplaysAreIndexed) {
    for (const std::string name : {"NetworkWizard", "NetworkResult"}) {
        const QImage indexed = Picture(*Main, TResourceKind::Bitmap, name + "_256");
        EXPECT_EQ(indexed.depth(), 8);
        EXPECT_EQ(indexed.size(), Picture(*Main, TResourceKind::Bitmap, name).size());
    }
}

TEST_F(MainResourcesTest, TextsTakeTheArgumentsThatTheGamePassesAndFitTheirPlace) {
    constexpr size_t kTicker = 30;
    constexpr size_t kDialog = 299;
    // MatchesRegex must match the whole text, so a format also fixes the number and order of
    // placeholders: text 81 has to take a string, a number and a string, with no other percent
    // sign.
    const struct {
        int First;
        int Last;
        size_t Longest;
        const char* Format;
    } texts[]{
        {7, 7, kTicker, "[^%]*%d[^%]*"},
        {17, 20, kTicker, "[^%]+"},
        {50, 50, kDialog, "[^%]*%s[^%]*%s[^%]*"},
        {81, 81, kDialog, "[^%]*%s[^%]*%d[^%]*%s[^%]*"},
        {82, 82, kDialog, "[^%]+"},
        {160, 183, kTicker, "[^%]+"},
        {192, 197, kDialog, "[^%]+"},
    };
    for (const auto& text : texts) {
        for (int id = text.First; id <= text.Last; ++id) {
            EXPECT_THAT(Main->LoadString(id), testing::MatchesRegex(text.Format)) << id;
            EXPECT_LE(Main->LoadString(id).size(), text.Longest) << id;
        }
    }
}

TEST_F(MainResourcesTest, ProgramCarriesItsOwnResources) {
    EXPECT_EQ(Program->LoadString(50), Main->LoadString(50));
    EXPECT_EQ(Program->LoadString(65321), "Press the \"4\" key to enter this automatic mode.");
    EXPECT_FALSE(Picture(*Program, TResourceKind::Bitmap, "FuturePreview").isNull());

    // The first four bytes must equal the length the reader reports, so a resource cut short fails
    // here.
    platform::TByteReader animation(Program->Load(TResourceKind::RcData, "WeaponMorph"));
    EXPECT_EQ(animation.ReadU32(), animation.Size());
    EXPECT_EQ(animation.ReadU16(), 0xAF12);
}

}  // namespace
}  // namespace assets
