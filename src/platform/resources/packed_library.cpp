/*
 * Opens packed libraries from memory or from mapped files and answers lookups through Qt's
 * resource system. Both routes meet in TPackedLibrary::Open, which checks the digest at once or
 * leaves that to the first Find. The check and the registration with Qt run once per library, and
 * their stored result decides whether lookups can find anything. TPackedResourceFolder resolves a
 * file name in its folder before it takes the file route.
 */
#include "platform/resources/packed_library.h"

#include <algorithm>
#include <array>
#include <mutex>

#include <xxhash.h>
#include <QResource>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/system/mapped_file.h"
#include "platform/text.h"

namespace platform {
namespace {

// Indexed by the value of TResourceKind, so the order must follow the enumerators: Icon is 1 and
// gives "icon/".
constexpr std::array<std::string_view, 4> kKindFolders{"bitmap/", "icon/", "rcdata/", "string/"};
constexpr size_t kDigestSize = sizeof(XXH128_canonical_t);

bool IsWhole(TByteView bytes) {
    // The size is compared first, since the subtraction would wrap around for fewer bytes than a
    // digest has.
    return bytes.size() > kDigestSize &&
           std::ranges::equal(bytes.last(kDigestSize),
                              LibraryDigest(bytes.first(bytes.size() - kDigestSize)));
}

class TPackedLibrary final : public TResourceLibrary {
public:
    // `file` is null, or holds the viewed bytes.
    TPackedLibrary(TByteView bytes, std::unique_ptr<TMappedFile> file, TLibraryPages pages)
        : File_(std::move(file)),
          Bytes_(bytes),
          Pages_(pages),
          Root_(QString("/library%1").arg(reinterpret_cast<quintptr>(this))) {}

    ~TPackedLibrary() override {
        // Qt must be given the same pointer and root as at registration, and before File_ unmaps
        // the bytes, which happens after this body.
        if (Mounted_) {
            QResource::unregisterResource(Bytes_.data(), Root_);
        }
    }

    static std::unique_ptr<TResourceLibrary> Open(TByteView bytes,
                                                  std::unique_ptr<TMappedFile> file,
                                                  TLibraryPages pages, TLibraryCheck check) {
        auto library = std::make_unique<TPackedLibrary>(bytes, std::move(file), pages);
        if (check == TLibraryCheck::WhenFirstRead) {
            return library;
        }
        return library->Mounted() ? std::move(library) : nullptr;
    }

    std::optional<TByteView> Find(TResourceKind kind, std::string_view name) const override {
        // An empty name would lead to the folder of the kind itself, such as "icon/".
        if (name.empty() || !Mounted()) {
            return std::nullopt;
        }
        // The icon "Main" is looked up as ":/library123/icon/main", where the number stands for
        // this object's address.
        const QResource resource(':' + Root_ + '/' +
                                 QString::fromStdString(ResourcePath(kind, name)));
        if (!resource.isValid()) {
            return std::nullopt;
        }
        // The view points into the registered bytes without a copy, which is why it lives no
        // longer than the library.
        return TByteView(resource.data(), static_cast<size_t>(resource.size()));
    }

    bool LiesInAFile() const override { return Pages_ == TLibraryPages::OfAFile; }

    void ReleaseMemory() const override {
        if (Pages_ == TLibraryPages::OfAFile) {
            ReleaseFilePages(Bytes_);
        }
    }

private:
    // Qt is shown the bytes only once their digest has been checked.
    bool Mounted() const {
        // Find may come from several threads: one does the check while the others wait for its
        // result. A damaged library is not hashed again.
        std::call_once(Checked_, [this] {
            Mounted_ = IsWhole(Bytes_) && QResource::registerResource(Bytes_.data(), Root_);
            // The digest has looked at every byte, and the game will need few of them.
            ReleaseMemory();
        });
        return Mounted_;
    }

    std::unique_ptr<TMappedFile> File_;
    TByteView Bytes_;
    TLibraryPages Pages_;
    // Contains the object's address, so equal names in two open libraries stay apart in Qt's
    // common resource tree.
    QString Root_;
    mutable std::once_flag Checked_;
    mutable bool Mounted_ = false;
};

std::unique_ptr<TResourceLibrary> OpenFile(const std::filesystem::path& path, TLibraryCheck check) {
    try {
        auto file = std::make_unique<TMappedFile>(path);
        // Taken before the file is moved from; the mapping keeps its address when its owner
        // changes.
        const TByteView bytes = file->Bytes();
        return TPackedLibrary::Open(bytes, std::move(file), TLibraryPages::OfAFile, check);
    } catch (const EFileError&) {
        return nullptr;
    }
}

}  // namespace

std::string ResourcePath(TResourceKind kind, std::string_view name) {
    // The lower case lets names match in any letter case, provided that the library was packed
    // with lower-case paths.
    return std::string(kKindFolders.at(static_cast<size_t>(kind))) + ToLower(name);
}

TBytes LibraryDigest(TByteView content) {
    XXH128_canonical_t digest;
    // The canonical form has a fixed byte order, so a digest holds on any machine.
    XXH128_canonicalFromHash(&digest, XXH3_128bits(content.data(), content.size()));
    return {std::begin(digest.digest), std::end(digest.digest)};
}

std::unique_ptr<TResourceLibrary> OpenResourceLibrary(TByteView bytes, TLibraryPages pages) {
    return TPackedLibrary::Open(bytes, nullptr, pages, TLibraryCheck::Now);
}

std::unique_ptr<TResourceLibrary> OpenResourceFile(const std::filesystem::path& path) {
    return OpenFile(path, TLibraryCheck::Now);
}

bool TPackedResourceFolder::Exists(std::string_view fileName) const {
    return FindFile(Folder_, fileName).has_value();
}

std::unique_ptr<TResourceLibrary> TPackedResourceFolder::Open(std::string_view fileName) const {
    const auto path = FindFile(Folder_, fileName);
    return path ? OpenFile(*path, TLibraryCheck::Now) : nullptr;
}

std::unique_ptr<TResourceLibrary> TPackedResourceFolder::OpenOptional(
    std::string_view fileName) const {
    const auto path = FindFile(Folder_, fileName);
    // Only the digest is put off: a file that is missing, empty or cannot be mapped still gives
    // null here.
    return path ? OpenFile(*path, TLibraryCheck::WhenFirstRead) : nullptr;
}

}  // namespace platform
