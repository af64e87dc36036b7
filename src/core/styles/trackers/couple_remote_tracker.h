/*
 * Declares a box shared by two remote players, split into two halves that are picked by
 * TTrackerSide. Captions go through the tracker, which redraws its bitmap, while cells go directly
 * to the mini-board that Board returns.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/styles/trackers/remote_visual_frame.h"
#include "core/tables/style_layout.h"
#include "media/graphics/speed_bitmap.h"
#include "platform/surface.h"
#include "platform/text_renderer.h"

namespace core {

class TCurrentStyle;

// What trackers are drawn with. All of it must outlive them.
struct TTrackerContext {
    TCurrentStyle& Style;
    const media::TSpeedBitmap& Background;
    platform::TPaintBoxHost& PaintBoxes;
    const platform::TTextRenderer& TextRenderer;
};

// The values are indexes into Halves_, so they must stay 0 and 1.
enum class TTrackerSide { First, Second };

// A box on the main window with the mini-boards and captions of two remote players.
class TCoupleRemoteTracker {
public:
    TCoupleRemoteTracker(const TTrackerContext& context, const TTrackerInfo& info,
                         platform::TPoint position);
    // The paint handler captures `this` and each mini-board refers to the paint box, so a copy
    // would still be tied to the original.
    TCoupleRemoteTracker(const TCoupleRemoteTracker&) = delete;
    TCoupleRemoteTracker& operator=(const TCoupleRemoteTracker&) = delete;

    TRemoteVisualFrame& Board(TTrackerSide side) { return Half(side).Board; }
    void SetCaption(TTrackerSide side, std::string text, platform::TColor colour);
    void ShowDeath(TTrackerSide side);
    void MoveTo(platform::TPoint position);

private:
    struct THalf {
        TRemoteVisualFrame Board;
        platform::TRect CaptionRect;
        media::TAlignment Alignment;
        std::string Caption{};
        platform::TColor Colour = kYellowText;
    };

    THalf& Half(TTrackerSide side) { return Halves_[static_cast<size_t>(side)]; }
    void Rebuild();
    void DrawCaptions();
    void Paint();

    // A copy of the references, so the caller's struct may be a temporary.
    TTrackerContext Context_;
    // Must be declared before Halves_, whose mini-boards are built with a reference to it.
    std::unique_ptr<platform::TPaintBox> PaintBox_;
    media::TSpeedBitmap Bitmap_;
    std::array<THalf, 2> Halves_;
};

}  // namespace core
