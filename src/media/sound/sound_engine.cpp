#include "media/sound/sound_engine.h"

namespace media {

std::unique_ptr<TSoundEngine> TSoundEngine::LoadSoundEngine(const std::filesystem::path& folder) {
    auto engine = std::make_unique<TSoundEngine>();
    engine->Library_ = platform::TSharedLibrary::Load(folder, "Tonara.dll");
    engine->Started_ = engine->Library_ && engine->Bind() && engine->InitSoundEngine(nullptr) != 0;
    return engine->Started_ ? std::move(engine) : nullptr;
}

TSoundEngine::~TSoundEngine() {
    if (Started_) {
        DoneSoundEngine();
    }
}

bool TSoundEngine::Bind() {
    return Bind(InitSoundEngine, "InitSoundEngine") && Bind(DoneSoundEngine, "DoneSoundEngine") &&
           Bind(CreateSound, "CreateSound") && Bind(FillSound, "FillSound") &&
           Bind(StopsSound, "StopsSound") && Bind(PlaysSound, "PlaysSound") &&
           Bind(DuplicateSound, "DuplicateSound");
}

}  // namespace media
