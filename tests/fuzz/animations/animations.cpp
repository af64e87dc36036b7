// FLIC files: played round their loop, from the stream and from memory, with seeks and a range.

#include "media/animation/fli_player.h"
#include "tests/fuzz/frame/harness.h"
#include "tests/support/flic_builder.h"

namespace fuzz {
namespace {

using namespace media;

// Larger frames are walked without being painted, which would only take the run's time.
constexpr int64_t kLargestPaintedFrame = 1 << 16;

void TakeColors(TFlicChunkType type, platform::TByteView data, const platform::TPixelBuffer&) {
    DecodeColors(type, data, [](int index, platform::TRgbQuad) {
        Require(index >= 0 && index < platform::kPaletteSize, "a colour lies in the palette");
    });
}

void PlayFrames(TFliPlayer& player, int count) {
    for (int frame = 0; frame < count; ++frame) {
        player.PlayFrame();
    }
}

// Takes one file through the player's calls in a fixed order. A refusal in any of them leaves as
// an exception and ends this pass.
void Play(platform::TByteView file, bool fromMemory) {
    TFliPlayer player;
    player.OnChunk = TakeColors;
    player.LoadFromStream(OpenMemoryStream(file));
    Require(player.GetFrameDelay() >= 0, "a delay is not negative");
    if (fromMemory) {
        player.Frames().LoadIntoMemory();
    }
    // Widened before multiplying, as the product of two sides from the file may not fit an int.
    // 256 by 256 is 65536 and still painted; 257 by 256 is not.
    if (int64_t{player.Header().Width} * player.Header().Height <= kLargestPaintedFrame) {
        player.SetTarget(0, 0, nullptr);
    }
    PlayFrames(player, 10);
    player.SeekFrame(player.Header().Frames);
    // These numbers do not depend on the file, so one with fewer frames is asked for a range
    // beyond its end.
    player.SetRange(2, 3);
    PlayFrames(player, 5);
}

// Seven chunk types are spread over the four frames that the header announces.
tests::TFlicFile FileOfEveryChunk(TFlicMagic magic) {
    using enum TFlicChunkType;
    return {.Header = {.Magic = magic, .Frames = 4, .Width = 4, .Height = 2, .Speed = 5},
            .PrefixSize = 12,
            .Frames = {{{Color256, {1, 0, 3, 2, 10, 20, 30, 40, 50, 60}},
                        {ByteRun, {1, 4, 7, 2, 0xFE, 1, 2, 2, 3}}},
                       {{Color64, {1, 0, 255, 1, 63, 0, 9}}, {Copy, {1, 2, 3, 4, 5, 6, 7, 8}}},
                       {{Black, {}}, {DeltaFli, {1, 0, 1, 0, 2, 0, 1, 9, 1, 0xFE, 8}}},
                       {{DeltaFlc, {1, 0, 0xFF, 0xFF, 5, 0x80, 2, 0, 0, 1, 3, 4, 0, 0xFF, 6, 7}}}}};
}

}  // namespace

std::vector<platform::TBytes> Seeds() {
    return {FileOfEveryChunk(TFlicMagic::Flc).Bytes(), FileOfEveryChunk(TFlicMagic::Fli).Bytes(),
            tests::CountingFlic(4, true, true).Bytes(),
            tests::CountingFlic(3, false, true).Bytes()};
}

void Run(platform::TByteView input) {
    for (const bool fromMemory : {false, true}) {
        // The inner call accepts an EReadError and the outer one an EFlicError; anything else
        // leaves Run. Both sit inside the loop, so a refusal from the stream does not skip the
        // pass from memory.
        Accepts<EFlicError>([&] { Accepts([&] { Play(input, fromMemory); }); });
    }
}

}  // namespace fuzz
