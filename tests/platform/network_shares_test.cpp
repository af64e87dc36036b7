/*
 * Checks how folders are translated to network paths and back, using a temporary folder in place
 * of the system's root. Each test writes the lists it needs under that root, such as the mounts or
 * the Samba shares, then loads them once and asks in both directions. Loading has to come after
 * writing, since the result is built from the lists found at that moment.
 */
#include "platform/system/network_shares.h"

#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/folders.h"

namespace platform {
namespace {

class NetworkSharesTest : public testing::Test {
protected:
    // The path must be relative, because joining an absolute one would drop the temporary root.
    // Folders are created first, since a stream does not create them.
    void AddList(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((Root.Path() / file).parent_path());
        std::ofstream(Root.Path() / file) << text;
    }

    tests::TTemporaryFolder Root;
};

// Missing lists are no error: the answers are simply an empty path or no folder.
TEST_F(NetworkSharesTest, WithoutListsNothingIsSharedOrRemote) {
    const TNetworkShares network = LoadNetworkShares(Root.Path());
    EXPECT_FALSE(network.IsOnNetwork("/opt/game"));
    EXPECT_EQ(network.LocalToUNC("/opt/game"), "");
    EXPECT_EQ(network.UNCToLocal(R"(\\attic\games)"), std::nullopt);
}

TEST_F(NetworkSharesTest, TheDeepestMountDecidesWhereAFolderLies) {
    // The list writes a space as \040. One folder is mounted twice, by autofs and then by cifs,
    // and must count as remote; the tmpfs deeper inside it is local again.
    AddList("proc/self/mounts", R"(/dev/sda1 / ext4 rw 0 0
systemd-1 /mnt/old\040games autofs rw 0 0
//attic/Old\040Games /mnt/old\040games cifs rw 0 0
tmpfs /mnt/old\040games/scratch tmpfs rw 0 0
cellar:/srv/play /net nfs4 rw 0 0
anna@barn:/home/anna /barn fuse.sshfs rw 0 0
)");
    const TNetworkShares network = LoadNetworkShares(Root.Path());

    for (const TNetworkFolder& remote :
         std::vector<TNetworkFolder>{{"/mnt/old games/gf/Users", R"(\\attic\Old Games\gf\Users)"},
                                     {"/net/gf", R"(\\cellar\srv\play\gf)"},
                                     {"/barn", R"(\\barn\home\anna)"}}) {
        EXPECT_TRUE(network.IsOnNetwork(remote.Folder));
        EXPECT_EQ(network.LocalToUNC(remote.Folder), remote.NetworkPath);
        EXPECT_EQ(network.UNCToLocal(remote.NetworkPath), remote.Folder);
    }
    // "/network" merely begins with the letters of the mount "/net"; a mount has to match whole
    // path components.
    for (const char* local : {"/home", "/network", "/mnt/old games/scratch/gf"}) {
        EXPECT_FALSE(network.IsOnNetwork(local)) << local;
    }
    // Computer and share match in any case, and the rest of the path keeps the case it was given.
    // A part of a share's name, such as "Old", matches nothing.
    EXPECT_EQ(network.UNCToLocal(R"(\\ATTIC\old games\GF)"), "/mnt/old games/GF");
    EXPECT_EQ(network.UNCToLocal(R"(\\attic\Old)"), std::nullopt);
}

TEST_F(NetworkSharesTest, SharesComeFromEachOfTheSystemsLists) {
    // Keys may differ in case and spacing, a path may end in a slash, and a line that starts with
    // a semicolon shares nothing.
    AddList("etc/samba/smb.conf",
            "[global]\nlog file = /x\n[all]\n  Path = /srv\n"
            "; path = /home\n[games]\npath=/srv/games/\n");
    AddList("var/lib/samba/usershares/toys", "#VERSION 2\npath=/home/anna/toys\n");
    AddList("etc/exports", "# /home *(rw)\n\"/data/my games\" *(rw)\n");
    const TNetworkShares network = LoadNetworkShares(Root.Path());
    const std::string here = R"(\\)" + network.ComputerName;

    // "/srv/games/gf" lies in both "all" and "games", and the deeper share wins. "/srv/gamesters"
    // is not inside "/srv/games", so it goes by "all". An exported folder is named by its full
    // path.
    for (const TNetworkFolder& shared :
         std::vector<TNetworkFolder>{{"/srv/games/gf", here + R"(\games\gf)"},
                                     {"/srv/gamesters", here + R"(\all\gamesters)"},
                                     {"/home/anna/toys/gf", here + R"(\toys\gf)"},
                                     {"/data/my games/gf", here + R"(\data\my games\gf)"}}) {
        EXPECT_EQ(network.LocalToUNC(shared.Folder), shared.NetworkPath);
        EXPECT_EQ(network.UNCToLocal(shared.NetworkPath), shared.Folder);
    }
    EXPECT_EQ(network.LocalToUNC("/home/bob"), "");
    EXPECT_TRUE(network.NamesThisComputer(here + R"(\games)"));
    // The computer's name followed by a 2 is another computer's name, so a matching beginning is
    // not enough.
    EXPECT_FALSE(network.NamesThisComputer(here + R"(2\games)"));
}

}  // namespace
}  // namespace platform
