#pragma once

#include <memory>

#include <QDialog>

#include "shell/controls/quick_hints.h"
#include "shell/shop/list_view_form.h"
#include "shell/shop/shop.h"
#include "shell/shop/single_view_form.h"

class QTabWidget;

namespace shell {

class TShopTree;

// The shop. It works on a copy of the player's settings.
class TShopForm final : public QDialog {
public:
    TShopForm(QWidget* parent, const TShellDialogContext& context, TShopSorting& sorting,
              const core::TConfig2& config, TShopPage initialPage);

    // The settings with every deal made.
    std::unique_ptr<core::TConfig2> Commit() const { return core::CloneConfig(*WorkingConfig_); }

private:
    TItemHandlers ItemHandlers();
    void AddPage(TShopPage page, const char* caption, const char* icon);
    TShopTree& ActiveTree() const;

    void PageChanged();
    void Refresh();
    void ShowSelection();
    void ShowContextMenu(const TShopItem& item, QPoint onScreen);

    // Does nothing with an action that the item does not offer.
    void Act(TShopAction action, const TShopItem& item);
    void Buy(const TShopItem& item);
    void EditProperties(const TShopItem& item);
    void EditCharges(const TShopItem& item);

    const TShellDialogContext& Context_;
    const std::unique_ptr<core::TConfig2> WorkingConfig_;
    TShop Shop_{*WorkingConfig_};
    TQuickHints Hints_;
    QLabel* CashInHandLabel_;
    QTabWidget* Pages_;
    QStackedWidget* Panels_;  // moves to the page that is shown
    TLViewForm* ListPanel_;
    TSingleViewForm* ItemPanel_;
    std::vector<TShopTree*> Trees_;  // by page
};

}  // namespace shell
