/*
 * Translates Qt keys to virtual key codes and names those codes, both from one table of runs.
 * ToVirtualKey searches the table by Qt key and falls back on the key's place on the keyboard;
 * KeyName searches it by code and lets Qt supply the text. Both take the first entry that fits, so
 * the order of the table matters.
 */
#include "platform/desktop/key_table.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <QKeyEvent>
#include <QKeySequence>

namespace platform {
namespace {

// A Keypad entry fits only an event with Qt's keypad modifier; an Anywhere entry fits with or
// without it.
enum class TPlace { Anywhere, Keypad };

// `Count` keys whose codes run in step on both sides. The first entry that fits holds.
struct TKeyRun {
    int QtKey;
    TVirtualKey Key;
    int Count = 1;
    TPlace Place = TPlace::Anywhere;
};

// Qt gives a digit the same key on the keypad and in the top row, so the keypad entries must come
// first: 5 with the keypad modifier becomes vkNumpad0 + 5, without it '5'. Where several entries
// share a code, the first also supplies its name, so vkTab is named after Key_Tab, not
// Key_Backtab.
constexpr auto kKeys = std::to_array<TKeyRun>({
    {Qt::Key_0, vkNumpad0, 10, TPlace::Keypad},
    {Qt::Key_Asterisk, vkMultiply, 1, TPlace::Keypad},
    {Qt::Key_Plus, vkAdd, 1, TPlace::Keypad},
    {Qt::Key_Minus, vkSubtract, 1, TPlace::Keypad},
    {Qt::Key_Period, vkDecimal, 1, TPlace::Keypad},
    {Qt::Key_Comma, vkDecimal, 1, TPlace::Keypad},
    {Qt::Key_Slash, vkDivide, 1, TPlace::Keypad},
    {Qt::Key_0, '0', 10},
    {Qt::Key_A, 'A', 26},
    {Qt::Key_F1, FunctionKey(1), 24},
    {Qt::Key_Left, vkLeft, 4},
    {Qt::Key_Backspace, vkBack},
    {Qt::Key_Tab, vkTab},
    {Qt::Key_Backtab, vkTab},
    {Qt::Key_Clear, vkClear},
    {Qt::Key_Return, vkReturn},
    {Qt::Key_Enter, vkReturn},
    {Qt::Key_Shift, vkShift},
    {Qt::Key_Control, vkControl},
    {Qt::Key_Alt, vkAlt},
    {Qt::Key_Pause, vkPause},
    {Qt::Key_CapsLock, 0x14},
    {Qt::Key_Escape, vkEscape},
    {Qt::Key_Space, vkSpace},
    {Qt::Key_PageUp, vkPageUp},
    {Qt::Key_PageDown, vkPageDown},
    {Qt::Key_End, vkEnd},
    {Qt::Key_Home, vkHome},
    {Qt::Key_Insert, vkInsert},
    {Qt::Key_Delete, vkDelete},
    {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91},
    {Qt::Key_Semicolon, 0xBA},
    {Qt::Key_Equal, 0xBB},
    {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},
    {Qt::Key_Minus, 0xBD},
    {Qt::Key_Period, 0xBE},
    {Qt::Key_Slash, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},
    {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},
});

// The digits and letters by their place on the keyboard, for layouts that put other signs there.
struct TKeyRow {
    // The code of the row's first key; the codes of the others follow one by one.
    quint32 FirstScanCode;
    std::string_view Keys;
};

constexpr auto kKeyRows = std::to_array<TKeyRow>(
    {{10, "1234567890"}, {24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}});

TVirtualKey KeyAtPlace(quint32 scanCode) {
    for (const TKeyRow& row : kKeyRows) {
        // The first test keeps the unsigned subtraction from wrapping round. Code 25 is 1 past 24
        // and gives 'W'; code 34 is 10 past it, beyond the ten keys of that row, and fits no
        // other.
        if (scanCode >= row.FirstScanCode && scanCode - row.FirstScanCode < row.Keys.size()) {
            return row.Keys[scanCode - row.FirstScanCode];
        }
    }
    return vkNone;
}

}  // namespace

TVirtualKey ToVirtualKey(const QKeyEvent& event) {
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // The distance from the start of a run carries over: Key_C is 2 past Key_A and gives 'A' + 2.
    // A Cyrillic letter fits no run, so its scan code decides, 24 giving 'Q'.
    const auto run = std::ranges::find_if(kKeys, [&](const TKeyRun& entry) {
        return (keypad || entry.Place == TPlace::Anywhere) && event.key() >= entry.QtKey &&
               event.key() < entry.QtKey + entry.Count;
    });
    return run == kKeys.end() ? KeyAtPlace(event.nativeScanCode())
                              : run->Key + (event.key() - run->QtKey);
}

std::string KeyName(TVirtualKey key) {
    const auto run = std::ranges::find_if(kKeys, [&](const TKeyRun& entry) {
        return key >= entry.Key && key < entry.Key + entry.Count;
    });
    if (run == kKeys.end()) {
        // A code outside the table still gets a distinct name, such as "Key 200".
        return key == vkNone ? "" : "Key " + std::to_string(key);
    }
    // The reverse step: vkNumpad0 + 7 leads to Key_0 + 7, which Qt calls "7", and the result is
    // "Num 7".
    const std::string name = QKeySequence(run->QtKey + (key - run->Key)).toString().toStdString();
    return run->Place == TPlace::Keypad ? "Num " + name : name;
}

}  // namespace platform
