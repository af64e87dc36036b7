#include "shell/config/cfg_form.h"

#include <QFocusEvent>
#include <QTabWidget>

#include "platform/desktop/application.h"
#include "shell/config/general_page.h"
#include "shell/config/inventory_page.h"
#include "shell/config/keys_page.h"
#include "shell/config/style_page.h"
#include "shell/help/help_contexts.h"

namespace shell {
namespace {

constexpr QSize kSize(600, 420);

}  // namespace

TCfgForm::TCfgForm(QWidget* parent, const TShellDialogContext& context, TStatusSorting& sorting,
                   const core::TConfig2& config, const TConfigFolder& folder, bool soundAvailable)
    : QDialog(parent), Working_(core::CloneConfig(config)), Pages_(new QTabWidget(this)) {
    setWindowTitle("Configuration");
    std::future<TUsersList> users = StartUsersListing(folder);
    core::TGeneralConfigInfo& settings = Working_->General;

    Inventory_ = new TInventoryPage(context, *Working_);
    Pages_->addTab(Inventory_, "Inventory");
    Keys_ = new TKeysPage(context, *Working_);
    Pages_->addTab(Keys_, "Game Keys");
    Pages_->addTab(new TStylePage(context, settings.StyleName), "Style");
    Pages_->addTab(new TStatusPage(context, sorting, users.get(), settings.Player), "Status");
    General_ = new TGeneralPage(context, settings, folder, soundAvailable);
    Pages_->addTab(General_, "General");

    const TDialogButtons buttons(*this);
    OnClick(buttons.AddHelp(), [&context] { context.ShowHelp(kHelpConfiguring); });
    buttons.Ok->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages_);
    layout->addWidget(buttons.Row);
    SetTabOrder(*this);
    resize(kSize.expandedTo(minimumSizeHint()));

    connect(Pages_, &QTabWidget::currentChanged, this,
            platform::Guarded([this] { PageChanged(); }));
    PageChanged();
}

const std::string& TCfgForm::FolderText() const {
    return General_->FolderEdit().FolderText();
}

void TCfgForm::PageChanged() {
    if (ShownPage_ == Keys_ && Pages_->currentWidget() != Keys_ && !CheckKeys()) {
        return;
    }
    ShownPage_ = Pages_->currentWidget();
    if (ShownPage_ == Inventory_) {
        Inventory_->FocusTree();
    }
}

bool TCfgForm::CheckKeys() {
    if (Keys_->KeysAreSound()) {
        return true;
    }
    Pages_->setCurrentWidget(Keys_);
    // Not from inside a change of pages, which goes on to move the focus.
    Defer(this, [this] { Keys_->ReportFault(); });
    return false;
}

// Tabbing from the keys onto OK checks them. The focus also passes over OK when pages change.
bool TCfgForm::eventFilter(QObject* ok, QEvent* event) {
    if (event->type() == QEvent::FocusIn && ShownPage_ == Keys_ &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason) {
        Defer(this, [this, ok] {
            if (focusWidget() == ok) {
                CheckKeys();
            }
        });
    }
    return false;
}

void TCfgForm::accept() {
    if (!CheckKeys()) {
        return;
    }
    if (TFolderEdit& folder = General_->FolderEdit(); !folder.TakeText()) {
        Pages_->setCurrentWidget(General_);
        folder.ReportInvalidText();
        return;
    }
    QDialog::accept();
}

}  // namespace shell
