#include "platform/system/programs.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "platform/file_descriptor.h"
#include "platform/files.h"

namespace platform {
namespace {

// Runs in the forked child, where only async-signal-safe calls are allowed. Forking once more hands
// the program to the system, so that nobody has to wait for its end.
[[noreturn]] void ExecuteDetached(const char* folder, char* const* words, int failures) {
    const pid_t program = fork();
    if (program > 0) {
        _exit(0);
    }
    sigset_t none;
    sigemptyset(&none);
    if (program == 0 && setsid() >= 0 && chdir(folder) == 0 &&
        sigprocmask(SIG_SETMASK, &none, nullptr) == 0) {
        execv(words[0], words);
    }
    const char failed = 1;
    _exit(write(failures, &failed, 1) == 1 ? 1 : 2);
}

template <typename TCall>
auto Uninterrupted(TCall call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

}  // namespace

bool StartProgram(const std::filesystem::path& folder, std::string_view name,
                  const std::vector<std::string>& arguments) {
    const auto file = FindFile(folder, name);
    std::array<int, 2> ends{};
    if (!file || pipe2(ends.data(), O_CLOEXEC) != 0) {
        return false;
    }
    // A successful start closes the pipe without a word.
    const TFileDescriptor failures(ends[0]);
    TFileDescriptor childsEnd(ends[1]);

    std::vector<std::string> texts{std::filesystem::absolute(*file).string()};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> words(texts.size() + 1);
    for (size_t i = 0; i < texts.size(); ++i) {
        words[i] = texts[i].data();
    }

    const pid_t child = fork();
    if (child == 0) {
        ExecuteDetached(folder.c_str(), words.data(), childsEnd.Number());
    }
    if (child < 0) {
        return false;
    }
    childsEnd = TFileDescriptor();
    Uninterrupted([&] { return waitpid(child, nullptr, 0); });
    char failed = 0;
    return Uninterrupted([&] { return read(failures.Number(), &failed, 1); }) == 0;
}

}  // namespace platform
