#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>

#include "bench.h"

namespace busline::bench {
namespace {

std::map<std::string, Scenario::Run>& Scenarios() {
    static std::map<std::string, Scenario::Run> all;
    return all;
}

std::string runningScenario;

void PrintFigure(std::string_view name, double value) {
    fmt::print("{} {:.{}f}\n", name, value, value >= 100 ? 0 : 3);
    std::fflush(stdout);
}

class OneLineReporter : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) PrintFigure(run.run_name.function_name, run.GetAdjustedRealTime());
    }
};

void RunMicroBenchmarks(float) {
    OneLineReporter reporter;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

const Scenario kMicro{"micro", RunMicroBenchmarks};

void RunScenario(const std::string& name, float seconds) {
    runningScenario = name;
    Scenarios().at(name)(seconds);
}

/// A process each, so that peak memory and load times owe nothing to the scenario before.
bool RunApart(const std::string& name, float seconds) {
    const pid_t child = fork();
    if (child == 0) {
        RunScenario(name, seconds);
        std::exit(0);
    }
    int status = 1;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Scenario::Scenario(std::string name, Run run) { Scenarios().emplace(std::move(name), run); }

void Report(std::string_view figure, double value) {
    PrintFigure(fmt::format("{}-{}", runningScenario, figure), value);
}

double ProcessorMilliseconds(clockid_t whose) {
    timespec used{};
    clock_gettime(whose, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(percent / 100 * static_cast<double>(samples.size() - 1)));
}

}  // namespace busline::bench

int main(int argc, char** argv) {
    using namespace busline::bench;

    std::string scenario;
    float seconds = 20;
    CLI::App app{"Busline's benchmarks: one \"name value\" line a figure. Frames are not capped."};
    app.add_option("scenario", scenario, "Run only this one")->check(CLI::IsMember(Scenarios()));
    app.add_option("--seconds", seconds, "Game time that a drive lasts")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    if (!scenario.empty()) {
        RunScenario(scenario, seconds);
        return 0;
    }
    bool allRan = true;
    for (const auto& [name, run] : Scenarios()) allRan &= RunApart(name, seconds);
    return allRan ? 0 : 1;
}
