/*
 * Creates the help book and its window on demand: each request goes through Prepare, which makes
 * both ready or reports failure, and then drives the window.
 */
#include "shell/help/help_viewer.h"

#include <utility>

#include <QApplication>

#include "platform/errors.h"
#include "shell/help/help_book.h"
#include "shell/help/help_window.h"

namespace shell {

THelpViewer::THelpViewer(std::filesystem::path helpFile, platform::TMessageBoxes& messageBoxes)
    : HelpFile_(std::move(helpFile)), MessageBoxes_(messageBoxes) {}

THelpViewer::~THelpViewer() {
    // The window refers to the book, so it must go first. If its owner has already destroyed it,
    // the QPointer is null and delete does nothing.
    delete Window_;
}

void THelpViewer::ShowContext(int context) {
    if (Prepare()) {
        Window_->ShowTopic(Book_->ContextTopic(context));
    }
}

void THelpViewer::ShowFinder() {
    if (Prepare()) {
        Window_->ShowFinder();
    }
}

bool THelpViewer::Prepare() {
    try {
        if (!Book_) {
            // A failed read leaves Book_ null, so the next request tries the file again.
            Book_ = std::make_unique<THelpBook>(HelpFile_);
        }
    } catch (const platform::EError&) {
        MessageBoxes_.Show(platform::TMessageKind::Warning,
                           "The help file " + HelpFile_.string() + " is missing or damaged.");
        return false;
    }

    // A modal dialog blocks every window but those that it owns.
    QWidget* const owner = QApplication::activeModalWidget();
    // When the modal owner has changed, the window is made anew, without its page history.
    if (!Window_ || Window_->parentWidget() != owner) {
        delete Window_;
        Window_ = new THelpWindow(*Book_, owner);
    }
    return true;
}

}  // namespace shell
