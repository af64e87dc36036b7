#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/resource_library.h"

namespace tests {

// The frames that the rules expect of a cell picture, in every style.
int FrameCountOf(std::string_view imageName);

// Resource libraries that make up a plain picture for any styled name, so that a game can be played
// without the baked ones. String N reads "Text N", followed by the places of its arguments.
class TFakeLibraries final : public platform::TResourceFolder {
public:
    // In lower case: names of files, and full names of resources.
    std::set<std::string> Missing;

    // A table of zeros, which spares the style the time of working out a true one.
    bool HasMixTable = false;

    bool Exists(std::string_view fileName) const override;

    // The folder must outlive the library.
    std::unique_ptr<platform::TResourceLibrary> Open(std::string_view fileName) const override;
};

}  // namespace tests
