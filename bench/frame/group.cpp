/*
 * Runs the registered benchmarks and holds the figures drawn from them against their limits.
 * TGroup::Run hands a TCollector to Google Benchmark, which reports the finished runs to it; the
 * collector keeps the fastest repetition under each name. Only then are the figures measured, as
 * their Measure functions look up that map. Progress goes to standard error and the figures to
 * standard output, so the two can be redirected apart.
 */
#include "bench/frame/group.h"

#include <iostream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace bench {
namespace {

constexpr int kRepetitions = 9;

// Shows the progress on standard error, and keeps each benchmark's best repetition.
class TCollector final : public benchmark::ConsoleReporter {
public:
    TCollector() : ConsoleReporter(OO_None) { SetOutputStream(&std::cerr); }

    TResults Results;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A run without iterations has no time per iteration, and Keep would divide by zero.
            // It is only printed, as is the median of the repetitions.
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                Keep(run);
            } else if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                ConsoleReporter::ReportRuns({run});
            }
        }
    }

private:
    void Keep(const Run& run) {
        const bool realTime = !run.run_name.time_type.empty();
        const TResult result{
            .Seconds = (realTime ? run.real_accumulated_time : run.cpu_accumulated_time) /
                       static_cast<double>(run.iterations),
            .Counters = {run.counters.begin(), run.counters.end()}};
        // The first repetition is inserted and then compared with itself, which changes nothing.
        // Later ones replace it only when faster, and bring their counters along.
        TResult& best = Results.try_emplace(run.run_name.function_name, result).first->second;
        if (result.Seconds < best.Seconds) {
            best = result;
        }
    }
};

// A figure of 3.2 with the unit "x memcpy" and a limit of 4 prints "3.2x memcpy", "at most 4x
// memcpy" and "ok". If a result is absent, `ok` stays false and the line reads "not measured" and
// "MISS".
std::string Describe(const TFigure& figure, const TResults& results) {
    std::string measured = "not measured";
    bool ok = false;
    try {
        const double value = figure.Measure(results);
        measured = fmt::format("{:.4g}{}", value, figure.Unit);
        ok = figure.AtLeast ? value >= figure.Limit : value <= figure.Limit;
    } catch (const std::out_of_range&) {
        // Its benchmark failed, or was filtered out.
    }
    if (figure.Reference) {
        return fmt::format("{:<36} {:<22} {}", figure.Name, measured, "of this machine");
    }
    return fmt::format("{:<36} {:<22} {:<30} {}", figure.Name, measured,
                       fmt::format("{} {:g}{}", figure.AtLeast ? "at least" : "at most",
                                   figure.Limit, figure.Unit),
                       ok ? "ok" : "MISS");
}

}  // namespace

benchmark::internal::Benchmark* TGroup::Add(const std::string& name,
                                            std::function<void(benchmark::State&)> body) {
    return benchmark::RegisterBenchmark(name.c_str(), std::move(body))->Repetitions(kRepetitions);
}

void TGroup::AddFigure(TFigure figure) {
    Figures_.push_back(std::move(figure));
}

void TGroup::AddRatio(const std::string& name, const std::string& baseline, double limit) {
    // Copies both names, as the function is called long after the caller's strings may have gone.
    AddFigure({name, "x " + baseline, limit, [=](const TResults& results) {
                   return results.at(name).Seconds / results.at(baseline).Seconds;
               }});
}

void TGroup::Run() const {
    TCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    for (const TFigure& figure : Figures_) {
        std::cout << Describe(figure, collector.Results) << '\n';
    }
}

}  // namespace bench
