#include "shell/startup/instance_guard.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/styles/current_style.h"
#include "platform/text.h"

namespace shell {
namespace {

constexpr std::string_view kEventName = "{A15B51C0-E336-11D0-B66D-444553540000}";
constexpr std::string_view kMappingName = "{A15B51C0-E336-11D0-B66D-444553540000}FileMaping";
constexpr size_t kMappingSize = 1024;

// The hand-over record is the name and the password, each in this many bytes and a zero.
constexpr size_t kTextSize = 20;

platform::TByteWriter FillHandOver(const TCredentials& player) {
    platform::TByteWriter record;
    for (const std::string_view whole : {player.Name.c_str(), player.Password.c_str()}) {
        // Cut inside a character if need be: a text that fills its field is known to be cut.
        const std::string_view text = whole.substr(0, kTextSize);
        record.WriteBytes(platform::AsBytes(text));
        record.WriteZeros(kTextSize + 1 - text.size());
    }
    return record;
}

// A command that nobody has answered reads as a name with a control character.
std::optional<TCredentials> ReadHandOver(platform::TByteReader record) {
    const auto readText = [&] {
        return platform::UpToZero(platform::AsText(record.ReadBytes(kTextSize + 1)));
    };
    const std::string_view name = readText();
    const std::string_view password = readText();
    if (!IsValidPlayerName(name) || name.size() >= kTextSize || password.size() >= kTextSize) {
        return std::nullopt;
    }
    return TCredentials{std::string(name), std::string(password)};
}

}  // namespace

std::unique_ptr<TInstanceGuard> TInstanceGuard::GuardStart(
    const std::filesystem::path& runtimeFolder, bool lobbyLaunched,
    platform::TMainThread& mainThread, platform::TMessageBoxes& boxes) {
    try {
        auto guard = std::make_unique<TInstanceGuard>(runtimeFolder, mainThread);
        if (guard->Claim(lobbyLaunched)) {
            return guard;
        }
    } catch (const std::exception& error) {
        boxes.Show(platform::TMessageKind::Information,
                   "An error had occur initializing Gravok Fracas. Please try again");
        throw core::EStartUpFailed(error.what(), EXIT_FAILURE);
    }
    throw core::EStartUpFailed("The game is running already", EXIT_SUCCESS);
}

TInstanceGuard::TInstanceGuard(const std::filesystem::path& runtimeFolder,
                               platform::TMainThread& mainThread)
    : MainThread_(mainThread),
      SingleInstanceMapping_(runtimeFolder, kMappingName, kMappingSize),
      SingleInstanceEvent_(runtimeFolder, kEventName) {
    if (SingleInstanceMapping_.View().empty()) {
        throw ECentinelThreadError(SingleInstanceMapping_.IsOpen() ? "Invalid MapViewOfFile"
                                                                   : "Invalid MapFile handle");
    }
}

std::optional<TCredentials> TInstanceGuard::TakePresetCredentials() {
    return std::exchange(Preset_, std::nullopt);
}

std::unique_ptr<platform::TCentinelThread> TInstanceGuard::Watch(DRunningInstance& instance) {
    return std::make_unique<platform::TCentinelThread>(
        SingleInstanceEvent_, MainThread_, [this, &instance] { HandleCommand(instance); });
}

// The event carries requests only. That the reply is there, and the profile saved, the other
// instance shows by ending, which frees the event.
bool TInstanceGuard::Claim(bool lobbyLaunched) {
    const auto isFree = [this] { return SingleInstanceEvent_.TakeOwnership(); };
    if (isFree()) {
        return true;
    }
    if (!lobbyLaunched) {
        Invoke(TInstanceCommand::icActivate);
        return false;
    }
    Invoke(TInstanceCommand::icHandOver);
    if (MainThread_.ProcessMessagesUntil(isFree, kHandOverTime)) {
        Preset_ = ReadHandOver(platform::TByteReader(SingleInstanceMapping_.View()));
    }
    // This removes the password, or withdraws the request from an instance that is stuck.
    std::ranges::fill(SingleInstanceMapping_.View(), 0);
    return true;
}

void TInstanceGuard::Invoke(TInstanceCommand command) {
    platform::TByteWriter request;
    request.WriteI32(static_cast<int32_t>(command));
    Write(request);
    SingleInstanceEvent_.Signal();
}

void TInstanceGuard::HandleCommand(DRunningInstance& instance) {
    platform::TByteReader request(SingleInstanceMapping_.View());
    switch (static_cast<TInstanceCommand>(request.ReadI32())) {
        case TInstanceCommand::icActivate:
            instance.Activate();
            break;
        case TInstanceCommand::icHandOver:
            Write(FillHandOver(instance.LoggedInPlayer()));
            instance.Terminate();
            break;
    }
}

void TInstanceGuard::Write(const platform::TByteWriter& bytes) {
    std::ranges::copy(bytes.Bytes(), SingleInstanceMapping_.View().begin());
}

}  // namespace shell
