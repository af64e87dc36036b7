#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/resource_library.h"

// A resource library on disk is an uncompressed Qt binary resource followed by its digest (XXH3's
// 128 bits, big-endian). Qt trusts the offsets in such a file, so it is never shown one whose
// digest does not match.
namespace platform {

// Where a resource lies inside a library.
std::string ResourcePath(TResourceKind kind, std::string_view name);

TBytes LibraryDigest(TByteView content);

enum class TLibraryCheck {
    Now,            // a damaged library is not opened
    WhenFirstRead,  // a damaged library is opened, and holds nothing
};

// Where the bytes of a library lie, and so whether their memory can be given back.
enum class TLibraryPages {
    Kept,     // memory of the program's own, such as the heap
    OfAFile,  // a file's mapping, such as the program's read-only data: read again when needed
};

// Null when the bytes are damaged. They must outlive the library.
std::unique_ptr<TResourceLibrary> OpenResourceLibrary(TByteView bytes,
                                                      TLibraryPages pages = TLibraryPages::Kept);
std::unique_ptr<TResourceLibrary> OpenResourceLibrary(TBytes&&, TLibraryPages = {}) = delete;

// Null when the file is missing or damaged.
std::unique_ptr<TResourceLibrary> OpenResourceFile(const std::filesystem::path& path);

class TPackedResourceFolder final : public TResourceFolder {
public:
    explicit TPackedResourceFolder(std::filesystem::path folder) : Folder_(std::move(folder)) {}

    bool Exists(std::string_view fileName) const override;
    std::unique_ptr<TResourceLibrary> Open(std::string_view fileName) const override;
    std::unique_ptr<TResourceLibrary> OpenOptional(std::string_view fileName) const override;

private:
    std::filesystem::path Folder_;
};

}  // namespace platform
