/*
 * Bakes every style into a library and a small preview picture. Bake takes three folders from the
 * command line and starts one thread for each style; BakeStyle then paints all window sizes, saves
 * the library and stages a game from the large pictures. The threads share no data of this
 * program's own, since each gets its own copy of the folders.
 */
#include <future>

#include "assets/drawing/baker_main.h"
#include "assets/drawing/effects.h"
#include "assets/drawing/encoding.h"
#include "assets/styles/style_library.h"
#include "assets/styles/style_preview.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace {

constexpr QSize kPreviewSize(240, 180);

struct TFolders {
    std::filesystem::path Figures;
    std::filesystem::path Libraries;
    std::filesystem::path Previews;
};

void BakeStyle(core::TStyleId style, const TFolders& folders) {
    const core::TStyleFacts& facts = core::StyleFacts(style);
    std::map<core::TWindowSize, assets::TStylePictures> pictures;
    for (const core::TWindowSize size : core::kWindowSizes) {
        pictures[size] = assets::PaintStyle(style, size, folders.Figures);
    }
    assets::SaveStyleLibrary(style, pictures, folders.Libraries / facts.StyleModuleName);

    constexpr core::TWindowSize kLarge = core::TWindowSize::Large;
    const QImage game = assets::StagedGame(style, kLarge, pictures.at(kLarge));
    // concat() adds the ending to the name as it stands, where replace_extension() would cut a
    // name at its last dot.
    platform::SaveFile((folders.Previews / facts.Name).concat(".bmp"),
                       assets::ToBmp(assets::Resized(game, kPreviewSize)));
}

void Bake(const assets::TBakerArguments& arguments) {
    if (arguments.size() != 3) {
        throw platform::EError("Name the folders of the figures, the libraries and the previews");
    }
    const TFolders folders{arguments[0], arguments[1], arguments[2]};
    std::vector<std::future<void>> bakes;
    bakes.reserve(core::kStyleIds.size());
    for (const core::TStyleId style : core::kStyleIds) {
        bakes.push_back(std::async(std::launch::async, BakeStyle, style, folders));
    }
    for (std::future<void>& bake : bakes) {
        // get() rethrows what its bake threw. The remaining futures come from std::async, so
        // destroying them still waits for their threads to end.
        bake.get();
    }
}

}  // namespace

int main(int argc, char** argv) {
    return assets::RunBaker(argc, argv, Bake);
}
