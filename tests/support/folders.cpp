#include "tests/support/folders.h"

#include <cstdlib>
#include <string>

#include "platform/errors.h"
#include "platform/files.h"

namespace tests {

std::filesystem::path GameFolder() {
    return platform::ProgramFolder().parent_path() / "game";
}

TTemporaryFolder::TTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "gravok-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw platform::EFileError("Cannot create " + pattern);
    }
    Path_ = pattern;
}

TTemporaryFolder::~TTemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path_, ignored);
}

}  // namespace tests
