#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/surface.h"

namespace tests {

// A paint box in memory that records what is presented on it.
class TFakePaintBox final : public platform::TPaintBox {
public:
    struct TPresentation {
        platform::TRect From;
        platform::TRect To;

        friend bool operator==(const TPresentation&, const TPresentation&) = default;
    };

    explicit TFakePaintBox(const platform::TRect& bounds = {});
    ~TFakePaintBox() override;

    std::vector<TPresentation> Presentations;
    bool Invalidated = false;
    bool CursorVisible = true;
    std::function<void()> OnDestroy;

    // What a player sees. The index is the one that the last 8-bit picture had there.
    platform::TColor ColorAt(int x, int y) const;
    uint8_t IndexAt(int x, int y) const;

    // Does what the message loop does for an invalidated box.
    void Repaint();

    void Present(const platform::TPixelView& source, const platform::TRect& from,
                 const platform::TRect& to, platform::TCopyOptions options) override;
    platform::TPixelView Pixels() const override;
    platform::TRect Bounds() const override { return Bounds_; }
    void SetBounds(const platform::TRect& bounds) override;
    void SetOnPaint(std::function<void()> handler) override;
    void Invalidate() override { Invalidated = true; }
    void SetCursorVisible(bool visible) override { CursorVisible = visible; }

private:
    void Clear();

    platform::TRect Bounds_;
    std::vector<uint8_t> Colors_;
    std::vector<uint8_t> Indices_;
    std::function<void()> OnPaint_;
};

// Must outlive its boxes.
class TFakePaintBoxHost final : public platform::TPaintBoxHost {
public:
    // Those that still exist, the oldest first.
    std::vector<TFakePaintBox*> Boxes;

    std::unique_ptr<platform::TPaintBox> CreatePaintBox(const platform::TRect& bounds) override;
    void RepaintInvalidated();
};

}  // namespace tests
