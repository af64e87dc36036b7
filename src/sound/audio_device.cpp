/*
 * Opens SDL's default audio output and has its callback pull samples from the mixer. SDL holds
 * only a bare pointer to the mixer, so the destructor closes the device before the member that
 * shares ownership of the mixer goes.
 */
#include "sound/audio_device.h"

#include <SDL.h>

namespace sound {
namespace {

// 1024 frames at 48000 a second last 21 ms, within the 25 allowed.
constexpr int kBufferFrames = 1024;
static_assert(kBufferFrames * 1000 / TMixer::kRate <= 25, "a drop must be heard as it happens");

void FeedDevice(void* mixer, Uint8* stream, int bytes) {
    static_cast<TMixer*>(mixer)->Mix({reinterpret_cast<int16_t*>(stream), bytes / sizeof(int16_t)});
}

}  // namespace

TAudioDevice::TAudioDevice() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Gravok Fracas");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw EAudioDeviceError(SDL_GetError());
    }
    const SDL_AudioSpec wanted{.freq = TMixer::kRate,
                               .format = AUDIO_S16SYS,
                               .channels = TMixer::kChannels,
                               .samples = kBufferFrames,
                               .callback = FeedDevice,
                               .userdata = Mixer_.get()};
    // No changes are allowed, so SDL converts to whatever the device really takes.
    Device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    if (Device_ == 0) {
        // The destructor does not run when the constructor throws, so the subsystem is closed
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw EAudioDeviceError("Cannot open the audio device");
    }
    // A device opens paused; the callbacks begin here.
    SDL_PauseAudioDevice(Device_, SDL_FALSE);
}

TAudioDevice::~TAudioDevice() {
    SDL_CloseAudioDevice(Device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace sound
