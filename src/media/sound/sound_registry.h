#pragma once

#include <memory>
#include <string_view>

#include "media/containers/collection.h"
#include "media/containers/string_map.h"
#include "media/sound/sound_instance.h"
#include "platform/resource_library.h"

namespace media {

struct ESoundError : platform::EError {
    using EError::EError;
};

// The sounds of a running engine: one master for each loaded name, and one playing copy of it for
// each instance key.
class TSoundRegistry {
public:
    explicit TSoundRegistry(std::unique_ptr<TSoundEngine> engine) : Engine_(std::move(engine)) {}

    // A sound that cannot be loaded is left out. A long one may go on reading the library.
    void LoadMaster(const std::shared_ptr<const platform::TResourceLibrary>& library,
                    std::string_view name);
    void UnloadMaster(std::string_view name) { Masters_.Remove(name); }

    // Raises ESoundError when the name has no master.
    void PlaySound(std::string_view name, int32_t key, bool loop, TSoundPlacement placement);
    void StopSound(std::string_view name, int32_t key);
    void PauseSound(std::string_view name, int32_t key);
    void ResumeSound(std::string_view name, int32_t key);

    void PauseAll();
    void ResumeAll();
    void ReleaseAll() { Instances_.DeleteAll(); }
    void UnloadAll();

private:
    TSoundBufferPtr LoadWaveResource(
        const std::shared_ptr<const platform::TResourceLibrary>& library,
        std::string_view name) const;
    TSoundInstance* FindInstance(std::string_view name, int32_t key) const;
    TSoundInstance* ObtainInstance(std::string_view name, int32_t key);

    std::unique_ptr<TSoundEngine> Engine_;
    TMapStringToObject<TSoundInstance> Masters_;
    TCollection<TSoundInstance> Instances_;
};

}  // namespace media
