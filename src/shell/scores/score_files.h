/*
 * Gives the core its score files by bare name, keeping the folder to itself.
 */
#pragma once

#include <filesystem>
#include <utility>

#include "core/scores/score_files.h"

namespace shell {

class TScoreFiles final : public core::DScoreFiles {
public:
    explicit TScoreFiles(std::filesystem::path programFolder) : Folder_(std::move(programFolder)) {}

    platform::TBytes Load(const std::string& fileName) override;
    void Save(const std::string& fileName, platform::TByteView bytes) override;

private:
    std::filesystem::path PathOf(const std::string& fileName) const;

    // A copy of its own, so the caller's path may go away after construction.
    std::filesystem::path Folder_;
};

}  // namespace shell
