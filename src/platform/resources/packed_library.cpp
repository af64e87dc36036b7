#include "platform/resources/packed_library.h"

#include <algorithm>
#include <array>

#include <QCryptographicHash>
#include <QResource>

#include "platform/errors.h"
#include "platform/files.h"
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
    // `owned` is empty, or holds the viewed bytes.
    TPackedLibrary(TByteView bytes, TBytes owned)
        : Owned_(std::move(owned)),
          Bytes_(bytes),
          Root_(QString("/library%1").arg(reinterpret_cast<quintptr>(this))),
          Mounted_(IsWhole(bytes) && QResource::registerResource(bytes.data(), Root_)) {}

    ~TPackedLibrary() override {
        if (Mounted_) {
            QResource::unregisterResource(Bytes_.data(), Root_);
        }
    }

    static std::unique_ptr<TResourceLibrary> Open(TByteView bytes, TBytes owned) {
        auto library = std::make_unique<TPackedLibrary>(bytes, std::move(owned));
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

private:
    TBytes Owned_;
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
    return TPackedLibrary::Open(bytes, {});
}

std::unique_ptr<TResourceLibrary> OpenResourceLibrary(TBytes&& bytes) {
    const TByteView view = bytes;
    return TPackedLibrary::Open(view, std::move(bytes));
}

bool TPackedResourceFolder::Exists(std::string_view fileName) const {
    return FindFile(Folder_, fileName).has_value();
}

std::unique_ptr<TResourceLibrary> TPackedResourceFolder::Open(std::string_view fileName) const {
    try {
        const auto path = FindFile(Folder_, fileName);
        return path ? OpenResourceLibrary(LoadFile(*path)) : nullptr;
    } catch (const EFileError&) {
        return nullptr;
    }
}

}  // namespace platform
