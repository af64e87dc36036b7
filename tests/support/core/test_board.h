#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/board/wizard_piece.h"
#include "core/frame/visual_frame.h"
#include "core/frame/war_frame.h"
#include "core/styles/current_style.h"
#include "core/weapons/weapon_storage.h"
#include "tests/support/core/board_rows.h"
#include "tests/support/core/fake_libraries.h"
#include "tests/support/fake_platform.h"
#include "tests/support/manual_time.h"

namespace tests {

// Stands in for a player, a scorer or a pipe, and remembers what it is told.
struct TEventLog final : core::TPilexHandler {
    bool HandleEvent(core::THandlerEvent& event) override;

    // The arguments of the events with that id; 0 for one without.
    std::vector<int32_t> Values(core::TEventId id) const;

    std::vector<core::THandlerEvent> Events;
    std::function<void(const core::THandlerEvent&)> OnEvent;
};

struct TTestBoardOptions {
    core::TStyleId Style = core::TStyleId::Classic;
    core::TWindowSize Size = core::TWindowSize::Large;
    core::TFrameKind Kind = core::TFrameKind::Local;
    core::TSkill Level = core::TSkill::Rookie;
    bool NetworkBattle = false;
    int32_t Seed = 1;
    const platform::TResourceFolder* Libraries = nullptr;  // null for made-up ones
};

// One board without a game around it: started, shown on the left panel, and waiting for its first
// tick. Its timers run on Time, but a test may just as well tick the frame and the arena itself.
class TTestBoard : private core::TBattle,
                   private core::TPipeFactory,
                   private media::DDispatchListener {
public:
    static constexpr int32_t kPlayerNumber = 77;

    explicit TTestBoard(const TTestBoardOptions& options = {});

    // What the game does to start an idle frame.
    void Start();

    void Tick(int ticks = 1);
    void TickScheduler(int ticks = 1);
    void Press(core::TEventId command, int times = 1);
    void Attack(core::TWeaponId id, int32_t strength = 0, bool defended = false);

    // Ticks until the next piece, which is of this shape where it is a standard one, has entered.
    void Deal(core::TStandardShape shape);

    // Ticks until the piece rests, or until it has landed; gives the ticks that it took.
    int FallUntilResting();
    int TickUntilLanded();

    void SteerTo(int column);

    const core::TWizardPiece& Piece() const { return *Arena.Piece(); }
    void SetBottomRows(const Rows& rows) { tests::SetBottomRows(Arena, rows); }
    Rows BottomRows(int count) const { return tests::BottomRows(Arena, count); }

    // What was posted since the last call: "530 2 77 0" is a message with its three arguments.
    std::vector<std::string> TakeEffects();

    // Whether the panel, as it was built from changed rectangles, looks as after a full repaint.
    bool PanelIsUpToDate();

    TTestBoardOptions Options;
    TManualTime Time;
    TManualTime EffectsTime;
    TFakeLibraries Libraries;
    TFakeDisplay Display;
    TFakeMessageBoxes Messages;
    media::TDispatcher Dispatcher{EffectsTime};
    media::TSoundManager Sounds{Dispatcher};
    core::TCurrentStyle Style;
    core::TBoardResources Resources{Style};
    core::TWeaponStorage Storage{Resources};
    media::TRandomGenerator Random;
    core::TBoardContext Context;
    core::TVisualFrame Panel{core::TPanelSide::Left, Context.CellSize};
    TEventLog Player;
    TEventLog Scorer;
    TEventLog Pipe;  // gets evStreamTick for each tick
    std::function<void()> OnDrainAttacks;
    core::TWarFrame Frame;
    core::TArena& Arena = Frame.Arena();
    core::TManager& Manager = Frame.Manager();

private:
    bool IsNetworkBattle() const override { return Options.NetworkBattle; }
    void DrainAttacks() override;
    std::unique_ptr<core::TGravokPipe> MakePipe(core::TWarFrame& frame) override;
    void Dispatch(const media::TDispatchMessage& message) override;
    void PreparePanel();
    int TickWhile(const std::function<bool()>& condition);

    std::vector<std::string> Effects_;
};

}  // namespace tests
