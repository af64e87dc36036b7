/*
 * Runs the whole program in a temporary game folder, with message boxes, display and user account
 * replaced by fakes, and lets a test work the main window as a player would. The settings can be
 * changed before Open, which builds the window from them. After that a test triggers menu items by
 * caption and sends keys. What to do in a modal dialog has to be arranged before the dialog opens.
 */
#pragma once

#include <gmock/gmock.h>
#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "platform/files.h"
#include "shell/profiles/profile_file.h"
#include "shell/startup/main_window.h"
#include "shell/startup/program.h"
#include "tests/shell/fixtures.h"
#include "tests/support/desktop/test_application.h"

namespace tests {

// Anna is logged in, in a game folder that holds only the picture libraries.
class TMainWindowFixture : public testing::Test {
protected:
    // Links instead of copies, so a test can remove or replace a library in its own folder.
    // Returns the folder so that the call fits into the initializer of Program.
    static std::filesystem::path Install(const std::filesystem::path& folder) {
        std::filesystem::create_symlink(GameFolder() / "MGravok.Dll", folder / "MGravok.Dll");
        for (const core::TStyleFacts& style : core::kStyleFacts) {
            std::filesystem::create_symlink(GameFolder() / style.StyleModuleName,
                                            folder / style.StyleModuleName);
        }
        return folder;
    }

    // Makes Anna's configuration the current one, which Config and Settings dereference.
    TMainWindowFixture() { Program.Profiles.CreateNewPlayerConfig({"Anna", "secret"}); }

    void Open() {
        Window.emplace(Program);
        Window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    }

    QAction& Item(const QString& caption) {
        const auto items = Form().Menu().findChildren<QAction*>();
        // Captions are compared whole, including the ampersand that marks the shortcut letter, as
        // in "&Training Game".
        const auto item = std::ranges::find(items, caption, &QAction::text);
        platform::Assert(item != items.end(), caption.toStdString(), "Menu");
        return **item;
    }

    static QAbstractButton& Button(QWidget& dialog, const QString& caption) {
        const auto buttons = dialog.findChildren<QAbstractButton*>();
        const auto button = std::ranges::find(buttons, caption, &QAbstractButton::text);
        platform::Assert(button != buttons.end(), caption.toStdString(), "Dialog");
        return **button;
    }

    template <typename TWidget>
    static TWidget& Control(QWidget& dialog, const QString& name = {}) {
        const auto widgets = dialog.findChildren<QWidget*>(name);
        // The cast finds classes that do not declare themselves to Qt's meta-object system.
        // Without a name, the first widget of the type is taken.
        const auto control = std::ranges::find_if(
            widgets, [](QWidget* widget) { return dynamic_cast<TWidget*>(widget) != nullptr; });
        platform::Assert(control != widgets.end(), name.toStdString(), "Dialog");
        return static_cast<TWidget&>(**control);
    }

    static std::string Text(QWidget& dialog, const QString& label) {
        return Control<QLabel>(dialog, label).text().toStdString();
    }

    // Has `answer` work the next modal dialog, which is cancelled should it stay open.
    void InNextDialog(std::function<void(QDialog&)> answer) {
        auto* watch = new QTimer(&Form());
        // With an interval of 0 the timer fires whenever the event loop is idle, also in the loop
        // that the dialog itself runs. Until a modal dialog is up, it does nothing.
        watch->callOnTimeout([watch, answer = std::move(answer)] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                // Stopped first, because the answer may run the event loop itself and would then
                // be called again.
                watch->stop();
                answer(*dialog);
                dialog->close();
            }
        });
        watch->start(0);
    }

    // A dialog counts as active as soon as its parent is, but gets no focus events yet.
    static bool AwaitFocus(QDialog& dialog) {
        dialog.activateWindow();
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }, 30000);
    }

    // Chooses the menu item and has `answer` work its dialog.
    void InDialogOf(const QString& item, std::function<void(QDialog&)> answer) {
        InNextDialog(std::move(answer));
        Item(item).trigger();
    }

    // Null while Anna has no profile file.
    std::unique_ptr<core::TConfig2> SavedConfig() const {
        const auto file = platform::FindFile(Program.ConfigFolder.ConfigFolder(), "Anna.con");
        // The password is the one given to Anna in the constructor.
        return file ? shell::DecodeProfile(platform::LoadFile(*file), "secret") : nullptr;
    }

    // Keys go to the native window, so Qt routes them by focus as it does real ones. Press and
    // Release are separate for tests that look at the state in between.
    void Press(Qt::Key key) { QTest::keyPress(Form().windowHandle(), key); }
    void Release(Qt::Key key) { QTest::keyRelease(Form().windowHandle(), key); }
    void Tap(Qt::Key key) { QTest::keyClick(Form().windowHandle(), key); }

    shell::TGameForm& Form() { return Window->Form(); }
    core::TGame& Game() { return Program.Core.Game(); }
    core::TConfig2& Config() { return *Program.Core.CurrentConfig(); }
    core::TGeneralConfigInfo& Settings() { return Config().General; }
    core::TStyleId Style() { return Program.Core.CurrentStyle().GetStyleIndex(); }
    std::string Caption() { return Form().windowTitle().toStdString(); }

    TTemporaryFolder Folder;
    TFakeMessageBoxes Boxes;
    TFakeDisplay Display;
    TFakeAccount Account;
    // Comes after the folder and the fakes it uses, and before the window, so the window is
    // destroyed while the program still exists.
    shell::TProgram Program{
        {Application(), Boxes, Display, Account, Install(Folder.Path()), Folder.Path() / "run"}};
    std::optional<shell::TMainWindow> Window;
};

}  // namespace tests
