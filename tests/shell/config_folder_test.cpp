/*
 * Checks where the program finds its configuration folder and what it writes to the pointer file
 * that records the place. The pointer holds two forms of one folder, a local path and a network
 * path, and either may be empty. Each test builds `TConfigFolder` for a computer that owns the
 * program, with or without shares, or for a visitor that reaches it through a mount. Several tests
 * write the pointer as one computer and read it as another.
 */
#include "shell/profiles/config_folder.h"

#include <gmock/gmock.h>

#include "media/streaming/object_stream.h"
#include "platform/files.h"
#include "tests/support/fake_platform.h"
#include "tests/support/folders.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One installed program, as the computer "attic" that holds it and another one see it.
class ConfigFolderTest : public testing::Test {
protected:
    ConfigFolderTest() { fs::create_directory(Program); }

    static platform::TBytes Pointer(const std::string& local, const std::string& network) {
        platform::TByteWriter pointer;
        media::WriteString(pointer, local);
        media::WriteString(pointer, network);
        return pointer.Take();
    }

    tests::TTemporaryFolder Disk;
    // These members build on one another in this order: the disk, the program's folder, the paths
    // inside it, and then the shares that the visitor mounts.
    const fs::path Program = Disk.Path() / "gf";
    const fs::path Users = Program / "Users";
    const fs::path PointerFile = Program / "Gravok Fracas.cfg";
    const std::string SharedUsers = R"(\\attic\games\gf\Users)";
    const platform::TNetworkShares Alone{.ComputerName = "attic"};
    const platform::TNetworkShares Sharing{.ComputerName = "attic",
                                           .Shares = {{Disk.Path(), R"(\\attic\games)"}}};
    // The name is the beginning of "attic", so a comparison that stopped at the shorter name would
    // take the visitor for the owner.
    const platform::TNetworkShares Visitor{.ComputerName = "att", .Mounts = Sharing.Shares};
    tests::TFakeMessageBoxes Boxes;
};

TEST_F(ConfigFolderTest, WithoutAUsablePointerItIsUsersBesideTheProgram) {
    for (const platform::TBytes& pointer :
         {platform::TBytes{}, {9, 0, 0, 0, 'x'}, Pointer("", "")}) {
        platform::SaveFile(PointerFile, pointer);
        const TConfigFolder folder(Program, Alone, Boxes);
        EXPECT_TRUE(folder.FolderWritable());
        // `is_empty` throws for a missing folder, so this shows that Users was made and also that
        // the check for writing left no file in it.
        EXPECT_TRUE(fs::is_empty(Users));
        folder.WritePointerFile();
        // The network form is empty because this computer shares nothing.
        EXPECT_EQ(platform::LoadFile(PointerFile), Pointer(Users, ""));
    }
    EXPECT_THAT(Boxes.Shown, IsEmpty());
}

TEST_F(ConfigFolderTest, AVisitorUsesTheSharedFolderAndLeavesThePointerAlone) {
    TConfigFolder(Program, Sharing, Boxes).WritePointerFile();
    ASSERT_EQ(platform::LoadFile(PointerFile), Pointer(Users, SharedUsers));

    TConfigFolder visited(Program, Visitor, Boxes);
    EXPECT_FALSE(visited.ProgramIsLocal());
    // The visitor works in the network form, while `Location` still gives the owner's local path
    // from the pointer.
    EXPECT_EQ(visited.ConfigFolder(), SharedUsers);
    EXPECT_EQ(visited.Location(), Users);
    // Choosing another folder as a visitor must not change what the pointer says for the owner.
    visited.TakeChosenFolder(Disk.Path());
    visited.WritePointerFile();
    EXPECT_EQ(platform::LoadFile(PointerFile), Pointer(Users, SharedUsers));
}

TEST_F(ConfigFolderTest, AVisitorsFirstStartIsFoundAgainAsALocalPath) {
    TConfigFolder(Program, Visitor, Boxes).WritePointerFile();
    // A visitor knows only the network form, so the local one stays empty. The owner then turns it
    // back through its share: `\\attic\games` stands for the disk, so `\\attic\games\gf\Users` is
    // `gf/Users` on it.
    ASSERT_EQ(platform::LoadFile(PointerFile), Pointer("", SharedUsers));
    EXPECT_EQ(TConfigFolder(Program, Sharing, Boxes).ConfigFolder(), Users);
}

TEST_F(ConfigFolderTest, AVisitorIsToldWhenTheFolderIsNotShared) {
    // The owner without shares records only a local path, which is of no use to the visitor on
    // another computer.
    TConfigFolder(Program, Alone, Boxes).WritePointerFile();
    TConfigFolder visited(Program, Visitor, Boxes);
    EXPECT_FALSE(visited.PrepareForWriting());
    EXPECT_THAT(Boxes.Shown, ElementsAre(HasSubstr("run Gravok Fracas as a local user")));
}

TEST_F(ConfigFolderTest, AFolderThatCannotBeMadeOrReachedKeepsNothing) {
    // The first folder cannot be made because its parent is missing, the second lies on a computer
    // that cannot be reached. Each must give exactly two messages, so the list is emptied before
    // each.
    for (const auto& pointer :
         {Pointer(Disk.Path() / "no/parent", ""), Pointer("", R"(\\far\x)")}) {
        Boxes.Shown.clear();
        platform::SaveFile(PointerFile, pointer);
        EXPECT_FALSE(TConfigFolder(Program, Alone, Boxes).FolderWritable());
        EXPECT_THAT(Boxes.Shown, ElementsAre(HasSubstr("while creating the Configuration folder"),
                                             HasSubstr("your config file will not be created")));
    }
}

TEST_F(ConfigFolderTest, AChosenFolderIsRecordedInTheFormsThatItHas) {
    TConfigFolder folder(Program, Sharing, Boxes);
    folder.TakeChosenFolder(Disk.Path() / "club");
    folder.WritePointerFile();
    // The chosen folder lies within the shared disk, so it has both forms: "club" on the disk is
    // also `\\attic\games\club`.
    EXPECT_EQ(platform::LoadFile(PointerFile),
              Pointer(Disk.Path() / "club", R"(\\attic\games\club)"));

    folder.TakeChosenFolder(R"(\\cellar\club)");
    folder.WritePointerFile();
    // The folder is on another computer and has no local form, so the earlier local path must be
    // cleared and not kept beside the new one.
    EXPECT_EQ(platform::LoadFile(PointerFile), Pointer("", R"(\\cellar\club)"));
}

}  // namespace
}  // namespace shell
