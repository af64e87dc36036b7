#pragma once

#include <cstdint>

// The interface of Tonara.dll. Its functions are called from one thread, and a Boolean is an
// int32_t that is true when it is not 0.
namespace sound {

// In hundredths of a decibel. A pan attenuates the far channel by that much: negative is left.
constexpr int32_t kFullVolume = 0;
constexpr int32_t kSilentVolume = -10000;
constexpr int32_t kFullPan = 10000;

// Called once nothing reads lent samples any more.
using TReleaseLent = void(void* user);

// A static sound with a play position of its own. It is handed out with one reference, stops when
// the last is released, and may outlive the engine but not the library.
class DSoundBuffer {
public:
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

    // False once a sound that does not loop has reached its end.
    virtual int32_t IsPlaying() = 0;

    // Plays the buffer's whole size of samples from where they lie, in place of filling it: only
    // 16-bit samples at 48 kHz, in pages of a file's read-only mapping, which the engine reads
    // ahead of the play position and gives back behind it. `release(user)` comes, on the thread
    // that releases the buffer or one of its copies, once nothing reads them; false, with nothing
    // changed and no call to come, for another format or size.
    virtual int32_t Lend(const void* samples, uint32_t bytes, TReleaseLent* release,
                         void* user) = 0;

protected:
    ~DSoundBuffer() = default;
};

// Writes `bytes` bytes of samples to `region`, and answers whether it could.
using TFillSoundProc = int32_t(void* region, uint32_t bytes, void* user);

// Opens the default device. Sound belongs to no window here, so `window` may be null.
using TInitSoundEngine = int32_t(void* window);
using TDoneSoundEngine = void();

// Samples are unsigned 8-bit or signed little-endian 16-bit.
using TCreateSound = int32_t(DSoundBuffer** buffer, uint32_t bytes, uint32_t samplesPerSec,
                             uint16_t bitsPerSample, uint16_t blockAlign, int32_t stereo);
using TFillSound = int32_t(DSoundBuffer* buffer, uint32_t bytes, TFillSoundProc* fill, void* user);
using TPlaysSound = void(DSoundBuffer* buffer, int32_t loop, int32_t rewind, int32_t pan,
                         int32_t volume);
using TStopsSound = void(DSoundBuffer* buffer);

// The copy shares the samples.
using TDuplicateSound = void(DSoundBuffer* source, DSoundBuffer** copy);

}  // namespace sound
