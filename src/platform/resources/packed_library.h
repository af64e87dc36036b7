#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/resource_library.h"

// A resource library on disk is an uncompressed Qt binary resource followed by its digest. Qt
// trusts the offsets in such a file, so it is never shown one whose digest does not match.
namespace platform {

// Where a resource lies inside a library.
std::string ResourcePath(TResourceKind kind, std::string_view name);

TBytes LibraryDigest(TByteView content);

// Null when the bytes are damaged. They must outlive the library.
std::unique_ptr<TResourceLibrary> OpenResourceLibrary(TByteView bytes);
std::unique_ptr<TResourceLibrary> OpenResourceLibrary(TBytes&&) = delete;

// Null when the file is missing or damaged.
std::unique_ptr<TResourceLibrary> OpenResourceFile(const std::filesystem::path& path);

class TPackedResourceFolder final : public TResourceFolder {
public:
    explicit TPackedResourceFolder(std::filesystem::path folder) : Folder_(std::move(folder)) {}

    bool Exists(std::string_view fileName) const override;
    std::unique_ptr<TResourceLibrary> Open(std::string_view fileName) const override;

private:
    std::filesystem::path Folder_;
};

}  // namespace platform
