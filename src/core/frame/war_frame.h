#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/board/arena.h"
#include "core/board/board_context.h"
#include "core/events/handler.h"
#include "core/frame/foreign_object.h"
#include "core/frame/gravok_pipe.h"
#include "core/weapons/manager.h"
#include "media/graphics/draw_mode.h"
#include "media/helpers/random_generator.h"
#include "media/timing/ticker.h"

namespace core {

class TVisualFrame;

enum class TFrameKind { Local, Mirror };
enum class TFrameState { Idle, Running, Stopped };

// One player's battle field: it plays a board here, or replays a peer's. It may be reset, but not
// destroyed, from inside an event that it sends.
class TWarFrame final : public TOwnedPilexHandler {
public:
    static constexpr int kTickInterval = 30;  // milliseconds

    // The dispatcher's listeners know the player by `playerNumber`.
    TWarFrame(TPilexHandler& player, int32_t playerNumber, TFrameKind kind,
              const TBoardContext& context);
    ~TWarFrame() override;

    bool HandleEvent(THandlerEvent& event) override;
    void Tick();

    // Back to idle with an empty board. Nothing is scored.
    void Reset();

    TFrameKind Kind() const { return Kind_; }
    TFrameState State() const { return State_; }
    TArena& Arena() { return *Arena_; }
    const TArena& Arena() const { return *Arena_; }
    TManager& Manager() { return Manager_; }
    const TManager& Manager() const { return Manager_; }
    media::TRandomGenerator& Generator() { return Generator_; }
    TGravokPipe& Pipe() { return *Pipe_; }

    void AttachPanel(TVisualFrame& panel);
    TVisualFrame* Panel() const { return Panel_; }

    bool Visible() const { return Arena_->View().Visible(); }
    void SetVisible(bool visible);
    bool UpsideDown() const { return UpsideDown_; }
    void SetUpsideDown(bool upsideDown);
    media::TDrawMode DrawMode() const { return DrawMode_; }
    void SetDrawMode(media::TDrawMode mode);

    void AddOverlay(const TForeignObject& overlay);

    // Draws the board and its overlays into the panel's board bitmap.
    void Redraw();

private:
    bool HandleIdle(THandlerEvent& event);
    bool HandleRunning(THandlerEvent& event);
    bool HandleStopped(THandlerEvent& event);
    bool HandleSolverEvent(TEventId id);
    void SetState(TFrameState state);
    void RepaintPanel();

    const TBoardContext& Context_;
    TFrameKind Kind_;
    TFrameState State_ = TFrameState::Idle;
    TVisualFrame* Panel_ = nullptr;
    media::TDrawMode DrawMode_ = media::TDrawMode::Plain;
    bool UpsideDown_ = false;
    std::vector<TForeignObject> Overlays_;
    media::TRandomGenerator Generator_;
    std::unique_ptr<TArena> Arena_;
    TManager Manager_;
    std::unique_ptr<media::TTicker> Timer_;
    std::unique_ptr<TGravokPipe> Pipe_;
};

}  // namespace core
