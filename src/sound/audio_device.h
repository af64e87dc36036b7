#pragma once

#include <cstdint>
#include <memory>

#include "platform/errors.h"
#include "sound/mixer.h"

namespace sound {

struct EAudioDeviceError : platform::EError {
    using EError::EError;
};

// The default audio device, playing its mixer for as long as it exists.
class TAudioDevice {
public:
    // Raises EAudioDeviceError.
    TAudioDevice();
    TAudioDevice(const TAudioDevice&) = delete;
    TAudioDevice& operator=(const TAudioDevice&) = delete;
    ~TAudioDevice();

    const std::shared_ptr<TMixer>& Mixer() const { return Mixer_; }

private:
    std::shared_ptr<TMixer> Mixer_ = std::make_shared<TMixer>();
    uint32_t Device_ = 0;
};

}  // namespace sound
