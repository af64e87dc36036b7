/*
 * Loads and saves score files in one folder, sending both through `PathOf` so that they agree on
 * the file.
 */
#include "shell/scores/score_files.h"

#include "platform/files.h"

namespace shell {

platform::TBytes TScoreFiles::Load(const std::string& fileName) {
    return platform::LoadFile(PathOf(fileName));
}

void TScoreFiles::Save(const std::string& fileName, platform::TByteView bytes) {
    platform::SaveFile(PathOf(fileName), bytes);
}

std::filesystem::path TScoreFiles::PathOf(const std::string& fileName) const {
    // When nothing is found, the plain path lets `Save` create the file.
    return platform::FindFile(Folder_, fileName).value_or(Folder_ / fileName);
}

}  // namespace shell
