/*
 * Answers the core's requests for windows, dialogs and files from memory. The shell passes itself
 * for each service except the paint boxes and the network. Dialogs record their input first and
 * then run WhileInDialog, so a test can act while the dialog is open. Labels add themselves to a
 * list in the shell and leave it when they are destroyed.
 */
#include "tests/support/core/fake_shell.h"

#include <utility>

#include "platform/errors.h"

namespace tests {
namespace {

class TListedLabel final : public core::DLabel {
public:
    // Lists the address of the member, not of the parameter, so later changes of text or colour
    // show through Labels. The shell must outlive the label, whose destructor uses that list
    // again.
    TListedLabel(TFakeShell& shell, TFakeShell::TLabel label)
        : Shell_(shell), Label_(std::move(label)) {
        Shell_.Labels.push_back(&Label_);
    }
    ~TListedLabel() override { std::erase(Shell_.Labels, &Label_); }

    void SetText(const std::string& text) override { Label_.Text = text; }
    void SetColour(platform::TColor colour) override { Label_.Info.Colour = colour; }
    void BringToFront() override {}

private:
    TFakeShell& Shell_;
    TFakeShell::TLabel Label_;
};

}  // namespace

core::TShellServices TFakeShell::Services(core::DNetworkGame& network) {
    return {.Window = *this,
            .Screen = *this,
            .PaintBoxes = PaintBoxes,
            .ObservingTip = *this,
            .ScoreDialogs = *this,
            .ScoreFiles = *this,
            .ReportDialog = *this,
            .Profile = *this,
            .Network = network};
}

const TFakeShell::TLabel& TFakeShell::LabelAt(const core::TLabelInfo& place) const {
    for (const TLabel* label : Labels) {
        // Compares the bounds alone, since the colour may have changed since the label was set up.
        if (label->Info.Bounds() == place.Bounds()) {
            return *label;
        }
    }
    throw platform::EListError("No label stands there");
}

std::unique_ptr<core::DLabel> TFakeShell::SetUpLabel(const core::TLabelInfo& info, bool bold) {
    return std::make_unique<TListedLabel>(*this, TLabel{.Info = info, .Bold = bold});
}

std::string TFakeShell::AskWinnerName(const core::TWinnerRequest& request) {
    WinnerRequests.push_back(request);
    WhileInDialog();
    // Checked after the dialog's loop, so WhileInDialog can still add the answer.
    if (WinnerNames.empty()) {
        return "";
    }
    std::string name = std::move(WinnerNames.front());
    WinnerNames.pop_front();
    return name;
}

void TFakeShell::ShowHighScores(const core::TScoreTables& tables, core::TGameMode /*mode*/) {
    ShownScores.push_back(tables);
    WhileInDialog();
}

void TFakeShell::Save(const std::string& fileName, platform::TByteView bytes) {
    // Raises before the map is touched, so an earlier file of that name keeps its bytes.
    if (!ScoreFilesWritable) {
        throw platform::EFileError("Read-only");
    }
    ScoreFiles[fileName].assign(bytes.begin(), bytes.end());
}

void TFakeShell::ShowNetworkReport(const core::TBattleReport& report) {
    Reports.push_back(report);
    WhileInDialog();
}

bool TFakeShell::SaveCurrentConfig() {
    ++ProfileSaves;
    return true;
}

}  // namespace tests
