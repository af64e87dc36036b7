#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/board/panel_side.h"
#include "core/styles/guard.h"
#include "core/styles/message_ticker.h"
#include "core/styles/score_labels.h"
#include "core/styles/trackers/couple_tracker_collection.h"
#include "media/dispatch/dispatcher.h"

namespace core {

class TCurrentConfig;
class TCurrentStyle;
class TGame;
class TGravokPlayer;
class TGravokRemotePlayer;

// What the stylist dresses the screen with. All of it outlives the stylist.
struct TStylistContext {
    TCurrentStyle& Style;
    const TCurrentConfig& Config;  // whose name the labels show
    DStyleScreen& Screen;
    platform::TPaintBoxHost& PaintBoxes;
    const platform::TTextRenderer& TextRenderer;
    media::TDispatcher& Dispatcher;
};

// Dresses the main window and the panels in the style that is current when it is made, and keeps
// the style's labels, tickers and trackers up to date. Making one drops the cached pictures.
class TStylist final : private media::DDispatchListener {
public:
    TStylist(TGame& game, const TStylistContext& context);
    TStylist(const TStylist&) = delete;
    TStylist& operator=(const TStylist&) = delete;
    ~TStylist() override;

    const TStyleLayout& Layout() const { return Layout_; }
    const media::TSpeedBitmap& Background() const { return *Background_; }
    const std::shared_ptr<const media::TSpeedBitmap>& SharedBackground() const {
        return Background_;
    }

    // A player must be removed before it is destroyed.
    void AddPlayer(TGravokPlayer& player);
    void RemovePlayer(TGravokPlayer& player);
    void ClearPlayers();

    void ModeChanged() { Labels_.ModeChanged(); }
    void UpdateLabels() { Labels_.Update(); }
    void GameStarting();
    void GameStopped();

private:
    void Dispatch(const media::TDispatchMessage& message) override;
    void TellGameState(media::TDispatchId id);
    void LifeLost();
    TGravokRemotePlayer* FindRemote(int32_t playerNumber) const;

    void DressPanel(TPanelSide side, platform::TPoint origin);
    void ShowTrackers();
    void RemoveTrackers();

    TGame& Game_;
    TStylistContext Context_;
    const TStyle& Style_;
    const TStyleLayout& Layout_;
    std::shared_ptr<const media::TSpeedBitmap> Background_;
    TScoreLabels Labels_;
    std::optional<TMessageTicker> StyleTicker_;
    std::array<std::optional<TGuard>, 2> Guards_;  // by panel
    TCoupleTrackerCollection Trackers_;
    std::vector<TGravokRemotePlayer*> Remotes_;
};

}  // namespace core
