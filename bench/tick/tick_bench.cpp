#include <cstring>

#include "bench/frame/allocations.h"
#include "bench/frame/group.h"
#include "platform/resources/packed_library.h"
#include "tests/support/core/test_board.h"
#include "tests/support/folders.h"

namespace bench {
namespace {

// A shown board, a third full, in the real pictures of the richest style. At this level the piece
// moves on every tick.
class TScene {
public:
    TScene() {
        Board_.SetBottomRows(tests::Rows(6, "####.#####"));
        Board_.Deal(core::ssGray);
    }

    // A piece that nears the stack is lifted back to the top, so that every tick is one of falling.
    void Tick() {
        Board_.Pipe.Events.clear();
        Board_.Frame.Tick();
        if (Board_.Piece().Cell().Row == 10) {
            const_cast<core::TWizardPiece&>(Board_.Piece()).SetCellPos(Board_.Piece().StartCell());
        }
    }

private:
    platform::TPackedResourceFolder Libraries_{tests::GameFolder()};
    tests::TTestBoard Board_{
        {.Style = core::TStyleId::Mystic, .Level = core::TSkill::Normal, .Libraries = &Libraries_}};
};

void CopyBoard(benchmark::State& state) {
    const platform::TSize size = core::WindowMetrics(core::TWindowSize::Large).BoardSize();
    const platform::TBytes source(static_cast<size_t>(size.Width) * size.Height, 1);
    platform::TBytes dest(source.size());
    for ([[maybe_unused]] auto iteration : state) {
        std::memcpy(dest.data(), source.data(), source.size());
        benchmark::DoNotOptimize(dest.data());
        benchmark::ClobberMemory();
    }
}

void TickBoard(benchmark::State& state) {
    TScene scene;
    for ([[maybe_unused]] auto iteration : state) {
        scene.Tick();
    }
}

double AllocationsOfFalling(const TResults&) {
    TScene scene;
    return static_cast<double>(CountAllocations([&] {
        for (int tick = 0; tick < 1000; ++tick) {
            scene.Tick();
        }
    }));
}

}  // namespace

void DefineGroup(TGroup& group) {
    group.Add("memcpy", CopyBoard);
    group.Add("Tick of a shown board", TickBoard);
    group.AddRatio("Tick of a shown board", "memcpy", 10);
    group.AddFigure({"Memory use of a falling piece", " allocations", 0, AllocationsOfFalling});
}

}  // namespace bench
