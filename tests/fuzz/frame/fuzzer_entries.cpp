// What libFuzzer calls.

#include <filesystem>

#include <fmt/core.h>

#include "platform/files.h"
#include "tests/fuzz/frame/harness.h"

// A folder as the first argument is the corpus, which gets the seeds before it is read.
extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    if (*argc > 1 && std::filesystem::is_directory((*argv)[1])) {
        int number = 0;
        for (const platform::TBytes& seed : fuzz::Seeds()) {
            platform::SaveFile(fmt::format("{}/seed-{}", (*argv)[1], ++number), seed);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Run({data, size});
    return 0;
}
