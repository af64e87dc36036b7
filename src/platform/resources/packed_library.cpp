#include "platform/resources/packed_library.h"

#include <algorithm>
#include <array>

#include <QCryptographicHash>
#include <QResource>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/system/mapped_file.h"
#include "platform/text.h"

namespace platform {
namespace {

constexpr std::array<std::string_view, 4> kKindFolders{"bitmap/", "icon/", "rcdata/", "string/"};
constexpr auto kDigest = QCryptographicHash::Md5;

bool IsWhole(TByteView bytes) {
    const auto size = static_cast<size_t>(QCryptographicHash::hashLength(kDigest));
    return bytes.size() > size &&
           std::ranges::equal(bytes.last(size), LibraryDigest(bytes.first(bytes.size() - size)));
}

class TPackedLibrary final : public TResourceLibrary {
public:
    // `file` is null, or holds the viewed bytes.
    TPackedLibrary(TByteView bytes, std::unique_ptr<TMappedFile> file)
        : File_(std::move(file)),
          Bytes_(bytes),
          Root_(QString("/library%1").arg(reinterpret_cast<quintptr>(this))),
          Mounted_(IsWhole(bytes) && QResource::registerResource(bytes.data(), Root_)) {
        // The digest has looked at every byte, and the game will need few of them.
        ReleaseMemory();
    }

    ~TPackedLibrary() override {
        if (Mounted_) {
            QResource::unregisterResource(Bytes_.data(), Root_);
        }
    }

    static std::unique_ptr<TResourceLibrary> Open(TByteView bytes,
                                                  std::unique_ptr<TMappedFile> file) {
        auto library = std::make_unique<TPackedLibrary>(bytes, std::move(file));
        return library->Mounted_ ? std::move(library) : nullptr;
    }

    std::optional<TByteView> Find(TResourceKind kind, std::string_view name) const override {
        const QResource resource(':' + Root_ + '/' +
                                 QString::fromStdString(ResourcePath(kind, name)));
        if (name.empty() || !resource.isValid()) {
            return std::nullopt;
        }
        return TByteView(resource.data(), static_cast<size_t>(resource.size()));
    }

    void ReleaseMemory() const override {
        if (File_) {
            File_->ReleaseMemory();
        }
    }

private:
    std::unique_ptr<TMappedFile> File_;
    TByteView Bytes_;
    QString Root_;
    bool Mounted_;
};

}  // namespace

std::string ResourcePath(TResourceKind kind, std::string_view name) {
    return std::string(kKindFolders.at(static_cast<size_t>(kind))) + ToLower(name);
}

TBytes LibraryDigest(TByteView content) {
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayView(content.data(), std::ssize(content)), kDigest);
    return {digest.begin(), digest.end()};
}

std::unique_ptr<TResourceLibrary> OpenResourceLibrary(TByteView bytes) {
    return TPackedLibrary::Open(bytes, nullptr);
}

std::unique_ptr<TResourceLibrary> OpenResourceFile(const std::filesystem::path& path) {
    try {
        auto file = std::make_unique<TMappedFile>(path);
        const TByteView bytes = file->Bytes();
        return TPackedLibrary::Open(bytes, std::move(file));
    } catch (const EFileError&) {
        return nullptr;
    }
}

bool TPackedResourceFolder::Exists(std::string_view fileName) const {
    return FindFile(Folder_, fileName).has_value();
}

std::unique_ptr<TResourceLibrary> TPackedResourceFolder::Open(std::string_view fileName) const {
    const auto path = FindFile(Folder_, fileName);
    return path ? OpenResourceFile(*path) : nullptr;
}

}  // namespace platform
