#include "media/sound/sound_manager.h"

#include <optional>

#include "media/sound/sound_registry.h"

namespace media {
namespace {

constexpr std::string_view kListenerName = "SoundManager";

std::optional<TSoundPlacement> PlacementOf(int32_t key) {
    switch (key) {
        case kLeftSoundKey:
            return TSoundPlacement{.Volume = 1.0F, .Pan = -1.0F / 3};
        case kCentreSoundKey:
            return TSoundPlacement{.Volume = 0.9F, .Pan = 0};
        case kRightSoundKey:
            return TSoundPlacement{.Volume = 0.8F, .Pan = 1.0F / 3};
        default:
            return std::nullopt;
    }
}

}  // namespace

TSoundManager::TSoundManager(TDispatcher& dispatcher) : Dispatcher_(dispatcher) {
    Dispatcher_.AddListenerFirst(kListenerName, *this);
}

TSoundManager::~TSoundManager() {
    Dispatcher_.RemoveListener(kListenerName);
}

bool TSoundManager::InitEngine(const std::filesystem::path& folder) {
    Registry_.reset();
    if (auto engine = TSoundEngine::LoadSoundEngine(folder)) {
        Registry_ = std::make_unique<TSoundRegistry>(std::move(engine));
    }
    return EngineStarted();
}

void TSoundManager::SetEnabled(bool enabled) {
    Enabled_ = enabled;
    if (!enabled) {
        StopAll();
    }
}

void TSoundManager::LoadSound(std::string_view name, bool fromStyle) {
    if (!GateOpen()) {
        return;
    }
    if (const auto library = Source_->SoundLibrary(fromStyle)) {
        Registry_->LoadMaster(library, name);
    }
}

// Unloading and stopping do not ask the gate: what began while it was open must end all the same.
void TSoundManager::UnloadSound(std::string_view name) {
    if (Registry_) {
        Registry_->UnloadMaster(name);
    }
}

void TSoundManager::UnloadAll() {
    if (Registry_) {
        Registry_->UnloadAll();
    }
}

void TSoundManager::StopAll() {
    if (Registry_) {
        Registry_->ReleaseAll();
    }
}

void TSoundManager::Dispatch(const TDispatchMessage& message) {
    if (!Registry_) {
        return;
    }
    if (message.Msg == dmGamePause) {
        Registry_->PauseAll();
    } else if (message.Msg == dmGameResume) {
        Registry_->ResumeAll();
    } else if (message.Msg >= dmPlaySound && message.Msg <= dmResumeSound && GateOpen()) {
        try {
            HandleSoundMessage(message);
        } catch (const std::exception&) {
            // No sound is worth interrupting the game for.
        }
    }
}

void TSoundManager::HandleSoundMessage(const TDispatchMessage& message) {
    const TSoundInfo info = Source_->GetSoundInfo(message.Arg1, message.Arg2);
    if (info.Name.empty()) {
        return;
    }
    const bool wanted = info.Kind != TSoundKind::None && Source_->IsSwitchedOn(info.Kind);
    if (message.Msg == dmPlaySound && wanted) {
        Play(info, message.Arg3);
    } else if (message.Msg == dmStopSound) {
        Registry_->StopSound(info.Name, message.Arg3);
    } else if (message.Msg == dmPauseSound) {
        Registry_->PauseSound(info.Name, message.Arg3);
    } else if (message.Msg == dmResumeSound && wanted) {
        Registry_->ResumeSound(info.Name, message.Arg3);
    }
}

void TSoundManager::Play(const TSoundInfo& info, int32_t key) {
    if (const auto placement = PlacementOf(Source_->HasOneBoard() ? kCentreSoundKey : key)) {
        Registry_->PlaySound(info.Name, key, info.Loop, *placement);
    }
}

bool TSoundManager::GateOpen() const {
    return Registry_ && Enabled_ && Source_ != nullptr &&
           (Source_->IsSwitchedOn(TSoundKind::Music) || Source_->IsSwitchedOn(TSoundKind::Effect));
}

}  // namespace media
