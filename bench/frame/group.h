#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

// The best of a benchmark's repetitions, per iteration: whatever else the machine does only ever
// adds time.
struct TResult {
    double Seconds = 0;  // of processor time, or of real time where the benchmark asks for that
    std::map<std::string, double> Counters;
};

// By benchmark name.
using TResults = std::map<std::string, TResult>;

// A number that the project holds itself to.
struct TFigure {
    std::string Name;
    std::string Unit;  // printed right after a number, such as "x memcpy" or " ms"
    double Limit = 0;  // the most that is ok

    // Called after all benchmarks have run. May also measure something by itself.
    std::function<double(const TResults&)> Measure;

    bool AtLeast = false;    // the limit is then the least that is ok
    bool Reference = false;  // what the machine is like, to read the others by: it has no limit
};

// The benchmarks of one folder of bench/, and the figures drawn from them.
class TGroup {
public:
    benchmark::internal::Benchmark* Add(const std::string& name,
                                        std::function<void(benchmark::State&)> body);

    void AddFigure(TFigure figure);

    // The time of benchmark `name` as a multiple of that of `baseline`.
    void AddRatio(const std::string& name, const std::string& baseline, double limit);

    // Runs the benchmarks, then prints one line per figure.
    void Run() const;

private:
    std::vector<TFigure> Figures_;
};

// Every group defines this function; the frame supplies main.
void DefineGroup(TGroup& group);

}  // namespace bench
