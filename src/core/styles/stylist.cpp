/*
 * Dresses the panels and the main window in the current style on construction, then keeps them up
 * to date through direct calls and through the messages that reach Dispatch. A local player gets a
 * guard for its panel; remote players go into a list whose order decides which two share a
 * tracker. Trackers appear in GameStarting, when there are at least two remote players, and stay
 * until the next GameStarting, ClearPlayers or the destructor. Remote players are handed plain
 * pointers to them, so these pointers are set to null before the trackers are destroyed.
 */
#include "core/styles/stylist.h"

#include <algorithm>
#include <utility>

#include "core/game/game.h"
#include "core/players/remote_player.h"
#include "core/styles/current_style.h"
#include "media/graphics/blit.h"

namespace core {
namespace {

constexpr std::string_view kListenerName = "Stylist";

constexpr TTickerTiming kStyleTickerTiming{.LongestShortText = 30, .LongExtra = -20};

// The string of dmGameStart; those of the pause, the resumption and the abort follow.
constexpr int kGameStartedText = 17;

size_t IndexOf(TPanelSide side) {
    return static_cast<size_t>(side);
}

// Copies the rectangle row by row: the source advances by the picture's stride, the new frame by
// its own width. Nothing here clips, so the rectangle must lie wholly inside the picture.
std::unique_ptr<media::TFrameImage> CutOut(const media::TSpeedBitmap& picture,
                                           platform::TPoint origin, platform::TSize size) {
    auto image = std::make_unique<media::TFrameImage>(size.Width, size.Height);
    platform::TBytes frame(image->FrameSize());
    media::BlitCopy8(picture.PixelAddr(origin.X, origin.Y), frame.data(), size.Width, size.Height,
                     picture.Stride(), size.Width);
    image->AddFrame(std::move(frame));
    return image;
}

}  // namespace

// Background_ is declared before Trackers_, so it is already set when the tracker context takes a
// reference to it.
TStylist::TStylist(TGame& game, const TStylistContext& context)
    : Game_(game),
      Context_(context),
      Style_(context.Style.Style()),
      Layout_(context.Style.GetLayout()),
      Background_(context.Style.Background()),
      Labels_(game, Style_, Layout_, context.Screen, context.Config),
      Trackers_({.Style = context.Style,
                 .Background = *Background_,
                 .PaintBoxes = context.PaintBoxes,
                 .TextRenderer = context.TextRenderer},
                Layout_) {
    // Must precede DressPanel, which fetches pictures from the same style and hands them to the
    // panels.
    context.Style.ResetCaches();
    DressPanel(TPanelSide::Left, Layout_.Layout.LeftBoard);
    DressPanel(TPanelSide::Right, Layout_.Layout.RightBoard);
    if (Layout_.StyleTicker) {
        StyleTicker_.emplace(context.Screen.SetUpLabel(*Layout_.StyleTicker, false),
                             kStyleTickerTiming);
    }
    // Comes last, so that no message can reach a partly built stylist; the destructor removes the
    // listener first for the same reason.
    context.Dispatcher.AddListener(kListenerName, *this);
}

TStylist::~TStylist() {
    Context_.Dispatcher.RemoveListener(kListenerName);
    ClearPlayers();
    for (const TPanelSide side : {TPanelSide::Left, TPanelSide::Right}) {
        Game_.Panel(side).ClearForeignObjects();
        Game_.Panel(side).ReleaseMixTable();
    }
}

void TStylist::DressPanel(TPanelSide side, platform::TPoint origin) {
    TCurrentStyle& style = Context_.Style;
    TVisualFrame& panel = Game_.Panel(side);
    panel.PrepareBitmaps(*Background_, style.SharedMixTable());
    panel.SetBackground(CutOut(*Background_, origin, style.Metrics().BoardSize()));
    // Only the Mystic layouts have a place for this ornament; the other styles skip it.
    if (const auto& bullHead = Layout_.Sides[IndexOf(side)].BullHead) {
        panel.AddForeignObject({style.GetFrameImage(kBullHeads[IndexOf(side)], true),
                                media::TDrawMode::Plain, *bullHead});
    }
}

// A second local player on the same panel replaces the first one's guard. Remote players are
// stored as plain pointers, in order of arrival.
void TStylist::AddPlayer(TGravokPlayer& player) {
    if (TGravokRemotePlayer* remote = player.AsRemote()) {
        Remotes_.push_back(remote);
    } else {
        const size_t side = IndexOf(player.Panel());
        Guards_[side].emplace(Game_, player, Style_, Layout_.Sides[side].Ticker,
                              TGuardContext{.Style = Context_.Style,
                                            .Screen = Context_.Screen,
                                            .Dispatcher = Context_.Dispatcher});
    }
}

void TStylist::RemovePlayer(TGravokPlayer& player) {
    if (TGravokRemotePlayer* remote = player.AsRemote()) {
        std::erase(Remotes_, remote);
    } else {
        Guards_[IndexOf(player.Panel())].reset();
    }
}

// The trackers go first, because RemoveTrackers needs the list of remote players to reset their
// pointers.
void TStylist::ClearPlayers() {
    RemoveTrackers();
    Remotes_.clear();
    for (std::optional<TGuard>& guard : Guards_) {
        guard.reset();
    }
}

void TStylist::GameStarting() {
    Game_.PostEvent(media::dmPlaySound, media::kStyleSounds, kBackgroundSoundNumber,
                    media::kCentreSoundKey);
    // Trackers of the previous game are dropped even if too few remote players are left for new
    // ones.
    RemoveTrackers();
    if (Remotes_.size() >= 2) {
        ShowTrackers();
    }
}

void TStylist::GameStopped() {
    for (std::optional<TGuard>& guard : Guards_) {
        if (guard) {
            guard->Ticker().Reset();
        }
    }
    if (StyleTicker_) {
        StyleTicker_->Clear();
    }
}

// Pairs the remote players in list order. With five of them, 0 and 1 share the first tracker, 2
// and 3 the second, and 4 takes the first half of a third, whose other half stays without a
// caption. The pointer stays good while more trackers are added, because the collection allocates
// each one separately.
void TStylist::ShowTrackers() {
    TCoupleRemoteTracker* tracker = nullptr;
    for (size_t i = 0; i < Remotes_.size(); ++i) {
        const bool first = i % 2 == 0;
        if (first) {
            tracker = &Trackers_.Add();
        }
        Remotes_[i]->SetTracker(first ? TTrackerSide::First : TTrackerSide::Second, tracker);
        Remotes_[i]->PaintCaption();
    }
    // The new paint boxes can overlap the left ticker: on the large Mystic layout it spans columns
    // 30 to 310, and the first of two trackers starts at 249.
    if (std::optional<TGuard>& guard = Guards_[IndexOf(TPanelSide::Left)]) {
        guard->Ticker().BringToFront();
    }
}

void TStylist::RemoveTrackers() {
    for (TGravokRemotePlayer* remote : Remotes_) {
        remote->SetTracker(TTrackerSide::First, nullptr);
    }
    Trackers_.Clear();
}

void TStylist::Dispatch(const media::TDispatchMessage& message) {
    switch (message.Msg) {
        case media::dmGameStart:
        case media::dmGamePause:
        case media::dmGameResume:
        case media::dmGameAbort:
            TellGameState(message.Msg);
            break;
        case media::dmObserving:
            Labels_.ShowObserving();
            break;
        case media::dmScore:
            if (!Game_.Rules().NetworkLabels) {
                Labels_.Update();
            }
            break;
        case media::dmLifeLost:
            LifeLost();
            break;
        case media::dmTargetShown:
            // Arg2 is the number of the targeted remote player; a number that is not in the list
            // is ignored.
            if (TGravokRemotePlayer* target = FindRemote(message.Arg2)) {
                Labels_.ShowTarget(message.Arg1 == 0 ? TPanelSide::Left : TPanelSide::Right,
                                   *target);
            }
            break;
        case media::dmTick:
            if (StyleTicker_) {
                StyleTicker_->Tick();
            }
            break;
        default:
            break;
    }
}

// Turns the message id into a string number by its distance from dmGameStart: a distance of 0
// gives string 17, 1 gives 18. The ids must therefore keep the order of the strings, without gaps.
// StyleTicker_ exists only if the layout has a StyleTicker, so reading its colour needs no check
// of its own.
void TStylist::TellGameState(media::TDispatchId id) {
    if (StyleTicker_) {
        const int text =
            kGameStartedText + static_cast<int>(id) - static_cast<int>(media::dmGameStart);
        StyleTicker_->Add(id, Context_.Style.LoadString(text), Layout_.StyleTicker->Colour);
    }
}

// A lost life drops the messages that were waiting, so everything is brought up to date.
void TStylist::LifeLost() {
    Labels_.Update();
    if (Game_.Observing()) {
        Labels_.ShowObserving();
    }
    for (TGravokRemotePlayer* remote : Remotes_) {
        remote->PaintCaption();
    }
}

// Returns null when no remote player has this number.
TGravokRemotePlayer* TStylist::FindRemote(int32_t playerNumber) const {
    const auto remote = std::ranges::find(Remotes_, playerNumber, &TGravokRemotePlayer::Number);
    return remote == Remotes_.end() ? nullptr : *remote;
}

}  // namespace core
