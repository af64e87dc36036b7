/*
 * Works out which folder holds the profiles, from the pointer file or else a default beside the
 * program, and tests whether it can be written. A program on this computer's own disk prefers the
 * local path; one run over the network goes by the network path. ConfigFolder_ holds the path in
 * use, and Locate turns it into a place in the file tree. TakeChosenFolder changes the paths
 * alone, so FolderWritable_ speaks of the new folder only after another PrepareForWriting, and
 * WritePointerFile goes by that flag.
 */
#include "shell/profiles/config_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <utility>

#include "media/streaming/object_stream.h"
#include "platform/errors.h"
#include "platform/file_descriptor.h"
#include "platform/files.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using platform::TMessageKind;

constexpr std::string_view kPointerFile = "Gravok Fracas.cfg";
constexpr std::string_view kDefaultFolder = "Users";
constexpr std::string_view kTestFile = "Gravok Fracas Test File";

}  // namespace

// ProgramIsLocal_ is worked out from ProgramFolder_ and Network_, so both must stay declared
// before it.
TConfigFolder::TConfigFolder(fs::path programFolder, platform::TNetworkShares network,
                             platform::TMessageBoxes& boxes)
    : ProgramFolder_(std::move(programFolder)),
      Network_(std::move(network)),
      Boxes_(boxes),
      ProgramIsLocal_(!Network_.IsOnNetwork(ProgramFolder_)) {
    ResolveConfigFolder();
    // The path is empty, for one, when the program runs over the network and the pointer file
    // holds only a local path.
    if (ConfigFolder_.empty()) {
        Boxes_.Show(TMessageKind::Information,
                    "You don't have access to write in the Gravok Fracas configuration folder. "
                    "Please, run Gravok Fracas as a local user and share the drive where the "
                    "configuration folder is located so remote users could keep their settings.");
    } else if (!PrepareForWriting()) {
        Boxes_.Show(TMessageKind::Information,
                    "You don't have access to write in the Gravok Fracas Configuration Folder so, "
                    "your config file will not be created.");
    }
}

std::optional<fs::path> TConfigFolder::Locate(const std::string& path) const {
    if (path.empty()) {
        return std::nullopt;
    }
    return platform::IsNetworkPath(path) ? Network_.UNCToLocal(path) : fs::path(path);
}

bool TConfigFolder::PrepareForWriting() {
    // Each step needs the one before it: the test file is tried only in a folder that is known to
    // exist.
    FolderWritable_ =
        !ConfigFolder_.empty() && EnsureConfigFolder() && TestFolderWrite(ConfigFolder_);
    return FolderWritable_;
}

void TConfigFolder::TakeChosenFolder(const std::string& path) {
    if (platform::IsNetworkPath(path)) {
        UseNetworkPath(path);
    } else {
        // A relative path would mean another folder after a start from elsewhere.
        UseLocalPath(fs::absolute(path));
    }
}

void TConfigFolder::WritePointerFile() const {
    // A run over the network may add a missing pointer file but not replace a usable one, whose
    // local path it could wipe, as UseNetworkPath clears LocalPath_.
    if (!FolderWritable_ || (PointerFileExisted_ && !ProgramIsLocal_)) {
        return;
    }
    platform::TByteWriter pointer;
    // ReadPointerFile takes the two paths in this same order.
    media::WriteString(pointer, LocalPath_);
    media::WriteString(pointer, UncPath_);
    try {
        platform::SaveFile(PointerFile(), pointer.Bytes());
    } catch (const platform::EFileError&) {
        // The program's own folder may well be read-only.
    }
}

fs::path TConfigFolder::PointerFile() const {
    return platform::FindFile(ProgramFolder_, kPointerFile).value_or(ProgramFolder_ / kPointerFile);
}

bool TConfigFolder::ReadPointerFile() {
    try {
        const platform::TBytes bytes = platform::LoadFile(PointerFile());
        platform::TByteReader pointer(bytes);
        LocalPath_ = media::ReadString(pointer);
        UncPath_ = media::ReadString(pointer);
    } catch (const platform::EError&) {
        // LocalPath_ may have been read by now; ResolveConfigFolder then sets both paths anew.
        return false;
    }
    // The system would end a path at a zero byte, and take the folder for every file in it.
    const std::string paths = LocalPath_ + UncPath_;
    return !paths.empty() && paths.find('\0') == std::string::npos;
}

void TConfigFolder::ResolveConfigFolder() {
    // Also false for a file that is damaged or holds two empty paths, so the default folder is
    // used then.
    PointerFileExisted_ = ReadPointerFile();
    if (!PointerFileExisted_) {
        const fs::path folder = ProgramFolder_ / kDefaultFolder;
        ProgramIsLocal_ ? UseLocalPath(folder) : UseNetworkPath(Network_.LocalToUNC(folder));
    } else if (!ProgramIsLocal_) {
        // The file's local path is meant for the computer that has the program on its own disk, so
        // it is passed over here.
        ConfigFolder_ = UncPath_;
    } else if (!LocalPath_.empty()) {
        UseLocalPath(LocalPath_);
    } else if (const auto own = Network_.UNCToLocal(UncPath_);
               own && Network_.NamesThisComputer(UncPath_)) {
        // The network path leads back to this computer, so the folder is used by its local path,
        // while UncPath_ stays as read.
        ConfigFolder_ = LocalPath_ = *own;
    } else {
        UseNetworkPath(UncPath_);
    }
}

void TConfigFolder::UseLocalPath(std::string path) {
    // This has to come before the move, which gives the path away.
    UncPath_ = Network_.LocalToUNC(path);
    ConfigFolder_ = LocalPath_ = std::move(path);
}

void TConfigFolder::UseNetworkPath(std::string path) {
    LocalPath_.clear();
    ConfigFolder_ = UncPath_ = std::move(path);
}

bool TConfigFolder::EnsureConfigFolder() const {
    const std::optional<fs::path> folder = Location();
    std::error_code error;
    // create_directory answers false for a folder that is already there, hence the second test. It
    // makes only the last level, so a missing parent ends in the warning.
    if (folder && (fs::create_directory(*folder, error) || fs::is_directory(*folder, error))) {
        return true;
    }
    Boxes_.Show(TMessageKind::Warning,
                "An error has occurred while creating the Configuration folder. Gravok Fracas will "
                "not keep your settings.");
    return false;
}

// Others write in this folder too, so a link that bears the file's name is not followed.
bool TConfigFolder::TestFolderWrite(const std::string& path) const {
    const std::optional<fs::path> folder = Locate(path);
    if (!folder) {
        return false;
    }
    const fs::path file = *folder / kTestFile;
    // Without O_EXCL, a test file left by an earlier run does not count as a failure. O_NONBLOCK
    // makes the open fail at once, not wait, when the name belongs to a pipe that nobody reads.
    const platform::TFileDescriptor created(
        open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, DEFFILEMODE));
    std::error_code ignored;
    fs::remove(file, ignored);
    return created.IsOpen();
}

}  // namespace shell
