/*
 * Plays the whole program from outside: keys, clicks and signals go in through Computer and Anna,
 * and the results are read from window titles, screen pixels, exit codes and files in the
 * installation folder. Whether a piece has reached a place is found by comparing the screen with
 * the style's background picture, so the helpers must be told the style in play and must start
 * from bare boards. The program runs at its own pace, so the tests wait for a window or a picture
 * before they act on it. The profile is read only after the program has ended.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/board/cell.h"
#include "core/scores/score_table.h"
#include "core/styles/display_metrics.h"
#include "platform/desktop/images.h"
#include "platform/files.h"
#include "platform/resources/packed_library.h"
#include "shell/profiles/profile_file.h"
#include "tests/e2e/driver/boards.h"
#include "tests/e2e/driver/player.h"
#include "tests/e2e/driver/waiting.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using core::TPanelSide;
using core::TStyleId;
using platform::TRect;

class PlayingTest : public testing::Test {
protected:
    // Computer and Metrics must get the same screen size, because all window bounds, board corners
    // and picture offsets are worked out from Metrics and then looked up on Computer's screen.
    explicit PlayingTest(platform::TSize screen = {1024, 768})
        : Computer(screen), Metrics(screen) {}

    // Decodes with the password that these tests expect for Anna, and dereferences the result
    // unchecked, so call it only once the program has ended and a profile has been written.
    core::TGeneralConfigInfo SavedSettings() const {
        return shell::DecodeProfile(platform::LoadFile(Computer.Installation() / "Users/Anna.con"),
                                    "secret")
            ->General;
    }

    // Whether that part of the screen is the style's background, pixel for pixel.
    bool ShowsBackground(TStyleId style, const TRect& area) const {
        const auto library = platform::TPackedResourceFolder(Computer.Installation())
                                 .Open(StyleFacts(style).StyleModuleName);
        const std::string name =
            std::string(StyleFacts(style).Name).append(Metrics.ResolutionSuffix) + "Back";
        const QImage background =
            platform::DecodeImage(library->Load(platform::TResourceKind::Bitmap, name));
        const TPicture shown = Computer.Screen().Capture(area);
        // The area is in screen coordinates and the picture in window coordinates. With the window
        // at {192, 144}, an area that starts at {200, 150} is compared from picture pixel {8, 6}
        // on.
        const platform::TPoint origin = area.TopLeft() - Metrics.WindowOrigin;
        for (int y = 0; y < area.Height(); ++y) {
            for (int x = 0; x < area.Width(); ++x) {
                // A single differing pixel is enough for a no, which is how callers notice even
                // the edge of a piece. An area without pixels counts as background.
                if (QColor(shown.At({x, y})) != background.pixelColor(origin.X + x, origin.Y + y)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Waits until a new game is fully drawn and no piece lies in either left corner. The helpers
    // that drop a piece take any change in a corner as its arrival, so they need this state first.
    TWindow AwaitBareBoards(TStyleId style) const {
        const TRect bounds = MakeBounds(Metrics.WindowOrigin, Metrics.Window);
        Await("the play screen's place", [&] { return Anna.AwaitPlayScreen().Bounds == bounds; });
        TWindow window = Anna.AwaitPlayScreen();
        // The strip is the top four pixel rows over the full width of the window. Together with
        // the two corners it shows that the right style has been painted, without touching places
        // where pieces are falling.
        Await("the background", [&] {
            return ShowsBackground(style,
                                   {bounds.Left, bounds.Top, bounds.Right, bounds.Top + 4}) &&
                   ShowsBackground(style, LeftCorner(window, TPanelSide::Left, style)) &&
                   ShowsBackground(style, LeftCorner(window, TPanelSide::Right, style));
        });
        return window;
    }

    // The lowest cells along the left wall, which no piece reaches by itself.
    TRect LeftCorner(const TWindow& window, TPanelSide side, TStyleId style) const {
        // One cell wide and four high. With cells of 20 pixels and a board whose left is 100 and
        // bottom 500, this gives left 100, top 420, right 120, bottom 500.
        const TRect board = BoardBounds(window, side, style);
        return {board.Left, board.Bottom - 4 * Metrics.CellSize, board.Left + Metrics.CellSize,
                board.Bottom};
    }

    // The corner must be bare beforehand, or the wait ends at once without a piece having moved.
    // Six presses are for a piece still where it entered; SteerToTheLeftWall copes with any
    // column.
    void DropAtTheLeftWall(const std::string& left, const std::string& drop, const TRect& corner,
                           TStyleId style) {
        Computer.Press({left, left, left, left, left, left, drop});
        Await("a piece in the corner", [&] { return !ShowsBackground(style, corner); });
    }

    // Soon, long before a stack of unsteered pieces could end the game and cover the board.
    void SteerToTheLeftWall(const TWindow& window, TPanelSide side,
                            const std::string& left = "Left", const std::string& drop = "Down") {
        // The style is fixed, so this helper serves only games played in Mystic. In another style
        // the corner would differ from the picture from the start and the check would pass without
        // a piece.
        const TStyleId style = TStyleId::Mystic;
        const TRect corner = LeftCorner(window, side, style);
        // From any column, so also after a piece has been moved.
        std::vector<std::string> keys(core::kBoardColumns - 1, left);
        // The drop has to come last, after one press fewer than there are columns: on a board of
        // 10 columns, 9 presses bring even a piece in the last column to the first.
        keys.push_back(drop);
        Computer.Press(keys);
        // Keys that the game ignores leave the corner bare until kSteeringTime is over. That is
        // reported as a failure of steering, and the test goes on.
        EXPECT_TRUE(Eventually([&] { return !ShowsBackground(style, corner); }, kSteeringTime))
            << "The piece did not go to the left wall";
    }

    static constexpr std::chrono::seconds kSteeringTime{10};

    TComputer Computer;
    core::TDisplayMetrics Metrics;
    // Built from Computer, so it has to be declared after it: members are constructed in the order
    // of declaration and destroyed in reverse.
    TPlayer Anna{Computer, "Anna"};
};

class EveryScreenTest : public PlayingTest, public testing::WithParamInterface<platform::TSize> {
protected:
    EveryScreenTest() : PlayingTest(GetParam()) {}

    // For a player who has not chosen a mode yet: F2 then asks in the New Game dialog. Once a mode
    // has been played, F2 starts it directly, as later steps of the tests rely on.
    void PlayTraining() {
        Computer.Press({"F2"});
        Computer.AwaitActive("New Game");
        Computer.Press({"space", "Return"});
        const TWindow window = AwaitBareBoards(TStyleId::Mystic);

        Computer.Press({"F3"});
        Anna.AwaitPause();
        Computer.Press({"F3"});
        Anna.AwaitPlayScreen();
        // The corner is taken from the window as it was before the pause, which holds because
        // pausing does not move the window.
        DropAtTheLeftWall("Left", "Down", LeftCorner(window, TPanelSide::Left, TStyleId::Mystic),
                          TStyleId::Mystic);
        Computer.Press({"Escape"});
    }

    // Expects a two-player game to be starting already, and leaves it by Escape from the pause,
    // where PlayTraining leaves from running play.
    void PlayHandToHand(TStyleId style) {
        const TWindow window = AwaitBareBoards(style);
        const TRect right = LeftCorner(window, TPanelSide::Right, style);
        DropAtTheLeftWall("j", "space", LeftCorner(window, TPanelSide::Left, style), style);
        // The left player's keys must not have moved the right player's piece. This has to be
        // checked before the right player steers, since the next line fills that corner.
        EXPECT_TRUE(ShowsBackground(style, right));
        DropAtTheLeftWall("Left", "Down", right, style);

        Computer.Press({"F3"});
        Anna.AwaitPause();
        Computer.Press({"Escape"});
    }
};

TEST_P(EveryScreenTest, ANewPlayerPlaysQuitsAndComesBackToTheSameSettings) {
    Anna.StartGame();
    Anna.SignUp();
    Anna.ChooseMenu("oh");  // no high scores
    PlayTraining();
    // These three choices come back in the expected settings below: sc as the style Classic, kr as
    // the skill Rookie, gnh as the mode gmHandToHand.
    Anna.ChooseMenu("sc");
    Anna.ChooseMenu("kr");
    Anna.ChooseMenu("gnh");
    PlayHandToHand(TStyleId::Classic);
    ASSERT_EQ(Anna.Quit(), 0);

    // Fields not named here keep their defaults, so the comparison also fails when a setting that
    // nobody touched was saved with another value.
    const core::TGeneralConfigInfo settings{
        .StyleName = "Classic",
        .DefaultMode = core::gmHandToHand,
        .Skill = core::TSkill::Rookie,
        .TrackHighScores = false,
        .Player = {.Name = "Anna", .Password = "secret", .Money = 165}};
    EXPECT_EQ(SavedSettings(), settings);

    // Her name is offered, so a password is all that she types.
    Anna.StartGame();
    Computer.AwaitActive("Gravok Fracas - Login");
    // A wrong password must lead to an error and back to the login, not end the program or let her
    // in.
    Computer.Type("sesame\n");
    Anna.Dismiss("Error");
    Computer.AwaitActive("Gravok Fracas - Login");
    Computer.Type("secret\n");
    Anna.AwaitMenus();
    // No dialog is expected this time: F2 starts the saved mode, hand to hand, in the saved style.
    Computer.Press({"F2"});
    PlayHandToHand(TStyleId::Classic);
    ASSERT_EQ(Anna.Quit(), 0);
    // A second session without changes has to write back the same settings, the money included.
    EXPECT_EQ(SavedSettings(), settings);
}

// The width becomes the end of the test's name, 1024 or 640. GoogleTest needs unique names, so a
// further screen must differ in width or the naming must change.
INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenTest,
                         testing::Values(platform::TSize{1024, 768}, platform::TSize{640, 480}),
                         [](const auto& test) { return std::to_string(test.param.Width); });

TEST_F(PlayingTest, AKeyChangedInTheConfigurationSteersTheNextGame) {
    Anna.StartGame();
    Anna.SignUp();
    Anna.ChooseMenu("oc");
    Computer.AwaitActive("Configuration");
    Computer.Press({"ctrl+Tab", "Tab", "s", "Tab", "q", "Return"});  // Drop, then Left
    Anna.ChooseMenu("gnt");
    const TWindow window = AwaitBareBoards(TStyleId::Mystic);
    // Presses the new keys, q six times and then s once. Had either key not been taken over, the
    // piece would not reach the corner and the wait would not be met.
    DropAtTheLeftWall("q", "s", LeftCorner(window, TPanelSide::Left, TStyleId::Mystic),
                      TStyleId::Mystic);
}

TEST_F(PlayingTest, LeavingTheWindowPausesUntilThePlayerResumes) {
    Anna.StartGame();
    Anna.SignUp();
    Anna.ChooseMenu("gnt");
    const TWindow window = Anna.AwaitPlayScreen();
    Computer.Minimise(window);
    Computer.AwaitWindow("the minimised pause", [&](const TWindow& each) {
        return each.Minimised && each.Title == Anna.Caption() + " [Paused]";
    });
    // Coming back to the window must not resume the game by itself: the pause is still expected
    // after this, and only F3 ends it.
    Computer.Activate(window);
    Anna.AwaitPause();
    Computer.Press({"F3"});
    AwaitBareBoards(TStyleId::Mystic);
}

// How a local game comes to be paused. F3 plays on after each.
struct TPauseCause {
    // Goes into the failure trace and into the picture's file name.
    const char* Name;
    std::function<void(TComputer&, const TWindow&)> Pause;
    // Set only for the pause key. The other causes pause the game by taking the focus away, and
    // then the sign shows without the box.
    bool ShowsPauseBox = false;
};

// Where the close question has its No button, with the fonts that the tests use.
platform::TPoint NoButton(const TWindow& box) {
    // A quarter of the width in from the right and 23 pixels up from the bottom: a box from 400 to
    // 600 across with its bottom at 400 is clicked at {550, 377}.
    return {box.Bounds.Right - box.Bounds.Width() / 4, box.Bounds.Bottom - 23};
}

// The player reads the question for a moment, long enough for the main window to know that it
// has lost the focus.
constexpr std::chrono::milliseconds kReadingTime{500};

const TPauseCause kPauseCauses[] = {
    {"CloseQuestionByKey",
     [](TComputer& computer, const TWindow&) {
         computer.Press({"alt+F4"});
         computer.AwaitActive("Confirm");
         // Without this wait the answer could arrive before the main window has noticed the loss
         // of focus, and the game would run on with no pause to look at.
         std::this_thread::sleep_for(kReadingTime);
         computer.Press({"n"});
     }},
    {"CloseQuestionByMouse",
     [](TComputer& computer, const TWindow&) {
         computer.Press({"alt+F4"});
         const TWindow box = computer.AwaitActive("Confirm");
         std::this_thread::sleep_for(kReadingTime);
         computer.Click(NoButton(box));
     }},
    {"AnotherWindow",
     [](TComputer& computer, const TWindow& window) {
         computer.Minimise(window);
         // The window is brought back only after the pause has shown in its title; sooner, the
         // game might not have paused yet. No player is at hand here, so the end of the title has
         // to do.
         computer.AwaitWindow("the minimised pause", [&](const TWindow& each) {
             return each.Minimised && each.Title.ends_with(" [Paused]");
         });
         computer.Activate(window);
     }},
    {"PauseKey", [](TComputer& computer, const TWindow&) { computer.Press({"F3"}); }, true},
};

class PauseSignTest : public PlayingTest, public testing::WithParamInterface<platform::TSize> {
protected:
    PauseSignTest() : PlayingTest(GetParam()) {}
    // A strip down the middle of the sign, where the background shows while play goes on.
    TRect SignStrip() const {
        // Multiplying before dividing matters in whole numbers, as 62 / 100 alone is 0. In a
        // window 480 high the middle lies 480 * 62 / 100 = 297 pixels below the window's top.
        const platform::TPoint middle{Metrics.WindowOrigin.X + Metrics.Window.Width / 2,
                                      Metrics.WindowOrigin.Y + Metrics.Window.Height * 62 / 100};
        return {middle.X - 3, middle.Y - 2 * Metrics.CellSize, middle.X + 3,
                middle.Y + 2 * Metrics.CellSize};
    }

    // Where GRAVOK_SHOTS names a folder, a person may look at the sign there afterwards. Pictures
    // of the small window have its width in their names.
    void KeepPicture(const TWindow& window, const std::string& name) const {
        if (const char* folder = std::getenv("GRAVOK_SHOTS")) {
            // The cell size tells the two window sizes apart. A small window 640 wide turns the
            // name pause-PauseKey into pause-PauseKey-640.png, so runs at both sizes can share a
            // folder.
            const std::string size =
                Metrics.CellSize == core::WindowMetrics(core::TWindowSize::Large).CellSize
                    ? ""
                    : "-" + std::to_string(Metrics.Window.Width);
            Computer.Screen()
                .Capture(window.Bounds)
                .Save(fs::path(folder) / (name + size + ".png"));
        }
    }

    // The sign comes with the pause and leaves no trace when F3 plays on.
    // The pause box lies in the middle of the window, where no label does.
    TRect PauseBoxStrip() const {
        const platform::TPoint middle =
            Metrics.WindowOrigin +
            platform::TPoint{Metrics.Window.Width / 2, Metrics.Window.Height / 2};
        return {middle.X - 3, middle.Y - 3, middle.X + 3, middle.Y + 3};
    }

    // Needs a game that has just started in the given style, and leaves it running again. The
    // pause is passed in as a function, so that every cause goes through the same checks.
    void SeeTheSignComeAndGo(TStyleId style, const std::string& name,
                             const std::function<void(const TWindow&)>& pause,
                             bool showsPauseBox = true) {
        const TWindow window = AwaitBareBoards(style);
        // Makes sure that the strip is plain background before the pause, or a later difference
        // would not prove that a sign has come. A failed ASSERT leaves only this function, and the
        // caller's loop goes on.
        ASSERT_TRUE(ShowsBackground(style, SignStrip()));
        pause(window);
        Anna.AwaitPause();
        // A message box that has just been answered may still be on the screen for a moment, over
        // the middle of the window and the sign.
        Await(showsPauseBox ? "the pause box" : "no pause box",
              [&] { return ShowsBackground(style, PauseBoxStrip()) != showsPauseBox; });
        // Comes after the wait for the middle of the window, because an answered message box that
        // still covers the strip would pass for the sign.
        Await("the pause sign", [&] { return !ShowsBackground(style, SignStrip()); });
        KeepPicture(window, name);
        Computer.Press({"F3"});
        Anna.AwaitPlayScreen();
        Await("the background where the sign was",
              [&] { return ShowsBackground(style, SignStrip()); });
    }
};

TEST_P(PauseSignTest, EveryPauseShowsTheSignUntilF3PlaysOn) {
    Anna.StartGame();
    Anna.SignUp();
    Anna.ChooseMenu("gnt");
    for (const TPauseCause& cause : kPauseCauses) {
        SCOPED_TRACE(cause.Name);
        // The first cause uses the game that the menu has just started. The others find the
        // previous game still running, and need new, bare boards for AwaitBareBoards.
        if (&cause != &kPauseCauses[0]) {
            Computer.Press({"F2"});  // a new game, long before a stack of pieces could end it
        }
        SeeTheSignComeAndGo(
            TStyleId::Mystic, std::string("pause-") + cause.Name,
            [&](const TWindow& window) { cause.Pause(Computer, window); }, cause.ShowsPauseBox);
    }
}

TEST_P(PauseSignTest, TheSignWearsEveryStylesLook) {
    Anna.StartGame();
    Anna.SignUp();
    Anna.ChooseMenu("oh");  // no high scores
    // The order counts: Mystic is what a new player starts with, so it needs no choice and must
    // come first. Each later entry changes the style from the menus that the previous round
    // returned to.
    const std::pair<TStyleId, std::function<void()>> styles[] = {
        {TStyleId::Mystic, [] {}},
        {TStyleId::Classic, [&] { Anna.ChooseMenu("sc"); }},
        {TStyleId::Digital, [&] { Anna.ChooseMenu("sd"); }},
        // The menu has no item for it.
        {TStyleId::EatMe,
         [&] {
             // The program has to be gone before its profile is edited, since it saves the profile
             // as it ends and would overwrite the change.
             ASSERT_EQ(Anna.Quit(), 0);
             const fs::path file = Computer.Installation() / "Users/Anna.con";
             auto profile = shell::DecodeProfile(platform::LoadFile(file), "secret");
             profile->General.StyleName = "Eatme";
             platform::SaveFile(file, shell::EncodeProfile(*profile));
             Anna.StartGame();
             Computer.AwaitActive("Gravok Fracas - Login");
             Computer.Type("secret\n");
         }},
    };
    for (const auto& [style, choose] : styles) {
        const std::string name(StyleFacts(style).Name);
        SCOPED_TRACE(name);
        choose();
        Anna.ChooseMenu("gnt");
        SeeTheSignComeAndGo(style, "pause-" + name,
                            [&](const TWindow&) { Computer.Press({"F3"}); });
        // Play is running again after the helper, so the game must be left and the menus be back
        // before the next style can be chosen.
        Computer.Press({"Escape"});
        Anna.AwaitMenus();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PauseSignTest,
                         testing::Values(platform::TSize{1024, 768}, platform::TSize{640, 480}),
                         [](const auto& test) { return std::to_string(test.param.Width); });

TEST_F(PlayingTest, AHeldKeyActsOnlyOnItsRelease) {
    Anna.StartGame();
    Anna.SignUp();
    Anna.ChooseMenu("gnt");
    const TWindow window = AwaitBareBoards(TStyleId::Mystic);
    const TRect board = BoardBounds(window, TPanelSide::Left);
    // The whole lowest row, not just a corner: the first piece is not steered, so it may come to
    // rest in any column.
    const TRect floor{board.Left, board.Bottom - Metrics.CellSize, board.Right, board.Bottom};

    // The key repeats many times while the first piece falls, which a pause would stop.
    Computer.Hold("F3");
    Await("the first piece's landing", [&] {
        EXPECT_FALSE(Computer.FindWindow(Anna.Caption() + " [Paused]"));
        // A failed check ends the wait at once. In a game that had paused wrongly the piece would
        // never land, and the test would wait for nothing.
        return HasFailure() || !ShowsBackground(TStyleId::Mystic, floor);
    });
    Computer.Release("F3");
    Anna.AwaitPause();
}

// A dialog that opens during play, and how the player answers it. One that ends the game leaves
// the next game to steer.
struct TDialogDuringPlay {
    const char* Name;
    std::function<void(TComputer&, TPlayer&)> OpenAndAnswer;
    bool EndsTheGame = false;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of
// TDialogDuringPlay. Without it a parameter would be printed as raw bytes.
void PrintTo(const TDialogDuringPlay& dialog, std::ostream* out) {
    *out << dialog.Name;
}

// In Training, with the drop key held from before the winner's dialog opens until after.
void EndTheGameWithDownHeld(TComputer& computer) {
    // Nobody steers, so the pieces pile up until the game ends. The key then goes up while the
    // dialog is active, and the game's own window does not get that release.
    computer.Hold("Down");
    computer.AwaitActive("New Winner");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // some repeats
    computer.Release("Down");
}

const TDialogDuringPlay kDialogsDuringPlay[] = {
    // The window manager takes Alt+F4, and with it the key-up of Alt.
    {"CloseQuestionByKey",
     [](TComputer& computer, TPlayer&) {
         computer.Press({"alt+F4"});
         computer.AwaitActive("Confirm");
         // Answered without the reading time of kPauseCauses, so the game may or may not have
         // paused. The steering test copes with both.
         computer.Press({"n"});
     }},
    {"CloseQuestionByMouse",
     [](TComputer& computer, TPlayer&) {
         computer.Press({"alt+F4"});
         computer.Click(NoButton(computer.AwaitActive("Confirm")));
     }},
    {"PauseBoxWithAKeyHeld",
     [](TComputer& computer, TPlayer& player) {
         // Pressed in running play but released under the pause box, so the key changes state
         // while the game is not listening.
         computer.Hold("Right");
         computer.Press({"F3"});
         player.AwaitPause();
         computer.Release("Right");
     }},
    {"WinnersDialogWithAKeyHeld",
     [](TComputer& computer, TPlayer&) {
         EndTheGameWithDownHeld(computer);
         computer.Press({"Return"});
         computer.AwaitActive("Gravok Fracas High Scores");
         computer.Press({"Escape"});
     },
     true},
    {"MessageBoxAfterTheWinnersDialog",
     [](TComputer& computer, TPlayer& player) {
         // Must be done before the game ends: a folder in the place of Training's score file makes
         // the saving fail, which brings up the extra message box.
         fs::create_directory(computer.Installation() / "TScores.info");  // cannot be replaced
         EndTheGameWithDownHeld(computer);
         computer.Press({"Return"});
         player.Dismiss("Information");  // the table could not be saved
         computer.AwaitActive("Gravok Fracas High Scores");
         computer.Press({"Escape"});
     },
     true},
};

class SteeringTest : public PlayingTest, public testing::WithParamInterface<TDialogDuringPlay> {
protected:
    // Longer than the main window takes to tell whether it has lost the focus.
    static constexpr std::chrono::milliseconds kFocusCheck{500};
};

TEST_P(SteeringTest, LeftStillMovesThePieceOnceTheDialogIsAnswered) {
    Anna.StartGame();
    Anna.SignUp();
    Anna.ChooseMenu("gnt");
    TWindow window = AwaitBareBoards(TStyleId::Mystic);
    GetParam().OpenAndAnswer(Computer, Anna);
    // The finished game's window details are no longer used: F2 starts another game in the same
    // mode, and its window is fetched anew.
    if (GetParam().EndsTheGame) {
        Anna.AwaitMenus();
        Computer.Press({"F2"});
        window = AwaitBareBoards(TStyleId::Mystic);
    } else {
        // A box answered at once leaves the game running; one that took the focus paused it.
        Await("the end of the dialog", [&] {
            const auto active =
                Computer.FindWindow([](const TWindow& each) { return each.Active; });
            return active && active->Id == window.Id;
        });
        // The pause may set in a little after the focus was lost, so asking at once could miss it.
        // F3 may be pressed only if the game is paused, as it would pause a running one.
        std::this_thread::sleep_for(kFocusCheck);
        if (Computer.FindWindow(Anna.Caption() + " [Paused]")) {
            Computer.Press({"F3"});
        }
        Anna.AwaitPlayScreen();
    }
    SteerToTheLeftWall(window, TPanelSide::Left);
}

// The names become parts of test names, so they must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Dialogs, SteeringTest, testing::ValuesIn(kDialogsDuringPlay),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(PlayingTest, TheDropKeyHeldAsTheGameEndsTypesNothingIntoTheWinnersName) {
    Anna.StartGame();
    Anna.SignUp();
    Anna.ChooseMenu("gnh");
    AwaitBareBoards(TStyleId::Mystic);
    Computer.Hold("space");
    const TWindow left = Computer.AwaitActive("New Winner");
    std::this_thread::sleep_for(std::chrono::seconds(1));  // many repeats
    Computer.Release("space");
    // End puts the cursor behind the offered name and drops any selection, so the mark is added to
    // it. Anna then becomes Anna!, while a space typed by the held key would show up in the saved
    // name.
    Computer.Press({"End"});
    Computer.Type("!\n");
    // Both players' dialogs have the same title, so only the window's Id tells that the second has
    // opened and the first is not just still closing.
    Computer.AwaitWindow("the right player's dialog", [&](const TWindow& window) {
        return window.Title == "New Winner" && window.Active && window.Id != left.Id;
    });
    Computer.Press({"Escape"});
    Computer.AwaitActive("Gravok Fracas High Scores");
    Computer.Press({"Escape"});
    const auto table =
        core::ReadScoreFile(platform::LoadFile(Computer.Installation() / "HScores.info"));
    ASSERT_FALSE(table.Entries().empty());
    EXPECT_EQ(table.Entries().front().Name, "Anna!");

    Anna.AwaitMenus();
    Computer.Press({"F2"});
    const TWindow window = AwaitBareBoards(TStyleId::Mystic);
    // The release of space went to the dialog, so this also checks that the left player's drop key
    // works in the next game. The right player follows with the default keys.
    SteerToTheLeftWall(window, TPanelSide::Left, "j", "space");
    SteerToTheLeftWall(window, TPanelSide::Right);
}

TEST_F(PlayingTest, AnotherResolutionEndsTheProgramWithTheProfileSaved) {
    Anna.StartGame();
    Anna.SignUp();
    Anna.ChooseMenu("gna");
    Anna.AwaitPlayScreen();
    // The program is expected to tell the player and then end normally by itself. The mode chosen
    // just before, gna, must be found in the profile as gmSelfAttack.
    Computer.ChangeResolution({800, 600});
    Anna.Dismiss("Information");
    ASSERT_EQ(Anna.Program().AwaitExit(), 0);
    EXPECT_EQ(SavedSettings().DefaultMode, core::gmSelfAttack);
}

TEST_F(PlayingTest, ATerminationSignalSavesTheProfileEvenUnderADialog) {
    Anna.StartGame();
    Anna.SignUp();
    Anna.ChooseMenu("kp");
    Anna.ChooseMenu("ha");
    Computer.AwaitActive("About");
    // Sent while About is open, so the program has to close from within a dialog. Exit code 0
    // shows that it ended in an orderly way and was not simply killed.
    Anna.Program().Signal(SIGTERM);
    ASSERT_EQ(Anna.Program().AwaitExit(), 0);
    EXPECT_EQ(SavedSettings().Skill, core::TSkill::Pro);
}

TEST_F(PlayingTest, ATerminationSignalEndsAStartUpThatWaitsInAMessageBox) {
    // A plain file takes the name of the folder for the profiles, so the start-up stops at a
    // warning before any login.
    platform::SaveFile(Computer.Installation() / "Users", platform::AsBytes("no folder"));
    Anna.StartGame();
    Computer.AwaitActive("Warning");
    Anna.Program().Signal(SIGTERM);
    EXPECT_EQ(Anna.Program().AwaitExit(), 0);
}

TEST_F(PlayingTest, CancellingTheLoginLeavesNoProfile) {
    Anna.StartGame();
    // Goes only as far as the form for a new player, where SignUp would complete it. The first
    // Escape then leads back to the login and the second ends the program.
    Anna.LogIn();
    Computer.AwaitActive("Gravok Fracas - New Player");
    Computer.Press({"Escape"});
    Computer.AwaitActive("Gravok Fracas - Login");
    Computer.Press({"Escape"});
    ASSERT_EQ(Anna.Program().AwaitExit(), 0);
    // is_empty throws when the path does not exist, so this also requires that the folder itself
    // is there.
    EXPECT_TRUE(fs::is_empty(Computer.Installation() / "Users"));
}

TEST_F(PlayingTest, MissingLibrariesAreReportedAndEndTheProgram) {
    for (const core::TStyleFacts& style : core::kStyleFacts) {
        // remove only returns false for a file that is already gone, so styles that shared a
        // module would do no harm here.
        fs::remove(Computer.Installation() / style.StyleModuleName);
    }
    Anna.StartGame();
    Anna.SignUp();
    Anna.Dismiss("Error");
    EXPECT_EQ(Anna.Program().AwaitExit(), 0);

    // This library is needed earlier than those of the styles: the error is expected before any
    // login, and the exit code is 2 instead of 0.
    fs::remove(Computer.Installation() / "MGravok.Dll");
    Anna.StartGame();
    Anna.Dismiss("Error");
    EXPECT_EQ(Anna.Program().AwaitExit(), 2);
}

}  // namespace
}  // namespace tests
