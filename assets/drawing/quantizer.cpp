/*
 * Reduces pictures to 256 colours in two steps that the caller joins. ChoosePalette gathers the
 * visible pixels of all pictures, lets libimagequant pick the free colours and inserts the fixed
 * ones at their indices. Indexed then walks a picture row by row from the top left:
 * TErrorDiffusion adds the error owed to a pixel, TColourMatcher finds the nearest entry, and the
 * new error goes to pixels not yet painted. The diffusion holds just two rows, so that order must
 * be kept.
 */
#include "assets/drawing/quantizer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <unordered_map>
#include <vector>

#include <libimagequant.h>

#include "platform/errors.h"

namespace assets {
namespace {

constexpr int kPaletteSize = 256;
constexpr int kHalfOpaque = 128;

// Frees what the C library hands out, also when an exception leaves BestColours. The deleter is
// not called for a null pointer.
template <typename T>
using TOwned = std::unique_ptr<T, void (*)(T*)>;

using TChannels = std::array<int, 3>;

TChannels Channels(QRgb colour) {
    return {qRed(colour), qGreen(colour), qBlue(colour)};
}

std::vector<liq_color> VisiblePixels(std::span<const QImage> pictures) {
    std::vector<liq_color> pixels;
    for (const QImage& picture : pictures) {
        // Not premultiplied, and in the byte order of liq_color, so the four bytes of a pixel are
        // its red, green, blue and alpha.
        const QImage straight = picture.convertToFormat(QImage::Format_RGBA8888);
        for (int y = 0; y < straight.height(); ++y) {
            const uchar* pixel = straight.constScanLine(y);
            for (int x = 0; x < straight.width(); ++x, pixel += sizeof(liq_color)) {
                if (pixel[3] >= kHalfOpaque) {
                    pixels.push_back({pixel[0], pixel[1], pixel[2], UCHAR_MAX});
                }
            }
        }
    }
    return pixels;
}

TColourTable BestColours(const std::vector<liq_color>& pixels, int count) {
    const TOwned<liq_attr> options(liq_attr_create(), liq_attr_destroy);
    liq_set_max_colors(options.get(), count);
    // All the pixels form a single row. The library keeps the pointer and makes no copy, so
    // `pixels` must outlive the image. An empty list yields no image and ends in the error below.
    const TOwned<liq_image> image(
        liq_image_create_rgba(options.get(), pixels.data(), static_cast<int>(pixels.size()), 1, 0),
        liq_image_destroy);
    liq_result* found = nullptr;
    if (!image || liq_image_quantize(image.get(), options.get(), &found) != LIQ_OK) {
        throw platform::EError("No palette could be chosen");
    }
    const TOwned<liq_result> result(found, liq_result_destroy);

    const liq_palette* const palette = liq_get_palette(result.get());
    TColourTable colours;
    for (const liq_color& entry : std::span(palette->entries, palette->count)) {
        colours.push_back(qRgb(entry.r, entry.g, entry.b));
    }
    return colours;
}

class TColourMatcher {
public:
    TColourMatcher(const TColourTable& palette, std::optional<int> excluded)
        : Palette_(palette), Excluded_(excluded) {}

    int Nearest(const TChannels& colour) {
        const auto [entry, isNew] = Known_.try_emplace(qRgb(colour[0], colour[1], colour[2]));
        if (isNew) {
            entry->second = Search(colour);
        }
        return entry->second;
    }

private:
    // The eye is keenest for green and dullest for blue.
    static int Distance(const TChannels& colour, QRgb entry) {
        const int red = colour[0] - qRed(entry);
        const int green = colour[1] - qGreen(entry);
        const int blue = colour[2] - qBlue(entry);
        return 3 * red * red + 4 * green * green + 2 * blue * blue;
    }

    int Search(const TChannels& colour) const {
        int best = 0;
        int bestDistance = INT_MAX;
        for (int index = 0; index < Palette_.size(); ++index) {
            const int distance = Distance(colour, Palette_[index]);
            // Strictly less, so the lowest index wins a tie. Without an excluded index the second
            // test holds for every entry.
            if (distance < bestDistance && index != Excluded_) {
                best = index;
                bestDistance = distance;
            }
        }
        return best;
    }

    // Not a copy: the palette must outlive the matcher and stay unchanged, or the answers in
    // Known_ become stale.
    const TColourTable& Palette_;
    std::optional<int> Excluded_;
    std::unordered_map<QRgb, int> Known_;
};

// Hands each pixel's error on to its unpainted neighbours. A little is dropped on the way, so that
// a colour which the palette lacks cannot smear across the picture.
class TErrorDiffusion {
public:
    // Pixel x has slot x + 1. The spare slot at either end takes the errors that fall outside the
    // picture, so Spread needs no test for the edges.
    explicit TErrorDiffusion(int width) : Row_(width + 2), Below_(width + 2) {}

    TChannels Corrected(int x, TChannels colour) const {
        for (size_t channel = 0; channel < colour.size(); ++channel) {
            // The weights in Spread add up to 16 while the divisor is 18: of an error of 36 the
            // neighbours get 14, 6, 10 and 2, and 4 are dropped.
            const int owed = Row_[x + 1][channel] / kDivisor;
            colour[channel] = std::clamp(colour[channel] + owed, 0, UCHAR_MAX);
        }
        return colour;
    }

    void Spread(int x, const TChannels& wanted, const TChannels& painted) {
        for (size_t channel = 0; channel < wanted.size(); ++channel) {
            const int error = wanted[channel] - painted[channel];
            Row_[x + 2][channel] += 7 * error;
            Below_[x][channel] += 3 * error;
            Below_[x + 1][channel] += 5 * error;
            Below_[x + 2][channel] += error;
        }
    }

    void NextRow() {
        Row_.swap(Below_);
        std::ranges::fill(Below_, TChannels{});
    }

private:
    static constexpr int kDivisor = 18;

    std::vector<TChannels> Row_;
    std::vector<TChannels> Below_;
};

}  // namespace

TColourTable ChoosePalette(std::span<const QImage> pictures, const std::map<int, QRgb>& fixed) {
    const int freeCount = kPaletteSize - static_cast<int>(fixed.size());
    TColourTable palette = BestColours(VisiblePixels(pictures), freeCount);
    // The library may find fewer colours than it was asked for; the last one is repeated to fill
    // the gap. It is copied first, as the list it lies in is about to grow.
    palette.resize(freeCount, QRgb{palette.back()});
    // The map yields its indices in rising order, so a later insertion does not move an earlier
    // one. With 0 and 255 fixed, 254 free colours grow to 255 entries and then to 256, the last at
    // index 255. In the opposite order 255 would lie past the end.
    for (const auto& [index, colour] : fixed) {
        palette.insert(index, qRgb(qRed(colour), qGreen(colour), qBlue(colour)));
    }
    return palette;
}

QImage Indexed(const QImage& picture, const TColourTable& palette, TDither dither,
               std::optional<int> transparentIndex) {
    const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    QImage result(picture.size(), QImage::Format_Indexed8);
    result.setColorTable(palette);
    result.fill(transparentIndex.value_or(0));

    TColourMatcher matcher(palette, transparentIndex);
    TErrorDiffusion diffusion(picture.width());
    for (int y = 0; y < picture.height(); ++y, diffusion.NextRow()) {
        uchar* const row = result.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = straight.pixel(x, y);
            // A transparent pixel takes no part in the dithering: the error it was owed is lost
            // and it passes none on.
            if (transparentIndex && qAlpha(pixel) < kHalfOpaque) {
                continue;
            }
            const TChannels wanted = diffusion.Corrected(x, Channels(pixel));
            row[x] = static_cast<uchar>(matcher.Nearest(wanted));
            // Without Spread the rows stay zero, and Corrected returns each colour as it came.
            if (dither == TDither::Diffuse) {
                diffusion.Spread(x, wanted, Channels(palette[row[x]]));
            }
        }
    }
    return result;
}

}  // namespace assets
