// A harness as a test: runs its seeds, then the files that are named. Where libFuzzer brings a main
// function of its own, the linker leaves this file out.

#include <cstdio>
#include <span>

#include <fmt/core.h>

#include "platform/files.h"
#include "tests/fuzz/frame/harness.h"

int main(int argc, char** argv) {
    int number = 0;
    for (const platform::TBytes& seed : fuzz::Seeds()) {
        fmt::print(stderr, "Seed {}\n", ++number);
        fuzz::Run(seed);
    }
    for (const char* path : std::span(argv, argc).subspan(1)) {
        fmt::print(stderr, "{}\n", path);
        fuzz::Run(platform::LoadFile(path));
    }
}
