/*
 * Starts a program with one end of a socket pair and waits for its answer on the other. The
 * settings are sent before the spawn, so they are already waiting when the program looks. The wait
 * goes in short steps, to notice both activity on the channel and the end of the process.
 */
#include "transport/lobby/lobby_launch.h"

#include <array>
#include <cerrno>
#include <string_view>
#include <system_error>

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "transport/wire/records.h"

namespace transport {
namespace {

constexpr int kEndCheckInterval = 200;  // ms

[[noreturn]] void FailWith(int error) {
    throw ELaunchError("Cannot start the program: " + std::generic_category().message(error));
}

std::vector<std::string> EnvironmentFor(int programEnd) {
    const std::string prefix = std::string(kLobbyChannelVariable) + "=";
    std::vector<std::string> environment{prefix + LobbyChannelName(programEnd).value_or("")};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // An entry inherited from a lobby that started this process names another channel, so it
        // is replaced and not passed on.
        if (!std::string_view(*entry).starts_with(prefix)) {
            environment.emplace_back(*entry);
        }
    }
    return environment;
}

// The pointers lead into `texts`, which must outlive them unchanged; posix_spawn needs the null at
// the end.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

pid_t Spawn(const std::filesystem::path& program, std::vector<std::string> arguments,
            int programEnd) {
    arguments.insert(arguments.begin(), program.string());
    std::vector<std::string> environment = EnvironmentFor(programEnd);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy has no close-on-exec flag, unlike both original ends, so it is the one that the
    // program keeps.
    posix_spawn_file_actions_adddup2(&actions, programEnd, kLobbyChannelDescriptor);
    posix_spawn_file_actions_addchdir_np(&actions, program.parent_path().c_str());
    pid_t id = 0;
    const int error = posix_spawn(&id, program.c_str(), &actions, nullptr,
                                  PointersTo(arguments).data(), PointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        FailWith(error);
    }
    return id;
}

}  // namespace

TLobbyLaunch::TLobbyLaunch(const std::filesystem::path& program,
                           const std::vector<std::string>& arguments,
                           const TConnectionSettings& settings) {
    std::array<int, 2> ends{};
    // SOCK_SEQPACKET keeps message boundaries, so one peek returns the settings whole.
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        FailWith(errno);
    }
    Channel_ = platform::TFileDescriptor(ends[0]);
    // Closed here on return, so that the channel hangs up once the program's side lets go.
    const platform::TFileDescriptor programEnd(ends[1]);

    const platform::TBytes bytes = Encode(settings);
    if (send(Channel_.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0) {
        FailWith(errno);
    }
    // Spawn changes the folder first, so a relative bin/game would be sought as bin/bin/game.
    ProcessId_ = Spawn(std::filesystem::absolute(program), arguments, programEnd.Number());
}

// The process itself is watched too, since a child of it could keep the channel open.
TLobbyMessage TLobbyLaunch::AwaitMessage() const {
    pollfd channel{.fd = Channel_.Number(), .events = POLLIN};
    while (!HasEnded() && poll(&channel, 1, kEndCheckInterval) <= 0) {
    }
    // A program that read its settings and then ended still counts as having read them.
    const platform::TBytes settingsRead{static_cast<uint8_t>(TLobbyMessage::SettingsRead)};
    return PeekLobbyChannel(Channel_.Number()) == settingsRead ? TLobbyMessage::SettingsRead
                                                               : TLobbyMessage::Ended;
}

// Leaves the exit status for the caller to collect.
bool TLobbyLaunch::HasEnded() const {
    siginfo_t info{};
    const int result =
        waitid(P_PID, static_cast<id_t>(ProcessId_), &info, WEXITED | WNOHANG | WNOWAIT);
    // While the program runs, waitid succeeds and leaves si_pid at 0. An error counts as ended, so
    // that AwaitMessage cannot loop forever.
    return result != 0 || info.si_pid != 0;
}

}  // namespace transport
