// The pointer file, as the computer that holds the program reads it and as a visitor does.

#include <filesystem>

#include "media/streaming/object_stream.h"
#include "platform/files.h"
#include "shell/profiles/config_folder.h"
#include "tests/fuzz/frame/harness.h"
#include "tests/support/fake_platform.h"
#include "tests/support/folders.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

// The folder that a pointer names is really made. An absolute path follows the zero in which its
// length ends.
bool MayLeaveWorkingFolder(std::string_view pointer) {
    // The suffix sv keeps the zero in the pattern. As a plain C string it would end there and be
    // empty, and an empty pattern is found in every input, so none would be tried.
    return pointer.find("..") != pointer.npos || pointer.find("\0/"sv) != pointer.npos;
}

void Start(const fs::path& program, const platform::TNetworkShares& network) {
    tests::TFakeMessageBoxes boxes;
    const shell::TConfigFolder folder(program, network, boxes);
    // Holds both ways: a box for a folder that cannot be written, and none for one that can.
    Require(folder.FolderWritable() == boxes.Shown.empty(), "the user hears of a useless folder");
    Require(fs::is_directory("club"), "no folder is removed");
    folder.WritePointerFile();
    // A second start reads what the first wrote, so a location must survive being written and
    // read.
    Require(shell::TConfigFolder(program, network, boxes).Location() == folder.Location(),
            "the next start finds the same folder");
}

// The order counts: the local path comes first, then the network path.
platform::TBytes Pointer(std::string_view localPath, std::string_view networkPath) {
    platform::TByteWriter pointer;
    media::WriteString(pointer, localPath);
    media::WriteString(pointer, networkPath);
    return pointer.Take();
}

}  // namespace

std::vector<platform::TBytes> Seeds() {
    return {Pointer("club", R"(\\attic\games\club)"), Pointer("", R"(\\ATTIC\Games\club\new)"),
            Pointer("club/new", R"(\\cellar\club)")};
}

void Run(platform::TByteView input) {
    if (MayLeaveWorkingFolder(platform::AsText(input))) {
        return;
    }
    // The working folder belongs to the whole process. It is changed so that relative paths end up
    // in the temporary folder, and set back before that folder's object is destroyed.
    const fs::path former = fs::current_path();
    const tests::TTemporaryFolder disk;
    fs::current_path(disk.Path());
    fs::create_directory("club");
    const std::vector<platform::TNetworkFolder> shared{{disk.Path(), R"(\\attic\games)"}};
    for (const platform::TNetworkShares& network :
         {platform::TNetworkShares{.ComputerName = "attic", .Shares = shared},
          platform::TNetworkShares{.ComputerName = "visitor", .Mounts = shared}}) {
        // Start overwrites the pointer file, so the input is put back for the second network.
        platform::SaveFile("Gravok Fracas.cfg", input);
        Start(disk.Path(), network);
    }
    fs::current_path(former);
}

}  // namespace fuzz
