#pragma once

#include "core/scores/battle_report.h"

// What the game controller asks of the program around it.
namespace core {

class DGameWindow {
public:
    virtual ~DGameWindow() = default;

    // True while the window has no menu, caption or frame.
    virtual bool OnPlayScreen() const = 0;

    // Leaves the play screen. It is called from inside a board's tick, so it must not run a dialog.
    virtual void RestoreScreen() = 0;
};

// The note that a player who is out may stay and watch. Neither call blocks.
class DObservingTip {
public:
    virtual ~DObservingTip() = default;

    virtual void ShowObservingTip() = 0;

    // Also called when the tip is not shown.
    virtual void HideObservingTip() = 0;
};

class DReportDialog {
public:
    virtual ~DReportDialog() = default;

    // Modal. On a palette screen the main window is hidden meanwhile.
    virtual void ShowNetworkReport(const TBattleReport& report) = 0;
};

class DProfileSaver {
public:
    virtual ~DProfileSaver() = default;

    // Tells the user itself when writing fails. False when nothing was saved.
    virtual bool SaveCurrentConfig() = 0;
};

}  // namespace core
