#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace assets {

using TBakerArguments = std::vector<std::filesystem::path>;

// The body of a baker's main(): runs `bake` on the command line's arguments with Qt set up to paint
// without a display, reports a failure on the error stream and returns the exit code.
int RunBaker(int argc, char** argv, const std::function<void(const TBakerArguments&)>& bake);

}  // namespace assets
