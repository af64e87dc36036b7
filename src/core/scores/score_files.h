#pragma once

#include <string>

#include "platform/bytes.h"

namespace core {

// The high-score files in the program's folder. Both operations raise when they fail.
class DScoreFiles {
public:
    virtual ~DScoreFiles() = default;

    virtual platform::TBytes Load(const std::string& fileName) = 0;

    // Replaces the file atomically.
    virtual void Save(const std::string& fileName, platform::TByteView bytes) = 0;
};

}  // namespace core
