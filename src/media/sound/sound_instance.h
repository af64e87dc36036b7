#pragma once

#include <memory>
#include <string>

#include "media/sound/sound_engine.h"

namespace media {

struct TSoundPlacement {
    float Volume;  // 0 (silent) to 1, in steps of equal decibels
    float Pan;     // -1 (left) to 1
};

// One buffer of the engine and how it is played. It stops when it is destroyed.
class TSoundInstance {
public:
    static constexpr int32_t kMasterKey = -1;

    TSoundInstance(const TSoundEngine& engine, TSoundBufferPtr buffer, int32_t key,
                   std::string name);
    ~TSoundInstance() { Stop(); }

    const std::string& Name() const { return Name_; }
    int32_t Key() const { return Key_; }

    // Null when the engine gives no copy.
    std::unique_ptr<TSoundInstance> Duplicate(int32_t key) const;

    // Play and Resume both start from the beginning.
    void Play(bool loop, TSoundPlacement placement);
    void Stop();
    void Pause();
    void Resume();

private:
    enum class TState { Stopped, Playing, Paused };

    void Start();

    const TSoundEngine& Engine_;
    TSoundBufferPtr Buffer_;
    int32_t Key_;
    std::string Name_;
    TState State_ = TState::Stopped;
    bool Loop_ = false;
    int32_t Pan_ = 0;
    int32_t Volume_ = sound::kFullVolume;
};

}  // namespace media
