/*
 * Gives each of the two panels a paint box of its own and keeps the pair in step when they are
 * placed, shown or hidden.
 */
#include "core/game/screen_panels.h"

namespace core {

TScreenPanels::TScreenPanels(platform::TPaintBoxHost& host, int cellSize)
    : PaintBoxes_{host.CreatePaintBox({}), host.CreatePaintBox({})},
      Panels_{TVisualFrame(TPanelSide::Left, cellSize), TVisualFrame(TPanelSide::Right, cellSize)} {
    for (size_t side = 0; side < Panels_.size(); ++side) {
        // A panel and its box share an index, which is also the TPanelSide value, so both arrays
        // must keep the order Left, Right.
        Panels_[side].SetPaintBox(PaintBoxes_[side].get());
    }
}

void TScreenPanels::Place(const TLayoutInfo& layout, bool playScreen) {
    for (size_t side = 0; side < Panels_.size(); ++side) {
        Panels_[side].PlaceOnForm(layout, playScreen);
        PaintBoxes_[side]->SetCursorVisible(!playScreen);
    }
}

void TScreenPanels::Show(TPanelSide side, TWarFrame* frame) {
    (*this)[side].SetWarFrame(frame);
    (*this)[side].SetVisible(frame != nullptr);
    PaintBoxes_[static_cast<size_t>(side)]->Invalidate();
}

}  // namespace core
