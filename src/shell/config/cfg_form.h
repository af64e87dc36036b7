#pragma once

#include <memory>
#include <string>

#include "core/settings/config.h"
#include "shell/config/status_page.h"
#include "shell/controls/parts.h"

class QTabWidget;

namespace shell {

class TGeneralPage;
class TInventoryPage;
class TKeysPage;

// The configuration dialog. Its pages edit a copy of the player's settings.
class TCfgForm final : public QDialog {
public:
    TCfgForm(QWidget* parent, const TShellDialogContext& context, TStatusSorting& sorting,
             const core::TConfig2& config, const TConfigFolder& folder, bool soundAvailable);

    // Stays open while keys clash or the folder is not valid.
    void accept() override;

    // What the user has chosen.
    std::unique_ptr<core::TConfig2> Commit() const { return core::CloneConfig(*Working_); }
    const std::string& FolderText() const;

protected:
    bool eventFilter(QObject* ok, QEvent* event) override;

private:
    void PageChanged();

    // Otherwise it shows the key at fault.
    bool CheckKeys();

    const std::unique_ptr<core::TConfig2> Working_;
    QTabWidget* Pages_;
    TInventoryPage* Inventory_ = nullptr;
    TKeysPage* Keys_ = nullptr;
    TGeneralPage* General_ = nullptr;
    const QWidget* ShownPage_ = nullptr;
};

}  // namespace shell
