/*
 * Runs one board as a machine of three states. Events enter through HandleEvent, which picks a
 * handler by the state; time enters through Tick, called by a timer that is enabled only while the
 * frame runs. A local frame advances its manager from that timer, while a mirror frame waits for
 * evArenaTick and evMirrorTick. State changes go through SetState, which keeps the timers in step.
 * Drawing goes into the attached panel's bitmap and is skipped while the frame is hidden or has no
 * panel.
 */
#include "core/frame/war_frame.h"

#include <utility>

#include "core/frame/visual_frame.h"

namespace core {
namespace {

constexpr int kTimerResolution = 10;  // milliseconds

// Runs while the frame is still being built: the manager, timer and pipe do not exist yet, so an
// arena's constructor may keep `frame` but must not call into them.
std::unique_ptr<TArena> MakeArena(TWarFrame& frame, TFrameKind kind, const TBoardContext& context,
                                  int32_t playerNumber) {
    if (kind == TFrameKind::Local) {
        return std::make_unique<TLocalArena>(frame, context, playerNumber);
    }
    return std::make_unique<TMirrorArena>(frame, context, playerNumber);
}

}  // namespace

TWarFrame::TWarFrame(TPilexHandler& player, int32_t playerNumber, TFrameKind kind,
                     const TBoardContext& context)
    : TOwnedPilexHandler(player),
      Context_(context),
      Kind_(kind),
      Generator_(context.Random.Seed()),
      Arena_(MakeArena(*this, kind, context, playerNumber)),
      Manager_(*this, context, *Arena_, Generator_),
      Timer_(context.Tickers.MakeTrustedTimer()) {
    Timer_->SetInterval(kTickInterval);
    Timer_->SetResolution(kTimerResolution);
    Timer_->SetOnTimer([this] { Tick(); });
    Pipe_ = context.Pipes.MakePipe(*this);
}

TWarFrame::~TWarFrame() {
    // The panel may show another frame by now, and that link must stay.
    if (Panel_ != nullptr && Panel_->WarFrame() == this) {
        Panel_->SetWarFrame(nullptr);
    }
}

bool TWarFrame::HandleEvent(THandlerEvent& event) {
    if (HandleSolverEvent(event.Id)) {
        return true;
    }
    switch (State_) {
        case TFrameState::Idle:
            return HandleIdle(event);
        case TFrameState::Stopped:
            return HandleStopped(event);
        case TFrameState::Running:
            break;
    }
    const bool handled = HandleRunning(event);
    // Asked again because the handler may have stopped or reset the frame. After evPause, for
    // example, the state is Stopped and the pipe does not get the event.
    if (State_ == TFrameState::Running) {
        Pipe_->HandleEvent(event);
    }
    return handled;
}

void TWarFrame::Tick() {
    if (State_ != TFrameState::Running) {
        return;
    }
    if (Kind_ == TFrameKind::Local) {
        // Attacks are delivered before the manager's tick, so that this tick already finds them.
        if (Context_.Battle.IsNetworkBattle()) {
            Context_.Battle.DrainAttacks();
        }
        Manager_.Tick();
    }
    Pipe_->Tick();
}

void TWarFrame::Reset() {
    SetState(TFrameState::Idle);
    Overlays_.clear();
    Manager_.Reset();
    Arena_->Reset();
    SetUpsideDown(false);
    SetDrawMode(media::TDrawMode::Plain);
    // SetDrawMode paints only when the mode changes, so the emptied board needs a repaint of its
    // own.
    RepaintPanel();
}

// Lets the board draw straight into the panel's bitmap. It does not make the panel show this
// frame; that takes the panel's SetWarFrame.
void TWarFrame::AttachPanel(TVisualFrame& panel) {
    Panel_ = &panel;
    Arena_->Effects().SetSide(panel.Side());
    Arena_->View().OnRect = [&panel](const platform::TRect& rect) { panel.InvalidateRect(rect); };
    Arena_->View().SetBitmap(panel.BoardBitmap());
}

// The weapon starts and stops its sound, so it is told while the board can be heard.
void TWarFrame::SetVisible(bool visible) {
    if (visible == Visible()) {
        return;
    }
    if (visible) {
        Arena_->SetVisible(true);
        Manager_.SetVisible(true);
        Redraw();
    } else {
        Manager_.SetVisible(false);
        Arena_->SetVisible(false);
    }
}

void TWarFrame::SetUpsideDown(bool upsideDown) {
    UpsideDown_ = upsideDown;
    if (Visible() && Panel_ != nullptr) {
        Panel_->SetUpsideDown(upsideDown);
    }
}

void TWarFrame::SetDrawMode(media::TDrawMode mode) {
    if (std::exchange(DrawMode_, mode) != mode) {
        RepaintPanel();
    }
}

void TWarFrame::AddOverlay(const TForeignObject& overlay) {
    Overlays_.push_back(overlay);
    RepaintPanel();
}

void TWarFrame::Redraw() {
    if (!Visible() || Panel_ == nullptr) {
        return;
    }
    Arena_->View().Redraw();
    for (const TForeignObject& overlay : Overlays_) {
        overlay.Draw(Panel_->BoardBitmap().ClientRect(), Panel_->BoardBitmap());
    }
}

bool TWarFrame::HandleIdle(THandlerEvent& event) {
    if (event.Id == evInstallWeapons) {
        Manager_.InstallWeapons();
        return true;
    }
    if (event.Id == evStart) {
        Arena_->Reset();
        SetState(TFrameState::Running);
        // HandleEvent passes events to the pipe only from the running state, and this one came in
        // while idle, so the pipe is told here.
        Pipe_->HandleEvent(event);
    }
    const bool handled = Arena_->HandleEvent(event);
    // The manager stands first because || would skip it once the arena had handled the event.
    return Manager_.HandleEvent(event) || handled;
}

bool TWarFrame::HandleRunning(THandlerEvent& event) {
    switch (event.Id) {
        case evArenaTick:
            if (Kind_ == TFrameKind::Mirror) {
                Arena_->Step();
            }
            return true;
        case evMirrorTick:
            if (Kind_ == TFrameKind::Mirror) {
                Manager_.Tick();
            }
            return true;
        case evPlayerLost:
            return Owner().HandleEvent(event);
        case evDeactivate:
            // Unlike evPause below, this stops the frame without telling the manager.
            SetState(TFrameState::Stopped);
            return true;
        case evPause:
            SetState(TFrameState::Stopped);
            return Manager_.HandleEvent(event);
        default:
            return Manager_.HandleEvent(event);
    }
}

bool TWarFrame::HandleStopped(THandlerEvent& event) {
    // Resumes after evPause and evDeactivate alike. Other events still reach the manager while the
    // frame is stopped, but not the pipe.
    if (event.Id == evResume) {
        SetState(TFrameState::Running);
    }
    return Manager_.HandleEvent(event);
}

bool TWarFrame::HandleSolverEvent(TEventId id) {
    switch (id) {
        case evSolverCreate:
            Manager_.CreateSolver();
            return true;
        case evSolverSuspend:
            Manager_.SuspendSolver();
            return true;
        case evSolverResume:
            Manager_.ResumeSolver();
            return true;
        case evSolverDestroy:
            Manager_.DestroySolver();
            return true;
        default:
            return false;
    }
}

// Both timers run exactly while the frame does.
void TWarFrame::SetState(TFrameState state) {
    State_ = state;
    if (state == TFrameState::Running) {
        Arena_->TimerOn();
    } else {
        Arena_->TimerOff();
    }
    Timer_->SetEnabled(state == TFrameState::Running);
}

void TWarFrame::RepaintPanel() {
    if (Visible() && Panel_ != nullptr) {
        Panel_->Paint();
    }
}

}  // namespace core
