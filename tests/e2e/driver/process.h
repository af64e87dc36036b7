#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tests {

// Changes to the test's own environment. An empty value removes the variable.
using TEnvironment = std::map<std::string, std::string>;

struct TCommand {
    std::vector<std::string> Words;  // the program, looked for on the path, and its arguments
    TEnvironment Environment;
    int Input = -1;      // a descriptor that gives the standard input
    int Output = -1;     // a descriptor that takes the standard output
    bool Quiet = false;  // drops all else that it writes
};

// A running program. It is ended with this object, or with the test should that crash.
class TProcess {
public:
    explicit TProcess(const TCommand& command);

    // Takes over a program that one of the test's own has started and will leave behind.
    TProcess(int id, std::string name) : Id_(id), Name_(std::move(name)) {}

    TProcess(const TProcess&) = delete;
    TProcess& operator=(const TProcess&) = delete;
    ~TProcess();

    int Id() const { return Id_; }
    bool Running();
    void Signal(int signal);

    // Of the threads that it has now.
    std::chrono::nanoseconds ProcessorTime() const;

    // Waits for the end. The exit code, or 128 plus the signal that ended it.
    int AwaitExit();

private:
    int Id_ = -1;
    std::string Name_;
    std::optional<int> ExitCode_;
};

// Starts a server in `process`, and answers the first line that it writes, which says where it is.
std::string StartAndReadLine(std::optional<TProcess>& process, TCommand command);

}  // namespace tests
