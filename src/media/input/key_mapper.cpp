/*
 * Keeps a table of key bindings and fires their commands, once when a key goes down and then
 * repeatedly while it is held. The keyboard hook feeds KeyDown and KeyUp, which mark the entries
 * of a key as pressed or released; RepeatTick reads those marks on each timer tick. Whatever
 * changes the marks or the active state here sets the timer again, so that it runs only while it
 * has work.
 */
#include "media/input/key_mapper.h"

#include <algorithm>
#include <array>

#include "media/containers/list_index.h"

namespace media {
namespace {

constexpr int kRepeatInterval = 50;
// Counted in ticks of the repeat timer: the first three after a press only raise Delay, and the
// fourth fires, up to 200 ms after the press.
constexpr int kTicksBeforeRepeat = 3;

struct TModifier {
    platform::TVirtualKey Key;
    uint16_t Bit;
};

constexpr std::array kModifiers{
    TModifier{platform::vkControl, kControlModifier},
    TModifier{platform::vkAlt, kAltModifier},
    TModifier{platform::vkShift, kShiftModifier},
};

}  // namespace

void TKeyMapper::Add(platform::TVirtualKey key, uint16_t shift, uint16_t command) {
    Entries_.push_back({.Binding = {.Shift = shift, .Key = key, .Command = command}});
}

// Only the low bytes of the shift states are compared, and only the first match goes. Add does not
// look for duplicates, so an equal binding may remain.
void TKeyMapper::Remove(platform::TVirtualKey key, uint16_t shift) {
    const auto found = std::ranges::find_if(Entries_, [&](const TEntry& entry) {
        return entry.Binding.Key == key &&
               static_cast<uint8_t>(entry.Binding.Shift) == static_cast<uint8_t>(shift);
    });
    if (found != Entries_.end()) {
        Entries_.erase(found);
    }
}

TKeyBinding TKeyMapper::GetBinding(int index) const {
    return Entries_[CheckedIndex(index, Entries_.size())].Binding;
}

void TKeyMapper::Fire(uint16_t command) const {
    if (Active_ && OnCommand) {
        OnCommand(command);
    }
}

TTimerKeyMapper::TTimerKeyMapper(platform::TKeyboard& keyboard, TTickerFactory& tickers)
    : Keyboard_(keyboard), RepeatTimer_(tickers.MakeTrustedTimer()) {
    RepeatTimer_->SetInterval(kRepeatInterval);
    RepeatTimer_->SetOnTimer([this] { RepeatTick(); });
}

// The keyboard holds a plain pointer to this object, which has to be withdrawn before the object
// is gone.
TTimerKeyMapper::~TTimerKeyMapper() {
    Deactivate();
}

void TTimerKeyMapper::Clear() {
    TKeyMapper::Clear();
    RunTimerWhileHeld();
}

void TTimerKeyMapper::Activate() {
    // Comes first because RunTimerWhileHeld reads Active().
    TKeyMapper::Activate();
    Keyboard_.SetHook(this);
    RunTimerWhileHeld();
}

void TTimerKeyMapper::Deactivate() {
    RepeatTimer_->SetEnabled(false);
    Keyboard_.SetHook(nullptr);
    TKeyMapper::Deactivate();
}

void TTimerKeyMapper::ReleaseAll() {
    for (TEntry& entry : Entries_) {
        entry.Pressed = false;
    }
    RunTimerWhileHeld();
}

bool TTimerKeyMapper::KeyDown(platform::TVirtualKey key) {
    const auto bound = [key](const TEntry& entry) { return entry.Binding.Key == key; };
    const auto first = std::ranges::find_if(Entries_, bound);
    // A key that is already marked as pressed is turned away, so repeated key-down calls fire
    // nothing and the timer alone sets the pace.
    if (first == Entries_.end() || first->Pressed) {
        return false;
    }
    // By index, here and below, because a command may end the game and clear the table.
    for (size_t index = 0; index < Entries_.size(); ++index) {
        if (TEntry& entry = Entries_[index]; bound(entry)) {
            // Marked whether or not the modifiers match, so a modifier pressed later can still
            // start the repeats. Both fields are set before the command fires, since the entry may
            // not exist afterwards.
            entry.Pressed = true;
            entry.Delay = 0;
            FireIfModifiersMatch(entry.Binding);
        }
    }
    RunTimerWhileHeld();
    return true;
}

bool TTimerKeyMapper::KeyUp(platform::TVirtualKey key) {
    bool bound = false;
    for (TEntry& entry : Entries_) {
        if (entry.Binding.Key == key) {
            entry.Pressed = false;
            bound = true;
        }
    }
    RunTimerWhileHeld();
    return bound;
}

// Its ticks would otherwise wake the main thread twenty times a second for nothing.
void TTimerKeyMapper::RunTimerWhileHeld() {
    RepeatTimer_->SetEnabled(Active() && std::ranges::any_of(Entries_, &TEntry::Pressed));
}

void TTimerKeyMapper::RepeatTick() {
    for (size_t index = 0; index < Entries_.size(); ++index) {
        TEntry& entry = Entries_[index];
        if (!entry.Pressed) {
            continue;
        }
        if (entry.Delay < kTicksBeforeRepeat) {
            ++entry.Delay;
        } else {
            FireIfModifiersMatch(entry.Binding);
        }
    }
}

// All three modifiers must agree, also those that the binding leaves out: a binding with Control
// alone stays silent while Shift is down too.
void TTimerKeyMapper::FireIfModifiersMatch(TKeyBinding binding) const {
    const bool match = std::ranges::all_of(kModifiers, [&](TModifier modifier) {
        return Keyboard_.IsDown(modifier.Key) == ((binding.Shift & modifier.Bit) != 0);
    });
    if (match) {
        Fire(binding.Command);
    }
}

}  // namespace media
