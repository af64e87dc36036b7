/*
 * Times the 8-bit blit loops against a plain memcpy of the same pixels, and sets a limit on each
 * ratio. DefineGroup registers the baseline and the entries of kLoops through AddLoop, which
 * builds a TScene before the timed iterations and hands it to the entry's Run. TScene::Blit then
 * calls the loop with Board as the source and Background as the destination. One more figure
 * counts the memory allocations of the same loops.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <random>

#include "bench/frame/allocations.h"
#include "bench/frame/group.h"
#include "media/graphics/blit.h"
#include "media/graphics/speed_bitmap.h"

namespace bench {
namespace {

constexpr int kCellSize = 24;
constexpr int kColumns = 10;
constexpr int kRows = 18;
constexpr int kWidth = kColumns * kCellSize;
constexpr int kHeight = kRows * kCellSize;

// A board with half its cells filled, and the background that it is drawn on.
struct TScene {
    TScene() {
        // The fixed seed gives each scene the same pixels and cells, so the loops are timed on
        // equal input.
        std::mt19937 random(1);
        const auto paint = [&](media::TSpeedBitmap& bitmap, const platform::TRect& rect) {
            for (int y = rect.Top; y < rect.Bottom; ++y) {
                std::generate_n(bitmap.PixelAddr(rect.Left, y), rect.Width(),
                                [&] { return 1 + random() % 255; });
            }
        };
        std::array<bool, kColumns * kRows> filled{};
        std::fill_n(filled.begin(), filled.size() / 2, true);
        std::ranges::shuffle(filled, random);
        for (int cell = 0; cell < kColumns * kRows; ++cell) {
            if (filled[cell]) {
                // Cell 25, for example, is column 5 of row 2, so its square starts at x 120 and y
                // 48.
                paint(Board,
                      platform::MakeBounds(cell % kColumns * kCellSize, cell / kColumns * kCellSize,
                                           kCellSize, kCellSize));
            }
        }
        paint(Background, Background.ClientRect());
        // The entry for BlitGlass8 dereferences MixTable(), so the table must exist before the
        // first run. Made here, it stays out of the timing.
        Background.Palette()->CreateMixTable();
    }

    template <typename TLoop, typename... TTable>
    void Blit(TLoop loop, TTable... table) {
        loop(Board.ScanLines(), Background.ScanLines(), Board.Width(), Board.Height(),
             Board.Stride(), Background.Stride(), table...);
        // Makes the compiler assume that the written pixels are read, so it cannot drop the blit
        // as useless.
        benchmark::ClobberMemory();
    }

    media::TSpeedBitmap Board{kWidth, -kHeight, 8};
    media::TSpeedBitmap Background{kWidth, -kHeight, 8};
};

void CopyRows(const uint8_t* source, uint8_t* dest, int width, int rows, ptrdiff_t sourceStride,
              ptrdiff_t destStride) {
    for (int row = 0; row < rows; ++row) {
        // Copies one byte per pixel and skips what lies between the width and the stride.
        std::memcpy(dest + row * destStride, source + row * sourceStride, width);
    }
}

struct TLoop {
    const char* Name;
    double Limit;  // as a multiple of memcpy
    void (*Run)(TScene&);
};

constexpr TLoop kBaseline{"memcpy", 1, [](TScene& scene) { scene.Blit(CopyRows); }};
constexpr std::array kLoops{
    TLoop{"BlitCopy8", 1.5, [](TScene& scene) { scene.Blit(media::BlitCopy8); }},
    TLoop{"BlitTransparent8", 4, [](TScene& scene) { scene.Blit(media::BlitTransparent8); }},
    TLoop{"BlitGlass8", 60,
          [](TScene& scene) {
              scene.Blit(media::BlitGlass8, scene.Background.Palette()->MixTable()->data());
          }},
};

void AddLoop(TGroup& group, const TLoop& loop) {
    group.Add(loop.Name, [run = loop.Run](benchmark::State& state) {
        TScene scene;
        for ([[maybe_unused]] auto iteration : state) {
            run(scene);
        }
    });
}

double AllocationsOfAllLoops(const TResults&) {
    TScene scene;
    // The scene is built before the count begins, so only the loops' own requests count. A single
    // one exceeds the limit of 0.
    return static_cast<double>(CountAllocations([&] {
        for (const TLoop& loop : kLoops) {
            loop.Run(scene);
        }
    }));
}

}  // namespace

void DefineGroup(TGroup& group) {
    AddLoop(group, kBaseline);
    for (const TLoop& loop : kLoops) {
        AddLoop(group, loop);
        group.AddRatio(loop.Name, kBaseline.Name, loop.Limit);
    }
    group.AddFigure({"Memory use of the blits", " allocations", 0, AllocationsOfAllLoops});
}

}  // namespace bench
