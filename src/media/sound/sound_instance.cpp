#include "media/sound/sound_instance.h"

#include <cmath>
#include <utility>

namespace media {
namespace {

constexpr int32_t kTrue = -1;

}  // namespace

TSoundInstance::TSoundInstance(const TSoundEngine& engine, TSoundBufferPtr buffer, int32_t key,
                               std::string name)
    : Engine_(engine), Buffer_(std::move(buffer)), Key_(key), Name_(std::move(name)) {}

std::unique_ptr<TSoundInstance> TSoundInstance::Duplicate(int32_t key) const {
    sound::DSoundBuffer* copy = nullptr;
    Engine_.DuplicateSound(Buffer_.get(), &copy);
    return copy ? std::make_unique<TSoundInstance>(Engine_, TSoundBufferPtr(copy), key, Name_)
                : nullptr;
}

void TSoundInstance::Play(bool loop, TSoundPlacement placement) {
    Loop_ = loop;
    Pan_ = static_cast<int32_t>(std::lround(placement.Pan * sound::kFullPan));
    Volume_ = static_cast<int32_t>(std::lround((1 - placement.Volume) * sound::kSilentVolume));
    Start();
}

void TSoundInstance::Stop() {
    Engine_.StopsSound(Buffer_.get());
    State_ = TState::Stopped;
}

void TSoundInstance::Pause() {
    // A sound that has run to its end must not be heard again on Resume.
    if (State_ == TState::Playing && Buffer_->IsPlaying()) {
        Stop();
        State_ = TState::Paused;
    }
}

void TSoundInstance::Resume() {
    if (State_ == TState::Paused) {
        Start();
    }
}

void TSoundInstance::Start() {
    Engine_.PlaysSound(Buffer_.get(), Loop_ ? kTrue : 0, kTrue, Pan_, Volume_);
    State_ = TState::Playing;
}

}  // namespace media
