#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game/game_context.h"
#include "core/game/game_window.h"
#include "core/scores/score_dialogs.h"
#include "core/scores/score_files.h"
#include "core/styles/style_screen.h"
#include "tests/support/fake_surface.h"

namespace tests {

// Everything above the core but the network battle. It records what a user would see.
class TFakeShell final : public core::DGameWindow,
                         public core::DStyleScreen,
                         public core::DObservingTip,
                         public core::DScoreDialogs,
                         public core::DScoreFiles,
                         public core::DReportDialog,
                         public core::DProfileSaver {
public:
    struct TLabel {
        core::TLabelInfo Info;  // with the colour that it has now
        bool Bold = false;
        std::string Text{};
    };

    core::TShellServices Services(core::DNetworkGame& network);

    // Raises unless a label stands at that place.
    const TLabel& LabelAt(const core::TLabelInfo& place) const;

    TFakePaintBoxHost PaintBoxes;
    std::vector<const TLabel*> Labels;  // those that still exist
    std::string FontName;
    bool PlayScreen = false;
    bool TipShown = false;

    std::deque<std::string> WinnerNames;  // the user's answers; Cancel once they run out
    std::vector<core::TWinnerRequest> WinnerRequests;
    std::vector<core::TScoreTables> ShownScores;
    std::map<std::string, platform::TBytes> ScoreFiles;
    bool ScoreFilesWritable = true;

    std::vector<core::TBattleReport> Reports;
    int ProfileSaves = 0;

    // Stands for the message loop of every modal dialog.
    std::function<void()> WhileInDialog = [] {};

    bool OnPlayScreen() const override { return PlayScreen; }
    void RestoreScreen() override { PlayScreen = false; }
    void SetFontName(std::string_view name) override { FontName = name; }
    std::unique_ptr<core::DLabel> SetUpLabel(const core::TLabelInfo& info, bool bold) override;
    void ShowObservingTip() override { TipShown = true; }
    void HideObservingTip() override { TipShown = false; }
    std::string AskWinnerName(const core::TWinnerRequest& request) override;
    void ShowHighScores(const core::TScoreTables& tables, core::TGameMode mode) override;
    platform::TBytes Load(const std::string& fileName) override { return ScoreFiles.at(fileName); }
    void Save(const std::string& fileName, platform::TByteView bytes) override;
    void ShowNetworkReport(const core::TBattleReport& report) override;
    bool SaveCurrentConfig() override;
};

}  // namespace tests
