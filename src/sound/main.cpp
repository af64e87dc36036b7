// The exports of Tonara.dll; sound/api/tonara.h describes them.

#include <exception>
#include <optional>

#include "sound/api/tonara.h"
#include "sound/audio_device.h"
#include "sound/sound_buffer.h"

using namespace sound;

namespace {

// The exports take no handle, so the one engine has to live here.
constinit std::optional<TAudioDevice> Engine;  // NOLINT(*-avoid-non-const-global-variables)

// No exception may leave the library.
template <typename TAction>
int32_t Succeeds(const TAction& action) {
    // Gives 1 only when the action answers true; false and a standard exception both become 0.
    try {
        return action() ? 1 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// The cast is unchecked, so the buffer must have come from CreateSound or DuplicateSound.
TSoundBuffer& Own(DSoundBuffer* buffer) {
    return *static_cast<TSoundBuffer*>(buffer);
}

}  // namespace

extern "C" {

// Declared through the interface's function types, so that a definition with other parameters does
// not compile.
TInitSoundEngine InitSoundEngine;
TDoneSoundEngine DoneSoundEngine;
TCreateSound CreateSound;
TFillSound FillSound;
TPlaysSound PlaysSound;
TStopsSound StopsSound;
TDuplicateSound DuplicateSound;

int32_t InitSoundEngine(void* /*window*/) {
    return Succeeds([] {
        // A second call keeps the open engine and succeeds. When opening throws, Engine stays
        // empty, and the next call tries again.
        if (!Engine) {
            Engine.emplace();
        }
        return true;
    });
}

void DoneSoundEngine() {
    // Buffers share ownership of the mixer, so it outlives the device while one of them is left.
    Engine.reset();
}

int32_t CreateSound(DSoundBuffer** buffer, uint32_t bytes, uint32_t samplesPerSec,
                    uint16_t bitsPerSample, uint16_t blockAlign, int32_t stereo) {
    *buffer = nullptr;
    const TPcmFormat format{samplesPerSec, bitsPerSample, blockAlign, stereo ? 2 : 1};
    // Without an engine, or with a format or size that Create turns down, the pointer stays null
    // and the answer is 0.
    return Succeeds([&] {
        if (Engine) {
            *buffer = TSoundBuffer::Create(Engine->Mixer(), format, bytes).release();
        }
        return *buffer != nullptr;
    });
}

int32_t FillSound(DSoundBuffer* buffer, uint32_t bytes, TFillSoundProc* fill, void* user) {
    return Succeeds([&] { return buffer && fill && Own(buffer).Fill(bytes, *fill, user); });
}

void PlaysSound(DSoundBuffer* buffer, int32_t loop, int32_t rewind, int32_t pan, int32_t volume) {
    Succeeds([&] {
        if (buffer) {
            Own(buffer).Play(
                {.Loop = loop != 0, .Rewind = rewind != 0, .Pan = pan, .Volume = volume});
        }
        return true;
    });
}

void StopsSound(DSoundBuffer* buffer) {
    if (buffer) {
        Own(buffer).Stop();
    }
}

void DuplicateSound(DSoundBuffer* source, DSoundBuffer** copy) {
    *copy = nullptr;
    Succeeds([&] {
        // The copy joins the engine that is open now, even if the source was made under an earlier
        // one.
        if (Engine && source) {
            *copy = Own(source).Duplicate(Engine->Mixer()).release();
        }
        return true;
    });
}

}  // extern "C"
