#pragma once

#include <cstdint>

namespace platform {

// A virtual-key code, as profiles store it. Letters and digits are their upper-case ASCII codes.
using TVirtualKey = uint16_t;

constexpr TVirtualKey vkNone = 0x00;
constexpr TVirtualKey vkBack = 0x08;
constexpr TVirtualKey vkTab = 0x09;
constexpr TVirtualKey vkClear = 0x0C;
constexpr TVirtualKey vkReturn = 0x0D;
constexpr TVirtualKey vkShift = 0x10;
constexpr TVirtualKey vkControl = 0x11;
constexpr TVirtualKey vkAlt = 0x12;
constexpr TVirtualKey vkPause = 0x13;
constexpr TVirtualKey vkEscape = 0x1B;
constexpr TVirtualKey vkSpace = 0x20;
constexpr TVirtualKey vkPageUp = 0x21;
constexpr TVirtualKey vkPageDown = 0x22;
constexpr TVirtualKey vkEnd = 0x23;
constexpr TVirtualKey vkHome = 0x24;
constexpr TVirtualKey vkLeft = 0x25;
constexpr TVirtualKey vkUp = 0x26;
constexpr TVirtualKey vkRight = 0x27;
constexpr TVirtualKey vkDown = 0x28;
constexpr TVirtualKey vkInsert = 0x2D;
constexpr TVirtualKey vkDelete = 0x2E;
constexpr TVirtualKey vkNumpad0 = 0x60;  // the other digits follow
constexpr TVirtualKey vkMultiply = 0x6A;
constexpr TVirtualKey vkAdd = 0x6B;
constexpr TVirtualKey vkSubtract = 0x6D;
constexpr TVirtualKey vkDecimal = 0x6E;
constexpr TVirtualKey vkDivide = 0x6F;

// The function keys F1 to F24.
constexpr TVirtualKey FunctionKey(int number) {
    return static_cast<TVirtualKey>(0x6F + number);
}

// Sees every key of the application before any window does. Answering true swallows the key.
class DKeyHook {
public:
    virtual ~DKeyHook() = default;

    // A held key's automatic repeats arrive as further key-downs, with no key-up between them.
    virtual bool KeyDown(TVirtualKey key) = 0;

    // Also called for every held key when the application loses the keyboard.
    virtual bool KeyUp(TVirtualKey key) = 0;
};

class TKeyboard {
public:
    virtual ~TKeyboard() = default;

    // Replaces the hook; null removes it.
    virtual void SetHook(DKeyHook* hook) = 0;

    virtual bool IsDown(TVirtualKey key) const = 0;
};

}  // namespace platform
