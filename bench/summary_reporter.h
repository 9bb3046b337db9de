#pragma once
// Prints the usual table, then one line a run beside its target, so the figures that
// matter close the output. `describe` returns nothing for runs it has no line for.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tenfold::bench {

using Describe = std::function<std::optional<std::string>(const benchmark::BenchmarkReporter::Run&)>;

class SummaryReporter final : public benchmark::ConsoleReporter {
public:
    explicit SummaryReporter(Describe describe) : describe_(std::move(describe)) {}
    std::vector<std::string> lines;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred)
                if (auto line = describe_(run)) lines.push_back(std::move(*line));
    }

private:
    Describe describe_;
};

inline int RunWithSummary(int argc, char** argv, Describe describe) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter(std::move(describe));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const std::string& line : reporter.lines) std::printf("%s\n", line.c_str());
    benchmark::Shutdown();
    return 0;
}

} // namespace tenfold::bench
