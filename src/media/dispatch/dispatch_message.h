#pragma once

#include <cstdint>

namespace media {

// The comments name the arguments in the order posted. A player is given by its number.
enum class TDispatchId : uint16_t {
    dmGameStart = 500,
    dmGamePause = 501,
    dmGameResume = 502,
    dmGameAbort = 503,
    dmGameOver = 504,
    dmObserving = 505,
    dmScore = 520,           // player
    dmRowsRemoved = 530,     // rows, player
    dmHardDrop = 531,        // player
    dmLifeLost = 540,        // lives left, player
    dmHook541 = 541,         // any number, player
    dmWeaponSent = 550,      // weapon id, player
    dmWeaponReceived = 551,  // weapon id, player
    dmTick = 570,            // not an event: follows every tick of the dispatcher
    dmActivation = 571,      // not an event: 1 on, 0 off
    dmTargetShown = 580,     // side, player
    dmTargetNone = 581,
    dmPlaySound = 1624,    // source (kStyleSounds or a weapon id), sound number, instance key
    dmStopSound = 1625,    // likewise
    dmPauseSound = 1626,   // likewise; not registered as an event
    dmResumeSound = 1627,  // likewise; not registered as an event
};
using enum TDispatchId;

constexpr int32_t kStyleSounds = -1;

// The instance keys of a sound, which also say where it is heard.
constexpr int32_t kLeftSoundKey = 6;
constexpr int32_t kCentreSoundKey = 7;
constexpr int32_t kRightSoundKey = 8;

struct TDispatchMessage {
    TDispatchId Msg{};
    uint16_t Value = 0;
    int32_t Arg1 = 0;
    int32_t Arg3 = 0;
    int32_t Arg2 = 0;
};
static_assert(sizeof(TDispatchMessage) == 16);

class DDispatchListener {
public:
    virtual ~DDispatchListener() = default;

    // Gets every message, and ignores those that it has no use for.
    virtual void Dispatch(const TDispatchMessage& message) = 0;
};

}  // namespace media
