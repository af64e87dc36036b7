/*
 * Checks the desktop layer by driving it with real Qt objects: the shared application, its posts
 * and timers, key translation, keyboard state, and packed resource files. The keyboard tests build
 * Qt events by hand and send them synchronously, so what a hook or a window has noted can be read
 * straight after each send. The library test writes a file with the packing code, reads it back,
 * then damages it byte by byte. The application outlives the tests here, so a test that changes
 * its hook has to put the former one back.
 */
#include <thread>

#include <gmock/gmock.h>
#include <QKeyEvent>
#include <QWindow>

#include "assets/packing/library_writer.h"
#include "platform/desktop/desktop_keyboard.h"
#include "platform/desktop/key_table.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/resources/packed_library.h"
#include "tests/support/desktop/test_application.h"
#include "tests/support/folders.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// An upper bound on a wait that normally ends much sooner, when its condition comes true; reaching
// it means a failed test.
constexpr int kPatience = 20000;

// Exceptions from a posted action and from timer ticks must both end in the hook, and a tick that
// throws must not stop its timer. The expected log is one "post" and two "tick" entries.
TEST(ApplicationTest, ExceptionsOfPostsAndTicksReachTheHookAndTheTimerGoesOn) {
    TApplication& application = tests::Application();
    std::vector<std::string> caught;
    const auto formerHook = application.SetExceptionHook(
        [&](const std::exception& error) { caught.emplace_back(error.what()); });
    // Posting happens on another thread, which is joined first, so the action is surely queued
    // when the messages are processed and "post" comes before any tick.
    std::jthread([&] { application.Post([] { throw EError("post"); }); }).join();
    application.ProcessMessages();
    std::unique_ptr<TTimerHandle> timer;
    timer = application.StartWindowTimer(1, [&] {
        // The first tick finds one entry and throws, which makes two. The second finds two,
        // destroys its own timer and still throws, which makes three. After the reset the callback
        // uses none of its captures.
        if (caught.size() == 2) {
            timer.reset();
        }
        throw EError("tick");
    });
    EXPECT_TRUE(application.ProcessMessagesUntil([&] { return !timer; }, kPatience));
    // Messages go on being processed for a little while after the timer is gone; a fourth entry
    // would mean that a tick still came.
    EXPECT_FALSE(application.ProcessMessagesUntil([&] { return caught.size() > 3; }, 20));
    EXPECT_THAT(caught, ElementsAre("post", "tick", "tick"));
    // The hook refers to the local list of messages, so it must be gone from the shared
    // application before that list is destroyed.
    application.SetExceptionHook(formerHook);
}

// The digit 4 becomes '4' or keypad 4 according to the keypad modifier. A key whose Qt code is a
// Cyrillic letter is named by its place, so scan code 45 gives K. A key with no counterpart gives
// vkNone, whose name is empty.
TEST(KeyTableTest, TellsTheKeypadApartAndFallsBackOnAKeysPlace) {
    const struct {
        int QtKey;
        Qt::KeyboardModifier Modifier;
        quint32 ScanCode;
        TVirtualKey Key;
        const char* Name;
    } cases[] = {
        {Qt::Key_Down, Qt::NoModifier, 116, vkDown, "Down"},
        {Qt::Key_4, Qt::NoModifier, 13, '4', "4"},
        {Qt::Key_4, Qt::KeypadModifier, 83, vkNumpad0 + 4, "Num 4"},
        {Qt::Key_Plus, Qt::KeypadModifier, 86, vkAdd, "Num +"},
        {Qt::Key_F12, Qt::NoModifier, 96, FunctionKey(12), "F12"},
        {0x41B /* the Cyrillic letter on K */, Qt::NoModifier, 45, 'K', "K"},
        {Qt::Key_VolumeUp, Qt::NoModifier, 123, vkNone, ""},
    };
    for (const auto& test : cases) {
        // The last two arguments, the native virtual key and native modifiers, are zero, so the
        // translation has just the Qt key, the modifier and the scan code to go by.
        const QKeyEvent event(QEvent::KeyPress, test.QtKey, test.Modifier, test.ScanCode, 0, 0);
        EXPECT_EQ(ToVirtualKey(event), test.Key);
        EXPECT_EQ(KeyName(test.Key), test.Name);
    }
}

// Writes presses and releases into one list, such as "down Left", so that a test can compare their
// order too. It answers true for every key.
struct TLoggingHook : DKeyHook {
    bool KeyDown(TVirtualKey key) override { return Note("down ", key); }
    bool KeyUp(TVirtualKey key) override { return Note("up ", key); }
    bool Note(const std::string& what, TVirtualKey key) {
        Log.push_back(what + KeyName(key));
        return true;
    }

    std::vector<std::string> Log;
};

// A held key may arrive as pairs of release and press marked as repeats. The marked release must
// be swallowed, while the marked press counts as another key-down, so the log has two downs before
// the single up.
TEST(DesktopKeyboardTest, RepeatsGiveNoKeyUpAndLosingTheKeyboardReleases) {
    TDesktopKeyboard keyboard;
    TLoggingHook hook;
    keyboard.SetHook(&hook);
    QWindow window;
    const auto send = [&](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, Qt::Key_Left, Qt::NoModifier, {}, repeat);
        QCoreApplication::sendEvent(&window, &event);
    };
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
    EXPECT_TRUE(keyboard.IsDown(vkLeft));

    // The key is still down when the application becomes inactive, and its real release would go
    // elsewhere. The keyboard therefore has to report the key-up itself.
    QApplicationStateChangeEvent lost(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(qApp, &lost);
    EXPECT_FALSE(keyboard.IsDown(vkLeft));
    EXPECT_THAT(hook.Log, ElementsAre("down Left", "down Left", "up Left"));
}

// Notes the keys that reach it.
struct TNotingWindow : QWindow {
    void keyPressEvent(QKeyEvent* event) override { Keys.push_back(KeyName(ToVirtualKey(*event))); }
    // Releases are noted just like presses, so a list with a single "A" proves that neither a
    // second press nor any release got through.
    void keyReleaseEvent(QKeyEvent* event) override { keyPressEvent(event); }

    std::vector<std::string> Keys;
};

// A dialog that opens takes the keyboard from the main window, and gives it back when it closes.
TEST(DesktopKeyboardTest, AKeyHeldAsTheKeyboardChangesWindowsReachesNoWindowUntilItsRelease) {
    TDesktopKeyboard keyboard;
    TLoggingHook hook;
    keyboard.SetHook(&hook);
    TNotingWindow game;
    TNotingWindow dialog;
    const auto send = [](QWindow& window, QEvent::Type type, int key, bool repeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, {}, repeat);
        QCoreApplication::sendEvent(&window, &event);
    };
    const auto leave = [](QWindow& window) {
        QFocusEvent lost(QEvent::FocusOut);
        QCoreApplication::sendEvent(&window, &lost);
    };
    send(game, QEvent::KeyPress, Qt::Key_Alt);  // whose key-up the window manager keeps
    send(game, QEvent::KeyPress, Qt::Key_Space);
    // Both keys are still held when the focus goes. Each must get its key-up now, in either order,
    // which is why the log is compared without regard to order.
    leave(game);
    EXPECT_FALSE(keyboard.IsDown(vkAlt));
    EXPECT_THAT(hook.Log, UnorderedElementsAre("down Alt", "down Space", "up Alt", "up Space"));

    hook.Log.clear();
    // Without a hook, the dialog's own list tells which keys get through to a window.
    keyboard.SetHook(nullptr);
    // Space has been held since the game window had the focus, so neither its unmarked press nor
    // its repeat may count as new here. The marked Return had no first press that was seen. A
    // alone is pressed afresh, so it alone arrives.
    send(dialog, QEvent::KeyPress, Qt::Key_Space);  // unmarked, as the first repeat may be
    send(dialog, QEvent::KeyPress, Qt::Key_Space, true);
    send(dialog, QEvent::KeyPress, Qt::Key_Return, true);  // pressed elsewhere
    send(dialog, QEvent::KeyPress, Qt::Key_A);
    EXPECT_THAT(dialog.Keys, ElementsAre("A"));
    // A is still held at this point, which makes its later repeat in the game window a leftover
    // too.
    leave(dialog);

    keyboard.SetHook(&hook);
    // The repeat and the release of the old Space stay unreported, but that release ends its hold.
    // The last press is therefore a new one and gives the only entry, while the repeat of A leaves
    // A up.
    send(game, QEvent::KeyPress, Qt::Key_Space, true);
    send(game, QEvent::KeyRelease, Qt::Key_Space);
    send(game, QEvent::KeyPress, Qt::Key_A, true);
    send(game, QEvent::KeyPress, Qt::Key_Space);
    EXPECT_FALSE(keyboard.IsDown('A'));
    EXPECT_THAT(hook.Log, ElementsAre("down Space"));
}

// File and resource names match in any case, but the kind must match as well. A missing resource
// throws, whereas a missing string reads as empty.
TEST(PackedLibraryTest, FindsByKindAndNameAndRefusesAnyDamage) {
    const tests::TTemporaryFolder folder;
    assets::TLibraryWriter writer;
    writer.Add(TResourceKind::RcData, "Mystic800BALL", {1, 2, 3});
    writer.AddString(7, "%d left");
    writer.Save(folder.Path() / "Art.Dll");

    const auto library = TPackedResourceFolder(folder.Path()).Open("ART.DLL");
    ASSERT_TRUE(library);
    EXPECT_THAT(library->Load(TResourceKind::RcData, "mystic800Ball"), ElementsAre(1, 2, 3));
    EXPECT_THROW(library->Load(TResourceKind::Bitmap, "Mystic800BALL"), EResourceNotFound);
    EXPECT_EQ(library->LoadString(7), "%d left");
    EXPECT_EQ(library->LoadString(8), "");

    const TBytes whole = LoadFile(folder.Path() / "Art.Dll");
    // Flips one bit in every byte in turn, and also cuts the file at every length from zero to one
    // byte short. Each result must be refused as a whole when opened from memory.
    for (size_t at = 0; at < whole.size(); ++at) {
        TBytes changed = whole;
        changed[at] ^= 0x40;
        EXPECT_FALSE(OpenResourceLibrary(changed));
        EXPECT_FALSE(OpenResourceLibrary(TByteView(whole).first(at)));
    }

    // One that may be missing is checked when first read, and a damaged one then holds nothing.
    TBytes damaged = whole;
    damaged[whole.size() / 2] ^= 0x40;
    SaveFile(folder.Path() / "Damaged.Dll", damaged);
    const auto later = TPackedResourceFolder(folder.Path()).OpenOptional("Damaged.Dll");
    // Opening succeeds although the file is damaged, because the check waits for the first read.
    // From then on lookups find nothing and strings are empty, without an exception.
    ASSERT_TRUE(later);
    EXPECT_FALSE(later->Find(TResourceKind::RcData, "Mystic800BALL"));
    EXPECT_EQ(later->LoadString(7), "");
    // A file that does not exist gives no library at all, unlike a damaged one.
    EXPECT_FALSE(TPackedResourceFolder(folder.Path()).OpenOptional("Missing.Dll"));
    EXPECT_THAT(TPackedResourceFolder(folder.Path())
                    .OpenOptional("Art.Dll")
                    ->Load(TResourceKind::RcData, "Mystic800BALL"),
                ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace platform
