#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/message_boxes.h"
#include "platform/system/network_shares.h"

namespace shell {

// The folder that holds every player's profile. Several computers may run one installed program, so
// the pointer file beside it names the folder twice: as a local path and as a network path.
class TConfigFolder {
public:
    // Resolves the folder, creates it, and tells the user when settings cannot be kept there.
    TConfigFolder(std::filesystem::path programFolder, platform::TNetworkShares network,
                  platform::TMessageBoxes& boxes);

    // As the user sees it: LocalPath or UncPath.
    const std::string& ConfigFolder() const { return ConfigFolder_; }
    const std::string& LocalPath() const { return LocalPath_; }
    const std::string& UncPath() const { return UncPath_; }
    bool ProgramIsLocal() const { return ProgramIsLocal_; }
    bool FolderWritable() const { return FolderWritable_; }

    // Where a local or network path lies in this computer's file tree; nothing when out of reach.
    std::optional<std::filesystem::path> Locate(const std::string& path) const;
    std::optional<std::filesystem::path> Location() const { return Locate(ConfigFolder_); }

    // Whether a file can be created in the folder at that local or network path.
    bool TestFolderWrite(const std::string& path) const;

    // Creates the folder when it is missing, then tests it. The answer is FolderWritable.
    bool PrepareForWriting();

    void TakeChosenFolder(const std::string& path);

    // A failure is dropped: the next start then finds the folder as this one did.
    void WritePointerFile() const;

private:
    std::filesystem::path PointerFile() const;
    bool ReadPointerFile();
    void ResolveConfigFolder();
    void UseLocalPath(std::string path);
    void UseNetworkPath(std::string path);
    bool EnsureConfigFolder() const;

    std::filesystem::path ProgramFolder_;
    platform::TNetworkShares Network_;
    platform::TMessageBoxes& Boxes_;
    bool ProgramIsLocal_;
    bool PointerFileExisted_ = false;
    bool FolderWritable_ = false;
    std::string LocalPath_;
    std::string UncPath_;
    std::string ConfigFolder_;
};

}  // namespace shell
