#pragma once

#include <chrono>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

/// A benchmark is either a `Scenario`, which reports several figures of a longer run, or a Google Benchmark whose
/// name is its figure's: `BENCHMARK(Flush)->Name("settings-flush-ms")`.
namespace busline::bench {

/// Declared at namespace scope: `const Scenario kCityDrive{"city-drive", DriveTheCity};`
struct Scenario {
    /// Gets `--seconds`.
    using Run = void (*)(float seconds);

    Scenario(std::string name, Run run);
};

/// Prints "SCENARIO-figure value".
void Report(std::string_view figure, double value);

/// `Percentile(samples, 99)`.
double Percentile(std::vector<double> samples, double percent);

/// Processor time used so far, which a busy machine distorts far less than the clock on the wall.
double ProcessorMilliseconds(clockid_t whose);

template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

template <class Work>
double MedianMilliseconds(int runs, Work&& work) {
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) samples.push_back(Milliseconds(work));
    return Percentile(samples, 50);
}

}  // namespace busline::bench
