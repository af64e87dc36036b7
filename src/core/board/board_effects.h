#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "core/board/panel_side.h"
#include "media/dispatch/dispatcher.h"

namespace core {

struct TBoardSound {
    int Source = 0;  // the weapon id of a resource loader, or media::kStyleSounds
    int Number = 0;

    friend bool operator<(TBoardSound a, TBoardSound b) {
        return std::tie(a.Source, a.Number) < std::tie(b.Source, b.Number);
    }
};

// What a board tells the effects dispatcher. Its sounds come from its panel's side, and are asked
// for only while it is shown.
class TBoardEffects {
public:
    TBoardEffects(media::TDispatcher& dispatcher, int32_t playerNumber)
        : Dispatcher_(dispatcher), PlayerNumber_(playerNumber) {}

    void SetSide(TPanelSide side) { Side_ = side; }
    void SetAudible(bool audible);

    void HardDrop();
    void RowsRemoved(int count);
    void LifeLost(int livesLeft);

    // Drops the effects, of every board, that have not been delivered yet. The order to stop a
    // sound stays, or a looped one would play for the rest of the game.
    void Flush() { Dispatcher_.FlushAllBut(media::dmStopSound); }

    void PlaySound(TBoardSound sound);
    void StopSound(TBoardSound sound);

    // A looped sound plays while anything holds it.
    void HoldLoop(TBoardSound sound);
    void ReleaseLoop(TBoardSound sound);

private:
    void PostSound(media::TDispatchId id, TBoardSound sound);

    media::TDispatcher& Dispatcher_;
    int32_t PlayerNumber_;
    TPanelSide Side_ = TPanelSide::Left;
    bool Audible_ = false;
    std::map<TBoardSound, int> LoopHolders_;
};

}  // namespace core
