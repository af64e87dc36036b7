#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/bytes.h"
#include "platform/errors.h"
#include "platform/message_boxes.h"
#include "platform/system/centinel_thread.h"
#include "platform/system/named_objects.h"
#include "shell/profiles/credentials.h"

namespace shell {

struct ECentinelThreadError : platform::EError {
    using EError::EError;
};

// What a later start of the game can ask of the running one. Called on the main thread.
class DRunningInstance {
public:
    virtual ~DRunningInstance() = default;

    // Restores and activates the application when it is minimised.
    virtual void Activate() = 0;

    // Empty texts while nobody is logged in.
    virtual TCredentials LoggedInPlayer() = 0;

    virtual void Terminate() = 0;
};

// Keeps the game to one running instance. A plain second start wakes that one and halts; a start
// by the lobby takes its player over and ends it. The instance counts as running for as long as its
// guard lives, so whatever it saves must be saved before.
class TInstanceGuard {
public:
    static constexpr int kHandOverTime = 20'000;  // ms

    // Raises core::EStartUpFailed when this instance has to halt. A lobby start lets messages run
    // while it waits for the other instance.
    static std::unique_ptr<TInstanceGuard> GuardStart(const std::filesystem::path& runtimeFolder,
                                                      bool lobbyLaunched,
                                                      platform::TMainThread& mainThread,
                                                      platform::TMessageBoxes& boxes);

    TInstanceGuard(const std::filesystem::path& runtimeFolder, platform::TMainThread& mainThread);

    // The player who was handed over, if any; the guard keeps no copy.
    std::optional<TCredentials> TakePresetCredentials();

    // Answers later starts, those that are waiting included, while the result lives.
    std::unique_ptr<platform::TCentinelThread> Watch(DRunningInstance& instance);

private:
    enum class TInstanceCommand : int32_t { icActivate = 1, icHandOver = 2 };

    // Whether this instance goes on.
    bool Claim(bool lobbyLaunched);
    void Invoke(TInstanceCommand command);
    void HandleCommand(DRunningInstance& instance);
    void Write(const platform::TByteWriter& bytes);

    platform::TMainThread& MainThread_;

    // In this order, so that whoever finds an owner of the event also finds its mapping.
    platform::TSharedMemory SingleInstanceMapping_;
    platform::TNamedEvent SingleInstanceEvent_;

    std::optional<TCredentials> Preset_;
};

}  // namespace shell
