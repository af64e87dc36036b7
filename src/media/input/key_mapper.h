#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "media/timing/ticker_factory.h"
#include "platform/keyboard.h"

namespace media {

// The bits of TKeyBinding::Shift; its other bits mean nothing.
constexpr uint16_t kShiftModifier = 4;
constexpr uint16_t kControlModifier = 8;
constexpr uint16_t kAltModifier = 16;

struct TKeyBinding {
    uint16_t Shift = 0;
    platform::TVirtualKey Key = platform::vkNone;
    uint16_t Command = 0;
};

// A table of keys and their commands. A key may have several.
class TKeyMapper {
public:
    TKeyMapper() = default;
    TKeyMapper(const TKeyMapper&) = delete;
    TKeyMapper& operator=(const TKeyMapper&) = delete;
    virtual ~TKeyMapper() = default;

    void Add(platform::TVirtualKey key, uint16_t shift, uint16_t command);
    void Remove(platform::TVirtualKey key, uint16_t shift);
    virtual void Clear() { Entries_.clear(); }

    int Count() const { return static_cast<int>(Entries_.size()); }
    TKeyBinding GetBinding(int index) const;

    bool Active() const { return Active_; }
    virtual void Activate() { Enable(); }
    virtual void Deactivate() { Disable(); }

    // These only let commands through or hold them back.
    void Enable() { Active_ = true; }
    void Disable() { Active_ = false; }

    // It may change the table.
    std::function<void(uint16_t command)> OnCommand;

protected:
    struct TEntry {
        TKeyBinding Binding;
        bool Pressed = false;
        int Delay = 0;  // repeat ticks since the key went down
    };

    void Fire(uint16_t command) const;

    std::vector<TEntry> Entries_;

private:
    bool Active_ = false;
};

// While active, takes the bound keys away from the windows, fires their commands, and repeats those
// of a held key every 50 ms after a short delay.
class TTimerKeyMapper final : public TKeyMapper, private platform::DKeyHook {
public:
    TTimerKeyMapper(platform::TKeyboard& keyboard, TTickerFactory& tickers);
    ~TTimerKeyMapper() override;

    void Clear() override;
    void Activate() override;
    void Deactivate() override;

    // Every key counts as released.
    void ReleaseAll();

private:
    bool KeyDown(platform::TVirtualKey key) override;
    bool KeyUp(platform::TVirtualKey key) override;
    void RunTimerWhileHeld();
    void RepeatTick();
    void FireIfModifiersMatch(TKeyBinding binding) const;

    platform::TKeyboard& Keyboard_;
    std::unique_ptr<TTicker> RepeatTimer_;
};

}  // namespace media
