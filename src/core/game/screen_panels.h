#pragma once

#include <array>
#include <memory>

#include "core/frame/visual_frame.h"
#include "platform/surface.h"

namespace core {

// The two panels of the main window, each on a paint box of its own.
class TScreenPanels {
public:
    TScreenPanels(platform::TPaintBoxHost& host, int cellSize);

    TVisualFrame& operator[](TPanelSide side) { return Panels_[static_cast<size_t>(side)]; }

    void Place(const TLayoutInfo& layout, bool playScreen);

    // Null hides the panel.
    void Show(TPanelSide side, TWarFrame* frame);

private:
    std::array<std::unique_ptr<platform::TPaintBox>, 2> PaintBoxes_;
    std::array<TVisualFrame, 2> Panels_;
};

}  // namespace core
