/*
 * Leads a game from the choice of a mode to its results. A mode change stops the play, removes the
 * players and seats new ones by the mode's rules; StartGame arms and starts them, and the events
 * that they send up through HandleEvent decide when the play ends. State_ goes from ready to
 * playing, back and forth to paused, and then to over; Stop returns it to ready. Players are
 * addressed by seat index from 1, while Seats_ counts from 0.
 */
#include "core/game/game.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <utility>

#include "core/game/core.h"
#include "core/game/game_window.h"
#include "core/game/network_game.h"
#include "core/players/local_player.h"
#include "core/players/remote_player.h"
#include "core/settings/current_config.h"
#include "core/styles/current_style.h"
#include "core/styles/stylist.h"
#include "core/weapons/weapon_storage.h"

namespace core {
namespace {

// The panels of the first and the second local player.
constexpr std::array kLocalPanels{TPanelSide::Left, TPanelSide::Right};

constexpr const char* kNotJoinableText =
    "You can't join in, people are already playing there. Please, try another session.";

// The texts are meant as they stand, wording and spelling alike: players know them so.
constexpr const char* kMissingLibraryText =
    "This game uses a component of Microsoft DirectX named DirectPlay for its network battling, "
    "and Gravok Fracas was unable to use it.\n\n"
    "Either the file WIRLO.DLL could not be found, or you have not properly installed DirectX in "
    "your machine. In the later case you should download the latest version at the site that you "
    "got Gravok Fracas from.";

// Does not return: it ends in EGameError for a missing local player and in ESetModeCanceled
// otherwise. Codes without a text of their own cancel the mode without a message.
[[noreturn]] void ReportNetworkFailure(TNetworkErrorCode code, platform::TMessageBoxes& messages) {
    if (code == TNetworkErrorCode::NoLocalPlayer) {
        throw EGameError("Mode requested not supported by now");
    }
    if (code == TNetworkErrorCode::NotJoinable) {
        messages.Show(platform::TMessageKind::Information, kNotJoinableText);
    } else if (code == TNetworkErrorCode::MissingLibrary) {
        messages.Show(platform::TMessageKind::Information, kMissingLibraryText);
    }
    throw ESetModeCanceled();
}

TWarFrame* FrameOf(TGravokPlayer* player) {
    return player != nullptr ? &player->Frame() : nullptr;
}

bool IsPlayingRemote(TGravokPlayer& player) {
    return player.AsRemote() != nullptr && player.AsRemote()->RemoteState() == rsPlaying;
}

}  // namespace

TGame::TGame(TCore& core, const TShellServices& shell)
    : Services_(core.Services()),
      Shell_(shell),
      Config_(core.CurrentConfig()),
      Style_(core.CurrentStyle()),
      WeaponStorage_(core.WeaponStorage()),
      BoardContext_{.CellSize = Style_.Metrics().CellSize,
                    .Resources = core.Resources(),
                    .WeaponStorage = WeaponStorage_,
                    .Battle = *this,
                    .Pipes = shell.Network,
                    .Dispatcher = Services_.Dispatcher,
                    .Tickers = Services_.Tickers,
                    .Random = Services_.Random,
                    .MainThread = Services_.MainThread},
      PlayerContext_{
          .Board = BoardContext_, .Style = Style_, .Config = Config_, .Random = Services_.Random},
      Panels_(shell.PaintBoxes, BoardContext_.CellSize),
      Results_({.Config = Config_,
                .Style = Style_,
                .Shell = Shell_,
                .Messages = Services_.Messages,
                .MainThread = Services_.MainThread}),
      EventManager_(Services_.Keyboard, Services_.Tickers),
      Stylist_(MakeStylist()) {
    PlacePanels();
}

TGame::~TGame() {
    // The key bindings point to the players, so they go before the players do.
    EventManager_.Disable();
    RemoveAllPlayers();
    FreeStyleResources();
    SilenceEffects();
}

void TGame::SetSkill(TSkill skill) {
    Skill_ = skill;
    // After the end of a game the boards keep the level that they were played at, and only Skill_
    // changes. Stop sets gsReady before it calls this, so its level does reach the boards.
    if (State_ != gsOver) {
        for (const TSeat& seat : Seats_) {
            TManager& weapons = seat.Player->Frame().Manager();
            weapons.SetLevel(skill);
        }
    }
}

// Modes

// Setting up a network battle lets messages run, and one of them may ask for a mode again.
void TGame::SetMode(TGameMode mode) {
    Results_.ShowPending();
    // An equal mode returns before the flag is touched. Otherwise the exchange raises the flag,
    // and a call nested in a running change finds it already raised and returns, leaving it to the
    // outer call.
    if (mode == Mode_ || std::exchange(ChangingMode_, true)) {
        return;
    }
    try {
        ApplyMode(mode);
    } catch (const EGravokNetworkError& error) {
        // The old mode must be back before the failure is reported, because the report throws. The
        // last line of this method is then skipped, so RestoreMode lowers the flag itself.
        RestoreMode();
        ReportNetworkFailure(error.Code, Services_.Messages);
    } catch (const std::exception&) {
        // Other standard exceptions end here: the mode is restored and the caller is not told.
        RestoreMode();
    }
    ChangingMode_ = false;
}

// A battle that was left cannot be taken up again.
void TGame::RestoreMode() {
    ChangingMode_ = false;
    // ApplyMode sets Mode_ only once the new players exist, so a failure before that leaves the
    // former mode to return to. A former network mode becomes gmEmpty.
    ApplyMode(Rules().Network ? gmEmpty : Mode_);
}

void TGame::ApplyMode(TGameMode mode) {
    LeaveNetwork();
    // Still runs under the rules of the old mode, as Mode_ changes further down.
    Stop();
    RemoveAllPlayers();
    FreeStyleResources();
    // With no player seated this empties both panels.
    AssignPanels();
    CreatePlayers(ModeRules(mode));
    Mode_ = mode;
    // Local boards appear at once; those of other modes wait for StartPlayers to assign the
    // panels.
    if (Rules().Local) {
        AssignPanels();
    }
    Stylist_->ModeChanged();
}

void TGame::CreatePlayers(const TModeRules& rules) {
    if (rules.NetworkBoards) {
        // Started before any player is added, because AddPlayer takes the lives from the active
        // network's rounds.
        Shell_.Network.Start();
    }
    std::vector<TGravokLocalPlayer*> players;
    players.reserve(rules.LocalBoards);
    for (int board = 0; board < rules.LocalBoards; ++board) {
        players.push_back(&AddLocalPlayer(kLocalPanels.at(board)));
    }
    // A second pass, since players who target each other must both exist. With two boards, the
    // first gets the last as its target and the last gets the first.
    for (TGravokLocalPlayer* player : players) {
        // Zero leaves the lives as they are.
        if (rules.Lives > 0) {
            player->Frame().Manager().SetLives(rules.Lives);
        }
        if (rules.Targeting == TTargeting::Self) {
            player->SetTarget(player);
        } else if (rules.Targeting == TTargeting::EachOther) {
            player->SetControl(TControlKind::HandToHand);
            player->SetTarget(players.front() == player ? players.back() : players.front());
        }
    }
    if (rules.NetworkBoards) {
        // A network mode must have at least one local board, or there is no front player to
        // publish.
        players.front()->PublishData(true);
        players.front()->SetAdmitted(Shell_.Network.Admitted());
    }
}

DNetworkGame* TGame::ActiveNetwork() const {
    return Shell_.Network.Active() ? &Shell_.Network : nullptr;
}

void TGame::LeaveNetwork() {
    if (DNetworkGame* network = ActiveNetwork()) {
        network->Stop();
    }
    // Cleared even when no network is active, so that attacks left from one battle cannot strike
    // the board of the next.
    AttackRing_.Clear();
}

// Players

TGravokPlayer& TGame::AddPlayer(TFrameKind kind, TPanelSide panel) {
    // Seats a new player at the end of the table and makes it known to the stylist and, if local,
    // to the key bindings. Numbers count up and are not reused when a player leaves, so a player's
    // number is not its seat index.
    if (PlayerCount() == kMaxPlayers) {
        throw EGameError("Just " + std::to_string(kMaxPlayers) + " players allowed");
    }
    if (kind == TFrameKind::Local) {
        auto local =
            std::make_unique<TGravokLocalPlayer>(*this, ++LastPlayerNumber_, panel, PlayerContext_);
        // The pointer stays good after the move below, which hands over ownership but leaves the
        // player where it is.
        EventManager_.AddPlayer(*local);
        Seats_.push_back({std::move(local)});
    } else {
        Seats_.push_back({std::make_unique<TGravokRemotePlayer>(*this, ++LastPlayerNumber_, panel,
                                                                PlayerContext_)});
    }
    TGravokPlayer& player = *Seats_.back().Player;
    if (const DNetworkGame* network = ActiveNetwork()) {
        player.Frame().Manager().SetLives(network->Rounds());
    }
    player.Frame().Manager().SetLevel(Skill_);
    Stylist_->AddPlayer(player);
    return player;
}

TGravokLocalPlayer& TGame::AddLocalPlayer(TPanelSide panel) {
    return *AddPlayer(TFrameKind::Local, panel).AsLocal();
}

// Clears the references to the player that the stylist, the key bindings and other players'
// targets hold, and only then gives up the seat. A player without a seat is ignored. The key
// bindings must be disabled by now.
void TGame::RemovePlayer(TGravokPlayer& player) {
    const int index = IndexOfPlayer(player);
    if (index == -1) {
        return;
    }
    Stylist_->RemovePlayer(player);
    if (TGravokLocalPlayer* local = player.AsLocal()) {
        EventManager_.RemovePlayer(*local);
    }
    for (const TSeat& seat : Seats_) {
        TGravokLocalPlayer* local = seat.Player->AsLocal();
        if (local != nullptr && local->Target() == &player) {
            local->SetTarget(nullptr);
        }
    }
    // The table is whole again by the time the player and its pipe are destroyed.
    const TSeat leaving = std::move(Seats_[index - 1]);
    Seats_.erase(Seats_.begin() + index - 1);
}

void TGame::RemoveAllPlayers() {
    Stylist_->ClearPlayers();
    // Goes from the last seat to the first, so that the local player, whom LocalPlayer expects in
    // seat 1, stays until the others are gone.
    while (!Seats_.empty()) {
        RemovePlayer(GetPlayer(PlayerCount()));
    }
}

// Counts from 1, and gives -1 for a player without a seat.
int TGame::IndexOfPlayer(const TGravokPlayer& player) const {
    const auto seat = std::ranges::find_if(
        Seats_, [&](const TSeat& other) { return other.Player.get() == &player; });
    return seat == Seats_.end() ? -1 : static_cast<int>(seat - Seats_.begin()) + 1;
}

TGravokLocalPlayer* TGame::LocalPlayer() const {
    return Seats_.empty() ? nullptr : GetPlayer(1).AsLocal();
}

// Searches the seats after the player's own, wrapping round at the end. With four players and a
// start in seat 2, it tries (2 + 0) % 4 + 1 = 3, then 4, then 1, and leaves out seat 2 itself. The
// player must hold a seat.
int TGame::NextPlayingRemote(const TGravokPlayer& player) const {
    const int start = IndexOfPlayer(player);
    for (int step = 0; step < PlayerCount() - 1; ++step) {
        const int index = (start + step) % PlayerCount() + 1;
        if (IsPlayingRemote(GetPlayer(index))) {
            return index;
        }
    }
    return -1;
}

int TGame::PlayingRemotes() const {
    return static_cast<int>(std::ranges::count_if(
        Seats_, [](const TSeat& seat) { return IsPlayingRemote(*seat.Player); }));
}

void TGame::SelectTarget(int remoteIndex) {
    // Index 0 means the seat kFirstRemoteIndex, and the highest index allowed means the last seat.
    // Anything outside is ignored without an event.
    if (remoteIndex < 0 || remoteIndex > PlayerCount() - kFirstRemoteIndex) {
        return;
    }
    TGravokPlayer& player = GetPlayer(remoteIndex + kFirstRemoteIndex);
    // An observer may also pick a remote that no longer plays, unless the left panel shows that
    // board already.
    const bool watchable = Observing_ && Panel(TPanelSide::Left).WarFrame() != &player.Frame();
    if (!IsPlayingRemote(player) && !watchable) {
        PostEvent(media::dmTargetNone);
        return;
    }
    LocalPlayer()->SetTarget(&player);
    Panels_.Show(TPanelSide::Right, &player.Frame());
    PostEvent(media::dmTargetShown, static_cast<int32_t>(TPanelSide::Right), player.Number());
}

// Takes the seat index, from 1; one outside the table throws.
void TGame::SetPlayerTiming(int index, const TPlayerTiming& timing) {
    Seats_.at(index - 1).Timing = timing;
}

bool TGame::QueueAttack(const TAttack& attack) {
    // Without an active network the attack is dropped and still reported as accepted. Otherwise
    // false means that the ring refused it.
    return ActiveNetwork() == nullptr || AttackRing_.Put(attack);
}

void TGame::DrainAttacks() {
    AttackRing_.Drain(*LocalPlayer());
}

void TGame::SendToPlayers(const THandlerEvent& event) {
    // The handlers must not add or remove players, since that would invalidate this loop over the
    // seats.
    for (const TSeat& seat : Seats_) {
        seat.Player->Send(event);
    }
}

void TGame::PostEvent(media::TDispatchId id, int32_t arg1, int32_t arg2, int32_t arg3) const {
    Services_.Dispatcher.PostEvent(id, arg1, arg2, arg3);
}

// Play

void TGame::StartGame() {
    // A finished game has to pass through Stop before it can start again.
    if (State_ != gsReady || LocalPlayer() == nullptr) {
        return;
    }
    Style_.RegisterSounds();
    Stylist_->GameStarting();
    ArmPlayers();
    EventManager_.Enable(Config_->General);
    Services_.Dispatcher.SetActive(true);
    PostEvent(media::dmGameStart);
    StartPlayers();
}

void TGame::ArmPlayers() {
    for (const TWeaponClass* weapon : WeaponClasses()) {
        // wiDefault and wiAcid are enabled even where IsWeapon is false for them.
        if (weapon->IsWeapon() || weapon->WeaponId == wiDefault || weapon->WeaponId == wiAcid) {
            SendToPlayers({evEnableWeapon, int32_t{weapon->WeaponId}});
        }
    }
    // Must come before evStart, because a frame installs its weapons on this event only while
    // idle.
    SendToPlayers({evInstallWeapons});
    SendToPlayers({evAttack, TAttack{}});
}

// Every mirror draws the pieces that its peer's board does, because all start from one seed.
void TGame::StartPlayers() {
    const int32_t seed = LocalPlayer()->Frame().Generator().Seed();
    for (const TSeat& seat : Seats_) {
        TWarFrame& frame = seat.Player->Frame();
        if (frame.Kind() == TFrameKind::Mirror) {
            // Set before the first type is picked and before evStart, so that the mirror's first
            // draw already follows the shared seed.
            frame.Generator().SetSeed(seed);
        }
        frame.Manager().PickFirstType();
        seat.Player->Send({evStart});
    }
    AssignPanels();
    // Until this line HandleEvent refuses what the players send up, so a board cannot end the game
    // while others are still being started.
    State_ = gsPlaying;
}

void TGame::Pause() {
    if (State_ == gsPlaying) {
        // Held keys are let go while the boards still run, so that none is carried into the
        // resumed game.
        EventManager_.ReleaseAll();
        SendToPlayers({evPause});
        PostEvent(media::dmGamePause);
        State_ = gsPaused;
    }
}

void TGame::Resume() {
    if (State_ == gsPaused) {
        SendToPlayers({evResume});
        PostEvent(media::dmGameResume);
        State_ = gsPlaying;
    }
}

void TGame::Stop() {
    Results_.ShowPending();
    // State_ is ready before the boards are reset, so HandleEvent ignores whatever a reset sends
    // up. When it was ready already, the resets are skipped and the rest still runs.
    if (std::exchange(State_, gsReady) != gsReady) {
        for (const TSeat& seat : Seats_) {
            seat.Player->Reset();
        }
    }
    // Meant: a promotion lasts one game, and the next starts at the skill that the settings give.
    if (Rules().Local) {
        SetSkill(Config_->General.Skill);
    }
    EventManager_.Disable();
    Stylist_->GameStopped();
    SilenceEffects();
    UserAborted_ = false;
    SetObserving(false);
}

void TGame::SilenceEffects() {
    Services_.Dispatcher.SetActive(false);
    Services_.Dispatcher.Flush();
    Services_.Sounds.StopAll();
}

void TGame::Deactivate() {
    Services_.Dispatcher.Suspend();
    // State_ stays as it is, though the frames stop. They run again on evResume, which Resume
    // sends only from gsPaused, so a Pause has to come between.
    SendToPlayers({evDeactivate});
}

// The end

bool TGame::HandleEvent(THandlerEvent& event) {
    // Once the game is over, later losses and aborts change nothing.
    if (State_ != gsPlaying && State_ != gsPaused) {
        return false;
    }
    switch (event.Id) {
        case evPlayerLost:
        case evPlayerLeft:
        case evPlayerQuit:
            // The sender must be a player; for another handler the cast throws.
            PlayerOut(dynamic_cast<TGravokPlayer&>(*event.Handler()));
            return true;
        case evUserAbort:
            Abort();
            return true;
        default:
            return false;
    }
}

// A battle goes on while two boards play.
void TGame::PlayerOut(TGravokPlayer& player) {
    UpdateLabels();
    // Take the local player and two remotes. If one remote falls and has left rsPlaying, 1 + 1 = 2
    // boards play on. If the local player falls instead, the two remotes still make 2 and it
    // becomes an observer; the next remote to fall leaves 1, which ends the game. A local mode
    // ends with its first loss.
    const bool localPlays = !Observing_ && player.AsLocal() == nullptr;
    if (Rules().Local || PlayingRemotes() + (localPlays ? 1 : 0) < 2) {
        EndGame();
    } else if (player.AsLocal() != nullptr) {
        SetObserving(true);
    } else if (&player == LocalPlayer()->Target()) {
        // When no remote plays any more the search gives -1, which stays negative here, and
        // SelectTarget ignores it.
        SelectTarget(NextPlayingRemote(player) - kFirstRemoteIndex);
    }
}

// Meant: the peers hear of a running battle's abort twice; either message takes the player out.
void TGame::Abort() {
    if (DNetworkGame* network = ActiveNetwork()) {
        if (State_ == gsPlaying) {
            network->SendQuitMessage();
        }
        network->SendQuitMessage();
    }
    // Set before EndGame, which chooses between dmGameAbort and dmGameOver by it. Stop clears it
    // again.
    UserAborted_ = true;
    EndGame();
}

void TGame::EndGame() {
    PostEvent(UserAborted_ ? media::dmGameAbort : media::dmGameOver);
    if (DNetworkGame* network = ActiveNetwork()) {
        network->GameEnded();
    }
    EventManager_.Disable();
    Services_.Sounds.UnloadAll();
    // The boards are paused and not reset, so they still hold their final state when the results
    // are reported. Stop empties them later.
    SendToPlayers({evPause});
    State_ = gsOver;
    Shell_.Window.RestoreScreen();
    Results_.ReportResults(*this);
}

void TGame::SetObserving(bool observing) {
    Observing_ = observing;
    if (!observing) {
        Shell_.ObservingTip.HideObservingTip();
        return;
    }
    // Posted even when the user has switched the tip off.
    PostEvent(media::dmObserving);
    if (Config_->GetTips(TTip::Observing)) {
        Shell_.ObservingTip.ShowObservingTip();
    }
}

// The screen

// The right panel shows the left player's opponent.
void TGame::AssignPanels() {
    // The right panel stays empty for a player without a target or with itself as target. Without
    // a local player both panels are empty.
    TGravokLocalPlayer* left = LocalPlayer();
    Panels_.Show(TPanelSide::Left, FrameOf(left));
    Panels_.Show(TPanelSide::Right,
                 left != nullptr && left->Target() != left ? FrameOf(left->Target()) : nullptr);
}

void TGame::PlacePanels() {
    Panels_.Place(Stylist_->Layout().Layout, Shell_.Window.OnPlayScreen());
}

void TGame::RecreateStylist() {
    platform::Assert(Style_.Selected(), "No style is selected", "Game");
    Stop();
    FreeStyleResources();
    Services_.Sounds.UnloadAll();
    // Destroyed before its successor is made; a plain assignment would have both alive for a
    // while.
    Stylist_.reset();
    Stylist_ = MakeStylist();
    PlacePanels();
    // The players survive a change of style, but the new stylist does not know them yet.
    for (const TSeat& seat : Seats_) {
        Stylist_->AddPlayer(*seat.Player);
    }
    Stylist_->ModeChanged();
}

std::unique_ptr<TStylist> TGame::MakeStylist() {
    return std::make_unique<TStylist>(*this, TStylistContext{.Style = Style_,
                                                             .Config = Config_,
                                                             .Screen = Shell_.Screen,
                                                             .PaintBoxes = Shell_.PaintBoxes,
                                                             .TextRenderer = Services_.TextRenderer,
                                                             .Dispatcher = Services_.Dispatcher});
}

void TGame::FreeStyleResources() {
    WeaponStorage_.ClearInstalled();
}

void TGame::UpdateLabels() {
    // There is none while RecreateStylist replaces it.
    if (Stylist_) {
        Stylist_->UpdateLabels();
    }
}

const media::TSpeedBitmap& TGame::Background() const {
    return Stylist_->Background();
}

std::shared_ptr<const media::TSpeedBitmap> TGame::SharedBackground() const {
    return Stylist_->SharedBackground();
}

}  // namespace core
