#pragma once

#include "core/board/resource_manager.h"
#include "media/sound/sound_manager.h"

namespace core {

// Gives the manager the loader of every kind of weapon that has pictures or sounds, in every style.
void RegisterStyleLoaders(TResourceManager& manager, media::TSoundManager& sounds);

}  // namespace core
