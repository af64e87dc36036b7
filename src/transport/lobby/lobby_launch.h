#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/errors.h"
#include "platform/file_descriptor.h"
#include "transport/lobby/connection_settings.h"
#include "transport/lobby/lobby_channel.h"

namespace transport {

struct ELaunchError : platform::EError {
    using EError::EError;
};

// The lobby's side of the channel. The program lives on after this object.
class TLobbyLaunch {
public:
    // Starts the program in its own folder. Raises ELaunchError when it cannot be started, and
    // EWriteError when a text of the settings is over kMaxLobbyTextSize.
    TLobbyLaunch(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const TConnectionSettings& settings);

    // Sleeps until the program has read its settings or has ended.
    TLobbyMessage AwaitMessage() const;

    pid_t ProcessId() const { return ProcessId_; }

private:
    bool HasEnded() const;

    platform::TFileDescriptor Channel_;
    pid_t ProcessId_ = 0;
};

}  // namespace transport
