#pragma once

#include <functional>

namespace shell {

struct TProgram;

// Starts the program up on this desktop, has it run, and answers with the exit code.
int DesktopMain(int argc, char** argv, const std::function<void(TProgram&)>& run);

}  // namespace shell
