#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/board/panel_side.h"
#include "core/styles/style.h"
#include "core/styles/style_screen.h"

namespace core {

class TCurrentConfig;
class TGame;
class TGravokPlayer;

// The value over each board, and its caption in the styles that have one: score and lives in the
// local modes, name and lives in a network battle.
class TScoreLabels {
public:
    // The labels show the name of the user logged in to `config`.
    TScoreLabels(const TGame& game, const TStyle& style, const TStyleLayout& layout,
                 DStyleScreen& screen, const TCurrentConfig& config);

    void ModeChanged();
    void ShowObserving();
    void ShowTarget(TPanelSide side, TGravokPlayer& target);
    void Update();

private:
    struct TSide {
        std::unique_ptr<DLabel> Value;
        std::unique_ptr<DLabel> Caption;  // may be null
    };

    void SetCaptions(const std::string& left, const std::string& right);
    void SetValue(TPanelSide side, const std::string& text);
    void UpdateLocalLabels();
    void UpdateNetworkLabels();
    std::string NameOf(TGravokPlayer& player) const;

    const TGame& Game_;
    const TStyle& Style_;
    const TCurrentConfig& Config_;
    std::array<TSide, 2> Sides_;
};

}  // namespace core
