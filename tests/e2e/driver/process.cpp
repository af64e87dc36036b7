/*
 * Starts programs by fork and exec and follows them to their end with waitpid. Running collects
 * the exit status without blocking and keeps it in ExitCode_; Signal, AwaitExit and the destructor
 * all ask it first.
 */
#include "tests/e2e/driver/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/errors.h"
#include "platform/file_descriptor.h"
#include "tests/e2e/driver/waiting.h"

namespace tests {
namespace {

constexpr int kNotStarted = 127;
constexpr int kSignalled = 128;
constexpr std::chrono::seconds kTimeToShutDown{10};

std::vector<std::string> MergeEnvironment(const TEnvironment& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // A changed variable is left out here and added below with its new value, so it never
        // appears twice.
        if (!changes.contains(text.substr(0, text.find('=')))) {
            entries.push_back(text);
        }
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) {
            entries.emplace_back(name).append("=").append(value);
        }
    }
    return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    // One element more than the texts, left null, as exec requires. The pointers lead into
    // `texts`, which must stay alive and unchanged.
    std::vector<char*> pointers(texts.size() + 1);
    for (size_t i = 0; i < texts.size(); ++i) {
        pointers[i] = texts[i].data();
    }
    return pointers;
}

}  // namespace

TProcess::TProcess(const TCommand& command) : Name_(command.Words.at(0)) {
    std::vector<std::string> words = command.Words;
    std::vector<std::string> environment = MergeEnvironment(command.Environment);
    const std::vector<char*> wordPointers = Pointers(words);
    const std::vector<char*> environmentPointers = Pointers(environment);

    // Programs that it leaves behind become the test's, which can then wait for their end.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    Id_ = fork();
    if (Id_ < 0) {
        throw platform::EError("Cannot start " + Name_);
    }
    if (Id_ == 0) {
        // Linux sends this when the thread that forked ends, so that thread must outlive the
        // program.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The order matters: a given Output replaces the null device as standard output, so Quiet
        // then silences only the errors.
        if (command.Quiet) {
            dup2(open("/dev/null", O_WRONLY | O_CLOEXEC), STDERR_FILENO);
            dup2(STDERR_FILENO, STDOUT_FILENO);
        }
        if (command.Input >= 0) {
            dup2(command.Input, STDIN_FILENO);
        }
        if (command.Output >= 0) {
            dup2(command.Output, STDOUT_FILENO);
        }
        execvpe(wordPointers[0], wordPointers.data(), environmentPointers.data());
        // Reached only when exec fails. _exit skips the exit handlers and stream buffers copied
        // from the test.
        _exit(kNotStarted);
    }
}

TProcess::~TProcess() {
    Signal(SIGTERM);
    if (!Eventually([this] { return !Running(); }, kTimeToShutDown)) {
        Signal(SIGKILL);
        waitpid(Id_, nullptr, 0);
    }
}

bool TProcess::Running() {
    int status = 0;
    // The status can be collected only once, so it is kept. An exit code of 3 stays 3; SIGKILL, 9,
    // gives 137. An adopted program that is not yet the test's child makes waitpid return -1 and
    // counts as running.
    if (!ExitCode_ && waitpid(Id_, &status, WNOHANG) == Id_) {
        ExitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
    }
    return !ExitCode_;
}

void TProcess::Signal(int signal) {
    // Once the end has been collected, the system may give the number to another process.
    if (Running()) {
        kill(Id_, signal);
    }
}

std::chrono::nanoseconds TProcess::ProcessorTime() const {
    int64_t total = 0;
    for (const auto& thread :
         std::filesystem::directory_iterator("/proc/" + std::to_string(Id_) + "/task")) {
        int64_t running = 0;
        // The first figure is the thread's time on a processor in nanoseconds. A thread that has
        // ended since the listing adds 0.
        std::ifstream(thread.path() / "schedstat") >> running;
        total += running;
    }
    return std::chrono::nanoseconds(total);
}

int TProcess::AwaitExit() {
    Await("the end of " + Name_, [this] { return !Running(); });
    return ExitCode_.value_or(kNotStarted);
}

std::string StartAndReadLine(std::optional<TProcess>& process, TCommand command) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw platform::EError("Cannot make a pipe");
    }
    const platform::TFileDescriptor answer(ends[0]);
    {
        // The test's own copy of the write end must be closed before the reading starts, or a
        // server that dies silently would never bring the end of the pipe.
        const platform::TFileDescriptor serversEnd(ends[1]);
        command.Output = serversEnd.Number();
        process.emplace(command);
    }
    std::string line;
    // Stops at the line feed or at the end of the pipe, so a server that ends early gives a
    // partial or empty line.
    for (char letter = 0; read(answer.Number(), &letter, 1) == 1 && letter != '\n';) {
        line += letter;
    }
    return line;
}

}  // namespace tests
