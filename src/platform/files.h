#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/bytes.h"
#include "platform/file_descriptor.h"

namespace platform {

// Raises EFileError when `path` is not a regular file that can be read, or is absurdly large.
TBytes LoadFile(const std::filesystem::path& path);

// Replaces the file atomically: it holds its old bytes or all the new ones, whatever happens to
// the process or the disk meanwhile. What a killed process leaves beside it goes with the next
// saving in that folder. Raises EFileError.
void SaveFile(const std::filesystem::path& path, TByteView bytes);

// Looks `name` up below `folder` in any letter case, the exact spelling first. A backslash in it
// separates folders.
std::optional<std::filesystem::path> FindFile(const std::filesystem::path& folder,
                                              std::string_view name);

// The folder of the running program.
std::filesystem::path ProgramFolder();

// The folder of the program or shared library that this function was linked into.
std::filesystem::path ModuleFolder();

// A new file in the user's temporary folder that only this user can read. It is removed when this
// object goes, so that a program run many times leaves none behind. Failures raise EFileError.
class TPrivateFile {
public:
    // Its name is the stem, some random letters and the extension.
    TPrivateFile(std::string_view stem, std::string_view extension);
    TPrivateFile(const TPrivateFile&) = delete;
    TPrivateFile& operator=(const TPrivateFile&) = delete;
    ~TPrivateFile();

    const std::filesystem::path& Path() const { return Path_; }
    void Append(TByteView bytes);

private:
    std::filesystem::path Path_;
    TFileDescriptor File_;
};

}  // namespace platform
