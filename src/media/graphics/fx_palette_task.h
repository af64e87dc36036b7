#pragma once

#include <array>
#include <cstdint>

#include "platform/colors.h"

namespace media {

class TFxPalette;

enum class TPaletteTaskKind { Cycle = 10, Conversion = 20 };

// The number of steps of a cycle that runs until it is removed.
constexpr int kEndlessSteps = -1;

// One running effect on a range of a palette's entries.
class TFxPaletteTask {
public:
    // A cycle that moves `step` entries at a time, until Convert makes it a conversion.
    TFxPaletteTask(TFxPalette& palette, int start, int count, int steps, int step);
    virtual ~TFxPaletteTask() = default;

    // Sets off from the palette's current colours.
    void Convert(const platform::TPaletteEntries& target);

    virtual void DoStep();

    // Counts a step as done, and tells whether it was the last.
    bool CountStep();

private:
    // Red, green and blue in units of 1/1024.
    using TFineColor = std::array<int32_t, 3>;
    using TFineColors = std::array<TFineColor, platform::kPaletteSize>;

    void StepConversion();
    void StepCycle();
    bool Contains(const TFxPaletteTask& other) const;
    bool Overlaps(const TFxPaletteTask& other) const;

    TFxPalette& Palette_;
    int Start_;
    int Count_;
    int Steps_;
    int Step_;
    TPaletteTaskKind Kind_ = TPaletteTaskKind::Cycle;
    int Counter_ = 0;
    TFineColors Current_{};
    TFineColors Delta_{};
};

}  // namespace media
