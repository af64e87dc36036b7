#pragma once

#include <functional>
#include <memory>

#include "platform/geometry.h"
#include "platform/pixels.h"

namespace platform {

// Something that pictures are drawn on: a part of a window, or the canvas of a bitmap.
class TSurface {
public:
    virtual ~TSurface() = default;

    // Shows `from` of the source in `to`, stretched when their sizes differ.
    virtual void Present(const TPixelView& source, const TRect& from, const TRect& to,
                         TCopyOptions options) = 0;

    // What the surface shows; valid until it next changes.
    virtual TPixelView Pixels() const = 0;

    // The raster operation of the copies that name none.
    TRasterOp CopyMode() const { return CopyMode_; }
    void SetCopyMode(TRasterOp mode) { CopyMode_ = mode; }

private:
    TRasterOp CopyMode_ = TRasterOp::Copy;
};

// A rectangle of a window. What is presented appears at once, and stays until the box is
// invalidated; the window shows through a box that holds nothing.
class TPaintBox : public TSurface {
public:
    // In the window's pixels.
    virtual TRect Bounds() const = 0;

    // Each of these two invalidates the box. The handler may be empty.
    virtual void SetBounds(const TRect& bounds) = 0;
    virtual void SetOnPaint(std::function<void()> handler) = 0;

    // Later, from the message loop, the box is emptied and its paint handler draws it anew.
    virtual void Invalidate() = 0;

    virtual void SetCursorVisible(bool visible) = 0;
};

// A window that paint boxes can be put on.
class TPaintBoxHost {
public:
    virtual ~TPaintBoxHost() = default;

    // The box leaves the window when it is destroyed.
    virtual std::unique_ptr<TPaintBox> CreatePaintBox(const TRect& bounds) = 0;
};

}  // namespace platform
