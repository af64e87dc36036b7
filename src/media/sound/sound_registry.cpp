#include "media/sound/sound_registry.h"

#include <algorithm>
#include <string>

#include "media/sound/wave.h"

namespace media {
namespace {

// The engine's fill routine; `user` is a reader of the samples.
int32_t ReadSoundData(void* region, uint32_t bytes, void* user) {
    auto& samples = *static_cast<platform::TByteReader*>(user);
    if (bytes > samples.Remaining()) {
        return 0;
    }
    std::ranges::copy(samples.ReadBytes(bytes), static_cast<uint8_t*>(region));
    return 1;
}

// `user` holds the library that lent its samples.
void ReleaseLibrary(void* user) {
    std::default_delete<std::shared_ptr<const platform::TResourceLibrary>>()(
        static_cast<std::shared_ptr<const platform::TResourceLibrary>*>(user));
}

// The engine plays a sound as long as this from where it lies in the library, and holds a copy of
// a shorter one: that is played often, and so had better stay in memory.
constexpr uint32_t kLentBytes = 2 * 48000 * 2 * sizeof(int16_t);

bool Lend(sound::DSoundBuffer& buffer, const TWave& wave,
          const std::shared_ptr<const platform::TResourceLibrary>& library) {
    if (!library->LiesInAFile() || wave.Data.size() < kLentBytes) {
        return false;
    }
    auto lender = std::make_unique<std::shared_ptr<const platform::TResourceLibrary>>(library);
    if (!buffer.Lend(wave.Data.data(), static_cast<uint32_t>(wave.Data.size()), ReleaseLibrary,
                     lender.get())) {
        return false;
    }
    lender.release();  // NOLINT(bugprone-unused-return-value): the buffer owns it now
    return true;
}

}  // namespace

void TSoundRegistry::LoadMaster(const std::shared_ptr<const platform::TResourceLibrary>& library,
                                std::string_view name) {
    if (Masters_.Find(name) != nullptr) {
        return;
    }
    try {
        Masters_.Add(
            name, std::make_unique<TSoundInstance>(*Engine_, LoadWaveResource(library, name),
                                                   TSoundInstance::kMasterKey, std::string(name)));
        // The mixer has its own copy of the samples, or reads them ahead as it plays them.
        library->ReleaseMemory();
    } catch (const platform::EError&) {
        // The game plays on without this sound.
    }
}

void TSoundRegistry::PlaySound(std::string_view name, int32_t key, bool loop,
                               TSoundPlacement placement) {
    TSoundInstance* instance = ObtainInstance(name, key);
    if (instance == nullptr) {
        throw ESoundError("Sound resource " + std::string(name) + " not Loaded");
    }
    instance->Play(loop, placement);
}

void TSoundRegistry::StopSound(std::string_view name, int32_t key) {
    Instances_.Delete(FindInstance(name, key));
}

void TSoundRegistry::PauseSound(std::string_view name, int32_t key) {
    if (TSoundInstance* instance = ObtainInstance(name, key)) {
        instance->Pause();
    }
}

void TSoundRegistry::ResumeSound(std::string_view name, int32_t key) {
    if (TSoundInstance* instance = ObtainInstance(name, key)) {
        instance->Resume();
    }
}

void TSoundRegistry::PauseAll() {
    for (const auto& instance : Instances_) {
        instance->Pause();
    }
}

void TSoundRegistry::ResumeAll() {
    for (const auto& instance : Instances_) {
        instance->Resume();
    }
}

void TSoundRegistry::UnloadAll() {
    ReleaseAll();
    Masters_.Clear();
}

TSoundBufferPtr TSoundRegistry::LoadWaveResource(
    const std::shared_ptr<const platform::TResourceLibrary>& library, std::string_view name) const {
    const TWave wave = ReadWave(library->Load(platform::TResourceKind::RcData, name));
    const auto bytes = static_cast<uint32_t>(wave.Data.size());
    sound::DSoundBuffer* created = nullptr;
    if (!Engine_->CreateSound(&created, bytes, wave.SamplesPerSec, wave.BitsPerSample,
                              wave.BlockAlign, wave.Channels > 1 ? -1 : 0)) {
        throw ESoundError("Cannot load sound : " + std::string(name));
    }
    TSoundBufferPtr buffer(created);
    if (Lend(*buffer, wave, library)) {
        return buffer;
    }
    platform::TByteReader samples(wave.Data);
    if (!Engine_->FillSound(buffer.get(), bytes, ReadSoundData, &samples)) {
        throw ESoundError("Cannot read sound data from " + std::string(name));
    }
    return buffer;
}

TSoundInstance* TSoundRegistry::FindInstance(std::string_view name, int32_t key) const {
    const auto found = std::ranges::find_if(Instances_, [&](const auto& instance) {
        return instance->Name() == name && instance->Key() == key;
    });
    return found == Instances_.end() ? nullptr : found->get();
}

TSoundInstance* TSoundRegistry::ObtainInstance(std::string_view name, int32_t key) {
    if (TSoundInstance* instance = FindInstance(name, key)) {
        return instance;
    }
    const TSoundInstance* master = Masters_.Find(name);
    auto copy = master ? master->Duplicate(key) : nullptr;
    return copy ? &Instances_.Insert(std::move(copy)) : nullptr;
}

}  // namespace media
