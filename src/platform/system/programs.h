#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Starts the program `name` of `folder`, found in any letter case, with that folder as its working
// folder. The arguments reach it as they are, through no shell. It runs on its own and may outlive
// the caller. False when it could not be started.
bool StartProgram(const std::filesystem::path& folder, std::string_view name,
                  const std::vector<std::string>& arguments = {});

}  // namespace platform
