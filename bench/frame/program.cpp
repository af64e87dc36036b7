#include <string>
#include <vector>

#include "bench/frame/group.h"

int main(int argc, char** argv) {
    // Short repetitions in random order spread a busy moment of the machine over all benchmarks.
    std::vector<std::string> defaults{"--benchmark_min_time=0.1",
                                      "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments(argv, argv + argc);
    for (std::string& option : defaults) {
        arguments.insert(arguments.begin() + 1, option.data());
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }

    bench::TGroup group;
    bench::DefineGroup(group);
    group.Run();
    benchmark::Shutdown();
    return 0;
}
