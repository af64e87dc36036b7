/*
 * Keeps what is painted in memory, so that tests can read single pixels. Each box has two pictures
 * of the same size: the colours at 32 bits, and the palette indices of 8-bit sources. The host
 * lists its boxes without owning them and repaints the invalidated ones when told to.
 */
#include "tests/support/fake_surface.h"

#include <utility>

namespace tests {
namespace {

// Rows follow each other without padding: a width of 10 takes 40 bytes at 32 bits and 10 at 8.
template <typename TRows, typename TVector>
TRows RowsOf(TVector& bytes, const platform::TRect& bounds, int bitCount) {
    return {bytes.data(), bounds.Width() * bitCount / 8, RectSize(bounds), {.BitCount = bitCount}};
}

}  // namespace

TFakePaintBox::TFakePaintBox(const platform::TRect& bounds) : Bounds_(bounds) {
    Clear();
}

TFakePaintBox::~TFakePaintBox() {
    if (OnDestroy) {
        OnDestroy();
    }
}

platform::TColor TFakePaintBox::ColorAt(int x, int y) const {
    return ToColor(Pixels().ColorAt(x, y));
}

uint8_t TFakePaintBox::IndexAt(int x, int y) const {
    // Only the end of the whole picture is checked, so x must be below the width.
    return Indices_.at(y * Bounds_.Width() + x);
}

void TFakePaintBox::Repaint() {
    // Reset before the handler runs, so an invalidation during painting is kept for the next
    // round.
    Invalidated = false;
    Clear();
    if (OnPaint_) {
        OnPaint_();
    }
}

void TFakePaintBox::Present(const platform::TPixelView& source, const platform::TRect& from,
                            const platform::TRect& to, platform::TCopyOptions options) {
    Presentations.push_back({from, to});
    StretchPixels(source, from, RowsOf<platform::TPixelBuffer>(Colors_, Bounds_, 32), to, options);
    // Other sources have no indices, and the ones from before stay.
    if (source.Format.BitCount == 8) {
        // Between two pictures without colours every index stays as it is.
        platform::TPixelView indices = source;
        indices.Format.ColorTable = {};
        StretchPixels(indices, from, RowsOf<platform::TPixelBuffer>(Indices_, Bounds_, 8), to);
    }
}

platform::TPixelView TFakePaintBox::Pixels() const {
    return RowsOf<platform::TPixelView>(Colors_, Bounds_, 32);
}

void TFakePaintBox::SetBounds(const platform::TRect& bounds) {
    // Moving a box keeps its pixels; only a new size clears them, as the buffers must then be
    // remade.
    if (RectSize(std::exchange(Bounds_, bounds)) != RectSize(bounds)) {
        Clear();
    }
    Invalidate();
}

void TFakePaintBox::SetOnPaint(std::function<void()> handler) {
    OnPaint_ = std::move(handler);
    Invalidate();
}

void TFakePaintBox::Clear() {
    Indices_.assign(static_cast<size_t>(Bounds_.Width()) * Bounds_.Height(), 0);
    Colors_.assign(Indices_.size() * sizeof(platform::TRgbQuad), 0);
}

std::unique_ptr<platform::TPaintBox> TFakePaintBoxHost::CreatePaintBox(
    const platform::TRect& bounds) {
    auto box = std::make_unique<TFakePaintBox>(bounds);
    box->Invalidate();
    // Takes the box off the list when its owner destroys it. The host must therefore outlive its
    // boxes.
    box->OnDestroy = [this, self = box.get()] { std::erase(Boxes, self); };
    Boxes.push_back(box.get());
    return box;
}

void TFakePaintBoxHost::RepaintInvalidated() {
    // Paint handlers must not create or destroy boxes, which would change the list during the
    // loop.
    for (TFakePaintBox* box : Boxes) {
        if (box->Invalidated) {
            box->Repaint();
        }
    }
}

}  // namespace tests
