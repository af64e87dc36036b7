#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "media/dispatch/dispatcher.h"
#include "platform/resource_library.h"

namespace media {

class TSoundRegistry;

enum class TSoundKind { None, Music, Effect };

struct TSoundInfo {
    std::string Name;  // empty: no sound
    bool Loop = false;
    TSoundKind Kind = TSoundKind::None;
};

// What the sound front end asks of the game.
class DSoundSource {
public:
    virtual ~DSoundSource() = default;

    // `source` is kStyleSounds or a weapon id.
    virtual TSoundInfo GetSoundInfo(int source, int number) const = 0;

    // The current style's sound library or the main one; null when it is missing.
    virtual std::shared_ptr<const platform::TResourceLibrary> SoundLibrary(
        bool fromStyle) const = 0;

    // The player's switch for this kind of sound.
    virtual bool IsSwitchedOn(TSoundKind kind) const = 0;

    // True in the modes with one board, where every sound comes from the centre.
    virtual bool HasOneBoard() const = 0;
};

// The sound front end, and the dispatcher's first listener. Without a source, an engine or a sound
// it stays silent and says nothing.
class TSoundManager final : private DDispatchListener {
public:
    explicit TSoundManager(TDispatcher& dispatcher);
    ~TSoundManager() override;

    // The source must be withdrawn, with null, before it is destroyed.
    void SetSource(const DSoundSource* source) { Source_ = source; }

    // Starts the Tonara.dll of that folder, and tells whether it runs.
    bool InitEngine(const std::filesystem::path& folder);
    bool EngineStarted() const { return Registry_ != nullptr; }

    bool Enabled() const { return Enabled_; }
    void SetEnabled(bool enabled);

    void LoadSound(std::string_view name, bool fromStyle);
    void UnloadSound(std::string_view name);
    void UnloadAll();
    void StopAll();

private:
    void Dispatch(const TDispatchMessage& message) override;
    void HandleSoundMessage(const TDispatchMessage& message);
    void Play(const TSoundInfo& info, int32_t key);
    bool GateOpen() const;

    TDispatcher& Dispatcher_;
    const DSoundSource* Source_ = nullptr;
    std::unique_ptr<TSoundRegistry> Registry_;
    bool Enabled_ = true;
};

}  // namespace media
