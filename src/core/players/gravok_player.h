#pragma once

#include <cstdint>

#include "core/board/board_context.h"
#include "core/board/panel_side.h"
#include "core/events/handler.h"
#include "core/frame/war_frame.h"

namespace core {

class TCurrentConfig;
class TCurrentStyle;
class TGame;
class TGravokLocalPlayer;
class TGravokRemotePlayer;

// What a player uses besides its game. All of it outlives the players.
struct TPlayerContext {
    const TBoardContext& Board;
    TCurrentStyle& Style;
    TCurrentConfig& Config;
    media::TRandomGenerator& Random;  // the program-wide one
};

// Stands between the game and one board.
class TGravokPlayer : public TPilexHandler {
public:
    bool HandleEvent(THandlerEvent& event) override;

    // Between two games of one mode.
    virtual void Reset();

    // Null for the other kind of player.
    virtual TGravokLocalPlayer* AsLocal() { return nullptr; }
    virtual TGravokRemotePlayer* AsRemote() { return nullptr; }

    // Names the player in the dispatcher's messages. A game never gives a number out twice.
    int32_t Number() const { return Number_; }

    TPanelSide Panel() const { return Panel_; }
    TWarFrame& Frame() { return Frame_; }
    const TWarFrame& Frame() const { return Frame_; }
    int LivesLeft() const { return Frame_.Manager().LivesLeft(); }
    // What the labels and trackers show.
    virtual int LivesShown() const { return LivesLeft(); }

    // The cells that the player can still fill, over all lives.
    int Strength() const;

protected:
    TGravokPlayer(TGame& game, int32_t number, TPanelSide panel, TFrameKind kind,
                  const TPlayerContext& context);

    TGame& Game() const { return Game_; }
    const TPlayerContext& Context() const { return Context_; }

    // Marks the board, stops it, and tells the game why.
    void LeaveGame(TEventId reason);

private:
    TGame& Game_;
    const TPlayerContext& Context_;
    int32_t Number_;
    TPanelSide Panel_;
    TWarFrame Frame_;
};

}  // namespace core
