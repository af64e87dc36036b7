#pragma once

#include <QWidget>

#include "core/tables/style_facts.h"
#include "core/tables/window_sizes.h"

namespace shell {

// The sign on the play screen while a game is paused, whatever paused it: what happened, and the
// key that goes on. It lies above the boards and labels, and takes neither keys nor the mouse.
class TPauseSign final : public QWidget {
public:
    static constexpr const char* kTitle = "Paused";
    static constexpr const char* kHint = "Press F3 to play on";

    explicit TPauseSign(QWidget& client);

    // In the style's look, at its place on a window of that size.
    void ShowFor(core::TStyleId style, const core::TWindowMetrics& metrics);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    core::TStyleId Style_ = core::TStyleId::Mystic;
    int CellSize_ = 0;
    QFont TitleFont_;
    QFont HintFont_;
};

}  // namespace shell
