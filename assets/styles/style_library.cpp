/*
 * Packs a style's pictures into one library of indexed images. StylePalette first chooses the
 * colours from the large pictures, then each size is reduced to that palette and stored under
 * names of its own. The mix table is computed from the same palette, so it is stored once for all
 * sizes.
 */
#include "assets/styles/style_library.h"

#include "assets/drawing/encoding.h"
#include "assets/drawing/quantizer.h"
#include "assets/packing/library_writer.h"
#include "media/graphics/frame_image.h"
#include "media/graphics/fx_palette.h"

namespace assets {
namespace {

using platform::TResourceKind;

// Fixed to black in the palette and handed to every Indexed call, so that the two agree on the
// entry.
constexpr int kTransparentIndex = 0;

// Cells are not dithered and are what a player looks at, so together they count as much towards
// the palette as the background does.
TColourTable StylePalette(core::TStyleId style, const TStylePictures& pictures) {
    std::vector<QImage> samples{pictures.Background};
    qsizetype cellPixels = 0;
    for (const auto& [name, frames] : pictures.Cells) {
        cellPixels += qsizetype{frames.front().width()} * frames.front().height();
    }
    // A background of 480000 pixels and 50 cells of 24 by 24, 28800 in all, give 16 repeats. There
    // must be at least one cell picture, or this divides by zero.
    const qsizetype repeats =
        qsizetype{pictures.Background.width()} * pictures.Background.height() / cellPixels;
    for (const auto& [name, frames] : pictures.Cells) {
        // Long animations still get every frame in: 40 frames are added once each even if
        // `repeats` is 16. With 10 frames, 16 repeats add the first six twice.
        for (qsizetype repeat = 0; repeat < std::max<qsizetype>(repeats, std::ssize(frames));
             ++repeat) {
            samples.push_back(frames[repeat % frames.size()]);
        }
    }
    for (const auto& [name, frames] : pictures.Overlays) {
        samples.push_back(frames.front());
    }

    std::map<int, QRgb> fixed{{kTransparentIndex, qRgb(0, 0, 0)}};
    const TStyleArt art = StyleArt(style);
    for (size_t unit = 0; unit < art.UnitHues.size(); ++unit) {
        // Pins each unit's exact hue to the index that core names for it, instead of leaving it to
        // the choice of colours.
        fixed[core::StyleFacts(style).UnitColours.at(unit)] = art.UnitHues.at(unit);
    }
    return ChoosePalette(samples, fixed);
}

platform::TBytes FrameImageBytes(const TFrames& frames, const TColourTable& palette,
                                 TDither dither) {
    // The first frame sets the size, so all frames of a picture must share it.
    media::TFrameImage image(frames.front().width(), frames.front().height());
    for (const QImage& frame : frames) {
        const QImage indexed = Indexed(frame, palette, dither, kTransparentIndex);
        platform::TByteWriter pixels;
        // QImage pads its rows to multiples of four bytes. A row of 42 pixels takes 44, so rows
        // are copied one by one without the padding.
        for (int y = 0; y < indexed.height(); ++y) {
            pixels.WriteBytes({indexed.constScanLine(y), static_cast<size_t>(indexed.width())});
        }
        image.AddFrame(pixels.Take());
    }
    platform::TByteWriter writer;
    image.SaveToStream(writer);
    return writer.Take();
}

platform::TBytes MixTableBytes(const TColourTable& palette) {
    platform::TColorTable colors{};
    // A palette shorter than the table leaves the remaining entries zero; a longer one would write
    // past the end. The mask drops the alpha byte.
    std::ranges::transform(palette, colors.begin(),
                           [](QRgb colour) { return platform::UnpackQuad(colour & RGB_MASK); });
    media::TFxPalette mixer(colors);
    mixer.CreateMixTable();
    platform::TByteWriter writer;
    mixer.SaveToStream(writer);
    return writer.Take();
}

}  // namespace

void SaveStyleLibrary(core::TStyleId style,
                      const std::map<core::TWindowSize, TStylePictures>& pictures,
                      const std::filesystem::path& path) {
    // Throws if there is no large set, as the other sizes have to make do with its colours.
    const TColourTable palette = StylePalette(style, pictures.at(core::TWindowSize::Large));
    TLibraryWriter library;
    library.Add(TResourceKind::RcData, "MixTable", MixTableBytes(palette));
    for (const auto& [size, set] : pictures) {
        // Style name and resolution suffix keep the sizes apart within the one library.
        std::string prefix(core::StyleFacts(style).Name);
        prefix += core::WindowMetrics(size).ResolutionSuffix;
        library.Add(TResourceKind::Bitmap, prefix + "Back",
                    ToBmp(Indexed(set.Background, palette, TDither::Diffuse, kTransparentIndex)));
        for (const auto& [name, frames] : set.Cells) {
            library.Add(TResourceKind::RcData, prefix + name,
                        FrameImageBytes(frames, palette, TDither::None));
        }
        for (const auto& [name, frames] : set.Overlays) {
            // The muzzle overlays are cut from the background, which is diffused as well.
            library.Add(TResourceKind::RcData, prefix + name,
                        FrameImageBytes(frames, palette, TDither::Diffuse));
        }
    }
    library.Save(path);
}

}  // namespace assets
