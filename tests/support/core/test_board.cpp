/*
 * Builds one playable board from real core parts and fake surroundings, and drives it for tests.
 * The constructor selects the style, connects the logs and the panel, and only then starts the
 * frame, so that the first events are logged too. Commands and attacks go in as frame events, and
 * the waiting methods all tick through TickWhile, which limits them. Sounds and other dispatched
 * effects run on a clock of their own, which TakeEffects moves on.
 */
#include "tests/support/core/test_board.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <fmt/core.h>

#include "core/styles/style_loaders.h"
#include "core/weapons/weapon.h"

namespace tests {
namespace {

// The limit for a single wait, so that a board which never reaches the state trips the assertion
// in TickWhile instead of looping for ever.
constexpr int kMaxTicks = 2000;

class TLoggingPipe final : public core::TGravokPipe {
public:
    explicit TLoggingPipe(TEventLog& log) : Log_(log) {}

    void HandleEvent(const core::THandlerEvent& event) override { Log_.Send(event); }
    // Turns a tick into an event, so that ticks and events stand in one log in the order they
    // came.
    void Tick() override { Log_.Send({core::evStreamTick}); }

private:
    TEventLog& Log_;
};

// The size option takes effect through the display alone, which is made exactly as large as that
// window.
TFakeDisplay DisplayFor(core::TWindowSize size) {
    TFakeDisplay display;
    display.Size = core::WindowMetrics(size).Window;
    return display;
}

}  // namespace

bool TEventLog::HandleEvent(core::THandlerEvent& event) {
    Events.push_back(event);
    if (OnEvent) {
        OnEvent(event);
    }
    return true;
}

std::vector<int32_t> TEventLog::Values(core::TEventId id) const {
    std::vector<int32_t> values;
    for (const core::THandlerEvent& event : Events) {
        if (event.Id == id) {
            // An event with another kind of argument also counts as 0, so the result has one entry
            // for each event with the id.
            values.push_back(std::holds_alternative<int32_t>(event.Argument) ? event.Value() : 0);
        }
    }
    return values;
}

TTestBoard::TTestBoard(const TTestBoardOptions& options)
    : Options(options),
      Display(DisplayFor(options.Size)),
      Style(options.Libraries != nullptr ? *options.Libraries : Libraries, Display, Messages,
            Sounds),
      Random(options.Seed),
      Context{.CellSize = Style.Metrics().CellSize,
              .Resources = Resources,
              .WeaponStorage = Storage,
              .Battle = *this,
              .Pipes = *this,
              .Dispatcher = Dispatcher,
              .Tickers = Time,
              .Random = Random,
              .MainThread = Time},
      Frame(Player, kPlayerNumber, options.Kind, Context) {
    // Comes before PreparePanel, which reads the style's background and metrics.
    Style.SelectStyle(options.Style);
    core::RegisterStyleLoaders(Resources.ResourceManager, Sounds);
    Dispatcher.SetActive(true);
    Dispatcher.AddListener("Test", *this);
    PreparePanel();
    Frame.Send({core::evAttachScorer, &Scorer});
    Manager.SetLevel(options.Level);
    Start();
}

void TTestBoard::Start() {
    for (const core::TWeaponClass* weaponClass : core::WeaponClasses()) {
        if (weaponClass->WeaponId != core::wiExplode) {
            // The braces make the id an int32_t, the kind of argument that Value() is used for in
            // Values.
            Frame.Send({core::evEnableWeapon, int32_t{weaponClass->WeaponId}});
        }
    }
    Frame.Send({core::evInstallWeapons});
    Frame.Send({core::evAttack, core::TAttack{}});
    // Seeded before the first type is picked, and again at each Start, so that a restart does not
    // carry on from the generator's last state.
    Frame.Generator().SetSeed(Options.Seed);
    Manager.PickFirstType();
    Frame.Send({core::evStart});
}

void TTestBoard::Tick(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        Frame.Tick();
    }
}

// Steps the arena directly, without a call to Frame.Tick.
void TTestBoard::TickScheduler(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        Arena.Step();
    }
}

void TTestBoard::Press(core::TEventId command, int times) {
    for (int time = 0; time < times; ++time) {
        Frame.Send({command});
    }
}

void TTestBoard::Attack(core::TWeaponId id, int32_t strength, bool defended) {
    Frame.Send({core::evAttack, core::TAttack{id, defended, true, strength}});
}

void TTestBoard::Deal(core::TStandardShape shape) {
    // Skips types until the wanted one is next. This loop has no limit of its own, so the shape
    // must be one that the manager can deal.
    while (Manager.NextType() != shape) {
        Manager.NextPieceType();
    }
    // If a piece is already in play, no tick runs and only the next type has changed. An overflow
    // ends the wait as well, and then there may be no piece.
    TickWhile([&] {
        return Arena.Piece() == nullptr && Manager.State() != core::TManagerState::Overflow;
    });
}

int TTestBoard::FallUntilResting() {
    return TickWhile([&] { return Manager.Weapon()->State() == core::TWeaponState::Falling; });
}

int TTestBoard::TickUntilLanded() {
    // Counted beforehand, because the log may hold earlier landings. The wait ends with one more
    // of them or when the piece is gone.
    const size_t landed = Scorer.Values(core::evPieceLanded).size();
    return TickWhile([&] {
        return Arena.Piece() != nullptr && Scorer.Values(core::evPieceLanded).size() == landed;
    });
}

void TTestBoard::SteerTo(int column) {
    // From column 5 to column 2 the distance is -3, which sends three moves to the left with no
    // tick between them. A piece must be in play.
    const int distance = column - Piece().Cell().Col;
    Press(distance < 0 ? core::evMoveLeft : core::evMoveRight, std::abs(distance));
}

std::vector<std::string> TTestBoard::TakeEffects() {
    // Starts with a count that no list has, so the clock advances at least once. It ends when an
    // advance of 100 adds nothing new.
    for (size_t count = SIZE_MAX; count != Effects_.size();) {
        count = Effects_.size();
        EffectsTime.Advance(100);
    }
    return std::exchange(Effects_, {});
}

bool TTestBoard::PanelIsUpToDate() {
    const media::TSpeedBitmap& picture = Panel.Composition();
    const platform::TByteView pixels(picture.PixelAddr(0, 0),
                                     picture.StorageWidth() * picture.Height());
    // Copied before Paint, since the view would show the repainted picture and the comparison
    // would always succeed.
    const platform::TBytes built(pixels.begin(), pixels.end());
    Panel.Paint();
    return std::ranges::equal(built, pixels);
}

void TTestBoard::DrainAttacks() {
    if (OnDrainAttacks) {
        OnDrainAttacks();
    }
}

std::unique_ptr<core::TGravokPipe> TTestBoard::MakePipe(core::TWarFrame& /*frame*/) {
    return std::make_unique<TLoggingPipe>(Pipe);
}

void TTestBoard::Dispatch(const media::TDispatchMessage& message) {
    // Ticks are left out, for a message that came with every advance would keep TakeEffects from
    // ending.
    if (message.Msg != media::dmTick) {
        Effects_.push_back(fmt::format("{} {} {} {}", static_cast<int>(message.Msg), message.Arg1,
                                       message.Arg2, message.Arg3));
    }
}

// The background and the mix table are arbitrary, which is quicker than making real ones.
void TTestBoard::PreparePanel() {
    const platform::TSize size = Style.Metrics().BoardSize();
    auto background = std::make_unique<media::TFrameImage>(size.Width, size.Height);
    platform::TBytes pixels(background->FrameSize());
    // The bytes wrap from 255 to 0, so neighbouring pixels differ and a misplaced rectangle shows.
    std::iota(pixels.begin(), pixels.end(), uint8_t{0});
    background->AddFrame(std::move(pixels));
    const auto mixTable = std::make_shared<media::TMixTable>();
    std::iota(mixTable->begin(), mixTable->end(), uint8_t{100});

    Panel.PrepareBitmaps(*Style.Background(), mixTable);
    Panel.SetBackground(std::move(background));
    Panel.SetVisible(true);
    Panel.SetWarFrame(&Frame);
}

int TTestBoard::TickWhile(const std::function<bool()>& condition) {
    int ticks = 0;
    for (; condition(); ++ticks) {
        // The condition is checked before each tick, so a wait that is already over gives 0, and
        // at most 2000 ticks run.
        platform::Assert(ticks < kMaxTicks, "The board never gets there", "TestBoard");
        Tick();
    }
    return ticks;
}

}  // namespace tests
