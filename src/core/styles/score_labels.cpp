/*
 * Fills a value label for each board and, where the layout has them, the captions. Construction
 * sets up the labels and then runs ModeChanged, which picks the captions and calls Update for the
 * values. ShowObserving replaces only the captions and ShowTarget only one value; the next Update
 * rewrites both values but leaves the captions alone.
 */
#include "core/styles/score_labels.h"

#include "core/game/game.h"
#include "core/players/local_player.h"
#include "core/players/remote_player.h"
#include "core/settings/current_config.h"

namespace core {
namespace {

std::string WithLives(const std::string& text, const TGravokPlayer& player) {
    return text + "/" + std::to_string(player.LivesShown());
}

// A null player, such as a missing second one, reads as "0/0".
std::string ScoreText(const TGravokLocalPlayer* player) {
    return player != nullptr ? WithLives(std::to_string(player->Scorer().Score()), *player) : "0/0";
}

}  // namespace

TScoreLabels::TScoreLabels(const TGame& game, const TStyle& style, const TStyleLayout& layout,
                           DStyleScreen& screen, const TCurrentConfig& config)
    : Game_(game), Style_(style), Config_(config) {
    screen.SetFontName(style.Facts().FontName);
    for (size_t side = 0; side < Sides_.size(); ++side) {
        Sides_[side].Value = screen.SetUpLabel(layout.Sides[side].Value, false);
        if (const auto& caption = layout.Sides[side].Caption) {
            Sides_[side].Caption = screen.SetUpLabel(*caption, false);
        }
    }
    ModeChanged();
}

void TScoreLabels::ModeChanged() {
    if (Game_.Rules().NetworkLabels) {
        SetCaptions("You/LR", "Target/LR");
    } else {
        SetCaptions("Score/LR", "Score/LR");
    }
    Update();
}

void TScoreLabels::ShowObserving() {
    SetCaptions("You:", std::string(Style_.ObservingCaption));
}

void TScoreLabels::ShowTarget(TPanelSide side, TGravokPlayer& target) {
    // Only this first showing obeys ShowsLivesOfNewTarget; UpdateNetworkLabels adds the lives
    // whatever the style.
    SetValue(side,
             Style_.ShowsLivesOfNewTarget ? WithLives(NameOf(target), target) : NameOf(target));
}

void TScoreLabels::Update() {
    // Without a local player the local labels are used even in a network battle, because
    // UpdateNetworkLabels dereferences LocalPlayer unchecked.
    if (Game_.Rules().NetworkLabels && Game_.LocalPlayer() != nullptr) {
        UpdateNetworkLabels();
    } else {
        UpdateLocalLabels();
    }
}

void TScoreLabels::SetCaptions(const std::string& left, const std::string& right) {
    // Both captions or neither: a layout with just one leaves its text untouched.
    if (Sides_[0].Caption && Sides_[1].Caption) {
        Sides_[0].Caption->SetText(left);
        Sides_[1].Caption->SetText(right);
    }
}

void TScoreLabels::SetValue(TPanelSide side, const std::string& text) {
    Sides_[static_cast<size_t>(side)].Value->SetText(text);
}

void TScoreLabels::UpdateLocalLabels() {
    SetValue(TPanelSide::Left, ScoreText(Game_.LocalPlayer()));
    // Player 2 is asked for only when there are exactly two players.
    SetValue(TPanelSide::Right,
             ScoreText(Game_.PlayerCount() == 2 ? Game_.GetPlayer(2).AsLocal() : nullptr));
}

void TScoreLabels::UpdateNetworkLabels() {
    TGravokLocalPlayer& local = *Game_.LocalPlayer();
    TGravokPlayer* target = local.Target();
    SetValue(TPanelSide::Left, WithLives(NameOf(local), local));
    SetValue(TPanelSide::Right,
             target != nullptr ? WithLives(NameOf(*target), *target) : "Unknown");
}

std::string TScoreLabels::NameOf(TGravokPlayer& player) const {
    // A player that is not remote is taken to be the user logged in here.
    const TGravokRemotePlayer* remote = player.AsRemote();
    return remote != nullptr ? remote->Data().Name : Config_.Player().Name;
}

}  // namespace core
