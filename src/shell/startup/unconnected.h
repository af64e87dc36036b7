#pragma once

#include "core/game/game_errors.h"
#include "core/game/game_window.h"
#include "core/game/network_game.h"
#include "core/scores/score_dialogs.h"
#include "core/scores/score_files.h"

// What the game is given in place of the parts that are not connected yet.
namespace shell {

struct TNoNetwork final : core::DNetworkGame, core::DObservingTip, core::DReportDialog {
    void Start() override {
        throw core::EGravokNetworkError(core::TNetworkErrorCode::NoLocalPlayer, "No network");
    }
    void Stop() override {}
    bool Active() const override { return false; }
    int32_t Rounds() const override { return 0; }
    bool Admitted() const override { return false; }
    void GameEnded() override {}
    void ReportShown() override {}
    void PublishData(const core::TPublishedPlayerData&) override {}
    void SendAttackMessage(core::TGravokRemotePlayer&, const core::TAttack&) override {}
    void SendTargetingMessage(core::TGravokRemotePlayer&, bool) override {}
    void SendQuitMessage() override {}
    void SendDeathMessage() override {}
    platform::TTickCount DeathTick(core::TGravokRemotePlayer&) override { return 0; }
    void ShowObservingTip() override {}
    void HideObservingTip() override {}
    void ShowNetworkReport(const core::TBattleReport&) override {}
};

struct TNoScores final : core::DScoreDialogs, core::DScoreFiles {
    std::string AskWinnerName(const core::TWinnerRequest&) override { return {}; }
    void ShowHighScores(const core::TScoreTables&, core::TGameMode) override {}
    platform::TBytes Load(const std::string&) override { return {}; }
    void Save(const std::string&, platform::TByteView) override {}
};

}  // namespace shell
