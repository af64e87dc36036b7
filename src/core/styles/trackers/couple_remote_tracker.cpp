/*
 * Composes the box in an off-screen bitmap from the window background, a frame picture and the
 * captions, and copies it to the paint box on demand. The mini-boards are not part of that bitmap:
 * each keeps its own and is painted over it.
 */
#include "core/styles/trackers/couple_remote_tracker.h"

#include <utility>

#include "core/styles/current_style.h"

namespace core {

TCoupleRemoteTracker::TCoupleRemoteTracker(const TTrackerContext& context, const TTrackerInfo& info,
                                           platform::TPoint position)
    : Context_(context),
      PaintBox_(context.PaintBoxes.CreatePaintBox(platform::MakeBounds(position, info.Size))),
      Bitmap_(info.Size.Width, -info.Size.Height, 8),
      Halves_{THalf{.Board{*PaintBox_, info.Board1, context.Background},
                    .CaptionRect = info.Caption1,
                    .Alignment = media::TAlignment::Left},
              THalf{.Board{*PaintBox_, info.Board2, context.Background},
                    .CaptionRect = info.Caption2,
                    .Alignment = media::TAlignment::Right}} {
    // The bitmap takes the background's palette before Rebuild copies a piece of that background
    // into it.
    Bitmap_.ChangePaletteEntries(0, platform::kPaletteSize, context.Background.ColorTable());
    Bitmap_.SetIdentityPalette(true, context.Style.Display());
    Rebuild();
    PaintBox_->SetOnPaint([this] { Paint(); });
}

void TCoupleRemoteTracker::SetCaption(TTrackerSide side, std::string text,
                                      platform::TColor colour) {
    Half(side).Caption = std::move(text);
    Half(side).Colour = colour;
    // Captions are drawn straight into the bitmap, so the old text disappears only when the
    // background and frame are drawn again.
    Rebuild();
    PaintBox_->Invalidate();
}

void TCoupleRemoteTracker::ShowDeath(TTrackerSide side) {
    Board(side).ShowDeath(Context_.Style.GetFrameImage("SmallDecease", true));
}

// The bitmap holds the piece of background that lies under the box, so a move needs a rebuild. The
// size stays the same.
void TCoupleRemoteTracker::MoveTo(platform::TPoint position) {
    PaintBox_->SetBounds(platform::MakeBounds(position, platform::RectSize(PaintBox_->Bounds())));
    Rebuild();
}

// The order matters: the background covers everything from before, the frame goes over it and the
// captions on top.
void TCoupleRemoteTracker::Rebuild() {
    Bitmap_.Canvas().CopyRect(Bitmap_.ClientRect(), Context_.Background.Canvas(),
                              PaintBox_->Bounds());
    Context_.Style.GetFrameImage("SmallMirrorFrame", true)
        .Draw(0, 0, 0, Bitmap_.ClientRect(), Bitmap_);
    DrawCaptions();
}

void TCoupleRemoteTracker::DrawCaptions() {
    media::TSpeedCanvas& canvas = Bitmap_.Canvas();
    // Without a clear brush, the text would fill its rectangle and hide the frame behind it.
    canvas.Brush.Style = media::TBrushStyle::Clear;
    const TStyle& style = Context_.Style.Style();
    canvas.Font.Name = style.Facts().FontName;
    canvas.Font.Height = Context_.Style.Metrics().FontHeight;
    for (const THalf& half : Halves_) {
        if (!half.Caption.empty()) {
            canvas.Font.Color = half.Colour;
            canvas.DrawText(Context_.TextRenderer, half.Caption, half.CaptionRect, half.Alignment);
        }
    }
}

void TCoupleRemoteTracker::Paint() {
    // The bitmap covers the whole box, so it has to be drawn before the mini-boards.
    Bitmap_.DrawOnCanvas(*PaintBox_, 0, 0);
    for (THalf& half : Halves_) {
        half.Board.Paint();
    }
}

}  // namespace core
