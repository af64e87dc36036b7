#pragma once

#include <filesystem>

namespace tests {

// The game folder of the build that this test belongs to. Tests only read it.
std::filesystem::path GameFolder();

// A new, empty folder, removed with all that it holds.
class TTemporaryFolder {
public:
    TTemporaryFolder();
    TTemporaryFolder(const TTemporaryFolder&) = delete;
    TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;
    ~TTemporaryFolder();

    const std::filesystem::path& Path() const { return Path_; }

private:
    std::filesystem::path Path_;
};

}  // namespace tests
