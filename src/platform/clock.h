#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since an arbitrary moment. The count wraps around, so compare with TicksBetween.
using TTickCount = int32_t;

// Negative when `to` lies before `from`.
constexpr int32_t TicksBetween(TTickCount from, TTickCount to) {
    return static_cast<int32_t>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from));
}

constexpr TTickCount AddTicks(TTickCount tick, int32_t milliseconds) {
    return static_cast<TTickCount>(static_cast<uint32_t>(tick) +
                                   static_cast<uint32_t>(milliseconds));
}

// May be read from any thread.
class TClock {
public:
    virtual ~TClock() = default;

    virtual TTickCount TickCount() const = 0;

    // Milliseconds since midnight, in coordinated universal time.
    virtual int32_t TimeOfDay() const = 0;
};

class TSystemClock final : public TClock {
public:
    TTickCount TickCount() const override;
    int32_t TimeOfDay() const override;
};

}  // namespace platform
