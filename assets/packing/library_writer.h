#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "platform/resource_library.h"

namespace assets {

// Collects resources and packs them into a resource library: the same bytes for the same input.
class TLibraryWriter {
public:
    // Raises when the name is taken, in any letter case.
    void Add(platform::TResourceKind kind, std::string_view name, platform::TBytes bytes);
    void AddString(int id, std::string_view text);

    void Save(const std::filesystem::path& path) const;

private:
    std::map<std::string, platform::TBytes> Resources_;
};

}  // namespace assets
