#pragma once

#include <filesystem>
#include <memory>

#include "platform/system/shared_library.h"
#include "sound/api/tonara.h"

namespace media {

struct TReleaseSoundBuffer {
    void operator()(sound::DSoundBuffer* buffer) const { buffer->Release(); }
};

using TSoundBufferPtr = std::unique_ptr<sound::DSoundBuffer, TReleaseSoundBuffer>;

// Tonara.dll, loaded and started. Its buffers must be released before it is destroyed.
class TSoundEngine {
public:
    // Null when the library or one of its exports is missing, or the engine does not start.
    static std::unique_ptr<TSoundEngine> LoadSoundEngine(const std::filesystem::path& folder);

    ~TSoundEngine();

    sound::TInitSoundEngine* InitSoundEngine = nullptr;
    sound::TDoneSoundEngine* DoneSoundEngine = nullptr;
    sound::TCreateSound* CreateSound = nullptr;
    sound::TFillSound* FillSound = nullptr;
    sound::TStopsSound* StopsSound = nullptr;
    sound::TPlaysSound* PlaysSound = nullptr;
    sound::TDuplicateSound* DuplicateSound = nullptr;

private:
    bool Bind();

    template <typename TFunction>
    bool Bind(TFunction*& entry, const char* name) {
        entry = Library_->Find<TFunction>(name);
        return entry != nullptr;
    }

    std::unique_ptr<platform::TSharedLibrary> Library_;
    bool Started_ = false;
};

}  // namespace media
