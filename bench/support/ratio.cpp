/*
 * Runs the registered benchmarks with the usual report, then prints a line for each ratio whose
 * times were taken. Ratio objects at namespace scope enter themselves in a shared map before main
 * starts. While the benchmarks run, the reporter keeps the lowest CPU time per iteration under
 * each benchmark's name, and main divides those times only once all runs are over.
 */
#include "bench/support/ratio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace {

std::map<std::string, const Ratio*>& ratios() {
    // A local static is made on first use, so it exists whichever source file's Ratio objects are
    // constructed first.
    static std::map<std::string, const Ratio*> all;
    return all;
}

// Prints as usual, and keeps each benchmark's best time: noise only ever adds to it.
class BestTimes : public benchmark::ConsoleReporter {
public:
    BestTimes() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Leaves out aggregates such as means, and runs without iterations, which would divide
            // by zero.
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const double time = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            double& best = seconds_.try_emplace(run.run_name.function_name, time).first->second;
            best = std::min(best, time);
            ConsoleReporter::ReportRuns({run});
        }
    }

    void print(const Ratio& ratio) const {
        // A command-line filter can leave out either benchmark, and then there is no figure to
        // print.
        if (!seconds_.contains(ratio.measured) || (ratio.yardstick && !seconds_.contains(ratio.yardstick))) return;
        const double yardstick = ratio.yardstick ? seconds_.at(ratio.yardstick) : 1.0;
        std::printf("ratio %s %.3g %g\n", ratio.name, ratio.scale * seconds_.at(ratio.measured) / yardstick,
                    ratio.target);
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace

Ratio::Ratio(const char* name, const char* measured, const char* yardstick, double target, double scale)
    : name(name), measured(measured), yardstick(yardstick), target(target), scale(scale) {
    // Only the pointer is kept, so a Ratio must live until main has printed. A second one with the
    // same name replaces the first.
    ratios()[name] = this;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const ScratchFolder scratch;
    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();
    for (const auto& [name, ratio] : ratios()) times.print(*ratio);
    return 0;
}
