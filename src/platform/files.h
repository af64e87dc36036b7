#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/bytes.h"

namespace platform {

// Raises EFileError when `path` is not a regular file that can be read, or is absurdly large.
TBytes LoadFile(const std::filesystem::path& path);

// Replaces the file atomically: it holds its old bytes or all the new ones, whatever happens to
// the process or the disk meanwhile. Raises EFileError.
void SaveFile(const std::filesystem::path& path, TByteView bytes);

// Looks `name` up below `folder` in any letter case, the exact spelling first. A backslash in it
// separates folders.
std::optional<std::filesystem::path> FindFile(const std::filesystem::path& folder,
                                              std::string_view name);

// The folder of the running program.
std::filesystem::path ProgramFolder();

// The folder of the program or shared library that this function was linked into.
std::filesystem::path ModuleFolder();

}  // namespace platform
