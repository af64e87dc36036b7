/*
 * Answers requests for game resources with pictures and texts made on the spot. A library lowers
 * the case of the name, looks it up among the missing ones, and otherwise makes the bytes from the
 * name alone and keeps them. Every library that a folder opens has the same contents, and the set
 * of missing names stays with the folder, so a change to it also reaches libraries that are
 * already open.
 */
#include "tests/support/core/fake_libraries.h"

#include <array>
#include <map>
#include <numeric>
#include <optional>
#include <utility>

#include "core/tables/window_sizes.h"
#include "media/graphics/frame_image.h"
#include "media/graphics/speed_bitmap.h"
#include "platform/text.h"

namespace tests {
namespace {

using platform::TBytes;
using platform::TResourceKind;

constexpr std::array<std::pair<std::string_view, int>, 5> kAnimations{
    {{"Bomb", 10}, {"BANG", 8}, {"ACID", 6}, {"ACIDUNIT", 10}, {"ACIDBALL", 14}}};

TBytes MakeString(std::string_view id) {
    // Only these texts take arguments, and their places must match what the caller formats: string
    // 50 reads "Text 50 %s %s".
    const std::map<std::string_view, std::string> arguments{
        {"7", " %d"}, {"50", " %s %s"}, {"81", " %s %d %s"}};
    const std::string text =
        "Text " + std::string(id) + (arguments.contains(id) ? arguments.at(id) : "");
    return {text.begin(), text.end()};
}

// Each row has a colour of its own, so that a picture taken from the wrong place shows.
TBytes MakeBackground(platform::TSize size) {
    media::TSpeedBitmap bitmap(size.Width, size.Height, 8);
    for (int y = 0; y < size.Height; ++y) {
        // Uses colours 1 to 250 and never 0. Row 250 has the colour of row 0 again.
        bitmap.Fill({0, y, size.Width, y + 1}, static_cast<uint8_t>(1 + y % 250));
    }
    platform::TByteWriter stream;
    bitmap.SaveToStream(stream);
    return stream.Take();
}

// Coloured by its name and frame, with a transparent first row.
TBytes MakeFrameImage(std::string_view name, int size) {
    media::TFrameImage image(size, size);
    for (int frame = 0; frame < FrameCountOf(name); ++frame) {
        // The sum of the name's characters starts from the frame number, so neighbouring frames
        // differ. For "acid" the sum is 401, which gives colour 152 for frame 0 and 153 for frame
        // 1.
        const int colour = 1 + std::accumulate(name.begin(), name.end(), frame) % 250;
        TBytes pixels(image.FrameSize(), static_cast<uint8_t>(colour));
        std::fill_n(pixels.begin(), size, 0);
        image.AddFrame(std::move(pixels));
    }
    platform::TByteWriter stream;
    image.SaveToStream(stream);
    return stream.Take();
}

TBytes MakeBlankMixTable() {
    platform::TByteWriter stream;
    media::TFxPalette().SaveToStream(stream);
    // The palette's stream ends with a byte that tells whether a table comes after it, so it has
    // to be changed before the zeros are added.
    stream.Bytes().back() = 1;  // a table follows
    stream.WriteZeros(sizeof(media::TMixTable));
    return stream.Take();
}

std::optional<TBytes> MakeResource(TResourceKind kind, std::string_view name) {
    if (kind == TResourceKind::String) {
        return MakeString(name);
    }
    for (const core::TWindowMetrics& metrics : core::kWindowMetrics) {
        // The suffix of a resolution tells the window and cell sizes, and what follows it is the
        // picture's own name; anything before it is ignored. The search heeds case, and names
        // arrive here in lower case.
        if (const size_t at = name.find(metrics.ResolutionSuffix); at != std::string_view::npos) {
            return kind == TResourceKind::Bitmap
                       ? MakeBackground(metrics.Window)
                       : MakeFrameImage(name.substr(at + metrics.ResolutionSuffix.size()),
                                        metrics.CellSize);
        }
    }
    return std::nullopt;
}

class TMadeUpLibrary final : public platform::TResourceLibrary {
public:
    explicit TMadeUpLibrary(const TFakeLibraries& folder) : Folder_(folder) {}

    std::optional<platform::TByteView> Find(TResourceKind kind,
                                            std::string_view name) const override {
        const std::string key = platform::ToLower(name);
        // Asked before the store, so a name that is declared missing later disappears even if it
        // was made before.
        if (Folder_.Missing.contains(key)) {
            return std::nullopt;
        }
        // The caller gets a view of the stored bytes. Entries of a std::map stay in place as
        // others are added, so the view holds as long as the library does. A name that cannot be
        // made leaves an empty entry and is tried again next time.
        std::optional<TBytes>& bytes = Made_[{kind, key}];
        if (!bytes) {
            bytes = Folder_.HasMixTable && key == "mixtable" ? MakeBlankMixTable()
                                                             : MakeResource(kind, key);
        }
        return bytes;
    }

private:
    const TFakeLibraries& Folder_;
    // Mutable because Find is const and yet fills it on first use.
    mutable std::map<std::pair<TResourceKind, std::string>, std::optional<TBytes>> Made_;
};

}  // namespace

int FrameCountOf(std::string_view imageName) {
    for (const auto& [name, frames] : kAnimations) {
        if (platform::SameText(name, imageName)) {
            return frames;
        }
    }
    return 1;
}

bool TFakeLibraries::Exists(std::string_view fileName) const {
    return !Missing.contains(platform::ToLower(fileName));
}

std::unique_ptr<platform::TResourceLibrary> TFakeLibraries::Open(std::string_view fileName) const {
    // The file name decides only whether there is a library, not what it holds; a missing one
    // gives null.
    return Exists(fileName) ? std::make_unique<TMadeUpLibrary>(*this) : nullptr;
}

}  // namespace tests
