/*
 * Joins the form, the game and the commands into a working main window and takes them apart again.
 * The constructor has the game made from its own members, then ties form events, menu entries and
 * the application's exception hook to lambdas that call those members. The destructor removes the
 * hook and the handlers before it frees the game. A confirmed close, a changed resolution, a
 * missing style and a fatal error all end in TProgram::Terminate.
 */
#include "shell/startup/main_window.h"

#include <utility>

#include <QScopeGuard>

#include "platform/desktop/resolution_watch.h"
#include "shell/credits/about_form.h"
#include "shell/dialogs/about_dlg.h"
#include "shell/dialogs/error_box.h"
#include "shell/startup/program.h"

namespace shell {

TMainWindow::TMainWindow(TProgram& program)
    : Program_(program),
      Form_(program.Core),
      Games_(program.Core, Form_),
      Settings_(program.Core, Form_, Games_, program.Profiles, program.ConfigFolder),
      DialogContext_{.Style = program.Core.CurrentStyle(),
                     .ProgramResources = *program.Resources,
                     .Boxes = program.Boxes,
                     .Tickers = program.Tickers,
                     .ShowHelp = [&program](int context) { program.Help.ShowContext(context); }},
      ScoreFiles_(program.ProgramFolder),
      Network_(program, Form_, Games_),
      ErrorHandler_(*program.Resources, program.Boxes, ErrorActions()) {
    Settings_.CheckStyles();
    CreateGame();
    ConnectForm();
    ConnectMenu();
    // Set last, because a constructor that throws gets no destructor call: a hook set earlier
    // would stay behind and point to a window that is gone.
    FormerHook_ = Program_.Application.SetExceptionHook(
        [this](const std::exception& error) { ErrorHandler_.HandleException(error); });
}

// The body runs while the members are still alive, which the game needs, as it refers to them.
// Empty handlers before hide keep the form's own events from reaching Games_ or CloseQuery during
// the teardown.
TMainWindow::~TMainWindow() {
    Program_.Application.SetExceptionHook(std::move(FormerHook_));
    Form_.SetHandlers({});
    Form_.hide();
    Program_.Core.FreeGame();
}

void TMainWindow::Show() {
    Form_.show();
    Program_.Sounds.InitEngine(Program_.ProgramFolder);
    Settings_.UpdateMenu();
    if (Program_.LobbyLaunched) {
        // Queued, since a direct call would hold up Show, and the QApplication::exec that follows
        // it, for as long as Play takes. With Form_ as the receiver, Qt drops the call if the form
        // is destroyed first.
        QMetaObject::invokeMethod(&Form_,
                                  platform::Guarded([this] { Games_.Play(core::gmNetworkBattle); }),
                                  Qt::QueuedConnection);
    }
}

void TMainWindow::CreateGame() {
    // The game refers to this object's members, so it must not outlive a failed construction.
    auto undo = qScopeGuard([this] { Program_.Core.FreeGame(); });
    Program_.Core.CreateGame({.Window = Form_,
                              .Screen = Form_.Labels(),
                              .PaintBoxes = Form_.PaintBoxes(),
                              .ObservingTip = Network_,
                              .ScoreDialogs = ScoreDialogs_,
                              .ScoreFiles = ScoreFiles_,
                              .ReportDialog = Network_,
                              .Profile = Program_.Profiles,
                              .Network = Network_.Game()});
    // This and the repaint come before the dismissal, so a throw from either still frees the game
    // just made.
    Settings_.ApplyMenuSettings();
    Form_.Repaint();
    undo.dismiss();
}

void TMainWindow::ConnectForm() {
    Form_.SetHandlers({
        .GameKey = [this](platform::TVirtualKey key) { Games_.GameKey(key); },
        .Deactivate = [this] { Games_.Deactivate(); },
        .CloseQuery = [this] { return CloseQuery(); },
    });
    platform::WatchResolution(Form_, platform::Guarded([this] { DisplayChanged(); }));
}

void TMainWindow::ConnectMenu() {
    // ChangeStyle and Configure go through Restyle because they can lose the style; the other
    // entries call straight through. Exit closes the form and leaves Terminate to CloseQuery, once
    // the player agrees.
    Form_.Menu().SetHandlers({
        .ChooseMode = [this](core::TGameMode mode) { Games_.ChooseMode(mode); },
        .NewXGame = [this] { Games_.Play(Form_.Menu().NewXMode()); },
        .PauseGame = [this] { Games_.TogglePause(); },
        .HighScores = [this] { Program_.Core.Game().ShowHighScores(); },
        .Exit = [this] { Form_.close(); },
        .ChangeStyle = [this](core::TStyleId id) { Restyle([&] { Settings_.ChangeStyle(id); }); },
        .ChangeSkill = [this](core::TSkill skill) { Settings_.ChangeSkill(skill); },
        .SwitchOption = [this](TOption option, bool on) { Settings_.SwitchOption(option, on); },
        .Configure = [this] { Restyle([this] { Dialogs_.Configure(); }); },
        .Shop = [this](TShopPage page) { Dialogs_.OpenShop(page); },
        .HelpTopics = [this] { Program_.Help.ShowFinder(); },
        .Help = [this](int context) { Program_.Help.ShowContext(context); },
        .About = [this] { ShowAbout(); },
    });
}

// Called from the constructor's initialiser list, so the actions merely capture this. They run
// only after the hook is set, at the end of the construction.
TGlobalErrorHandler::TActions TMainWindow::ErrorActions() {
    return {
        .InterruptGame = [this] { Program_.Core.Game().Deactivate(); },
        .ShowErrorWithHelp = [this](const auto& text) { ShowErrorWithHelp(text, Program_.Help); },
        .Terminate = [this] { Program_.Terminate(); },
    };
}

void TMainWindow::Restyle(const std::function<void()>& command) {
    try {
        command();
    } catch (const EInitializationError&) {
        // Without this catch the error would count as an ordinary one for HandleException, which
        // drops those, and the program would go on without a style. The form goes first, so that
        // it does not stand behind the message.
        Form_.hide();
        Program_.ReportNoStyles();
    }
}

void TMainWindow::ShowAbout() {
    CreditsForm_ = std::make_unique<TAboutForm>(&Form_, DialogContext_);
    if (!AboutDlg_) {
        AboutDlg_ = std::make_unique<TAboutDlg>(&Form_, Program_.Core.CurrentStyle().MainLibrary(),
                                                Program_.Settings.SiteRootUrl,
                                                Program_.ProgramFolder, Program_.Boxes);
    }
    Form_.RunColourfulDialog([this] { AboutDlg_->exec(); });
}

bool TMainWindow::CloseQuery() {
    const bool confirmed = Program_.Boxes.Confirm("End Gravok Fracas?");
    // Written whatever the answer was, so a refused close does this too.
    Program_.ConfigFolder.WritePointerFile();
    if (confirmed) {
        // Needed besides the closing of the form: DesktopMain switches off quitting on the last
        // closed window, so the event loop would run on.
        Program_.Terminate();
    }
    return confirmed;
}

void TMainWindow::DisplayChanged() {
    // Another change may arrive while the box below is open. Nothing sets the flag back, so only
    // the first one gets past this line.
    if (std::exchange(DisplayChanged_, true)) {
        return;
    }
    Program_.Core.Game().Deactivate();
    Form_.hide();
    Program_.Boxes.Show(platform::TMessageKind::Information,
                        "You have changed the resolution on the fly. Gravok Fracas will close "
                        "because of resource conflicts. Run again.");
    Program_.Terminate();
}

}  // namespace shell
