#include <benchmark/benchmark.h>

#include "support/test_engine.h"

namespace busline {
namespace {

class Spinner : public Component {
    void OnFrame() override { Owner().Rotate(Yaw(90 * Time::Delta())); }
};

/// 10,000 objects, of which 1,000 have per-frame work.
void EngineFrame(benchmark::State& state) {
    TestEngine engine;
    for (int i = 0; i < 10'000; ++i) {
        SceneObject& object = CreateObject("Object");
        i % 10 == 0 ? object.Add<Spinner>() : object.Add<Component>();
    }
    for (auto _ : state) Engine::Current().Frame(engine.frameTime);
}
BENCHMARK(EngineFrame)->Name("engine-frame-10000-objects-ms");

void SettingsFlush(benchmark::State& state) {
    const TestEngine engine;
    for (int i = 0; i < 200; ++i) SavedSettings::Set(fmt::format("BusModel-{}_skinsOwned", i), "0:1:2:3:4:5:6:7:8:9");
    const SavedKey<int> coins{"coins"};
    for (auto _ : state) coins.SetAndSave(coins.Get() + 1);
}
BENCHMARK(SettingsFlush)->Name("settings-flush-200-keys-ms");

}  // namespace
}  // namespace busline
