/*
 * Starts and ends one run of the game and drives its frames. `Frame` advances the clock once and
 * then runs the phases in a fixed order, with the world's callbacks and the scheduler in between.
 * `StepPhysics` fits in as many fixed steps as game time has room for.
 */
#include "engine/core/engine.h"

#include "engine/core/clock.h"
#include "engine/core/data_folder.h"
#include "engine/core/random.h"
#include "engine/core/scene_loader.h"
#include "engine/core/settings_store.h"
#include "engine/core/world.h"

namespace busline {
namespace {

/// A longer stall slows the game down, where catching up would only stall it again.
constexpr float kLongestFrame = 0.25f;

Engine* currentEngine = nullptr;

}  // namespace

Static<Clock> engineClock;

Engine::Engine(const Options& options) {
    if (currentEngine) throw std::logic_error("an engine is already running");
    // This may throw, so it comes before any global state changes; a failed start leaves
    // `currentEngine` null.
    dataFolder = std::make_unique<DataFolder>(options.dataFolder);
    // Must precede the installs below, since `Install` and `System::During` both go through
    // `Current()`.
    currentEngine = this;
    Resettable::ResetAll();
    Random() = Rng(options.seed);
    world = std::make_unique<World>();
    Install<SettingsStore>(DataPath());
    Install<SceneLoader>();
}

Engine::~Engine() {
    Quitting.Raise();
    Get<SceneLoader>().EmptyAll();
    // Statics may hold assets that need their system; a system may need any that was made before it.
    Resettable::ResetAll();
    // Each system leaves the list before it dies. One that is first used by a destructor here is
    // appended and taken down by the same loop.
    while (!systems.empty()) {
        const std::unique_ptr<System> last = std::move(systems.back());
        systems.pop_back();
    }
    Log::SetEnabled(true);
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (!currentEngine) throw std::logic_error("no engine is running");
    return *currentEngine;
}

const std::filesystem::path& Engine::DataPath() const { return dataFolder->Path(); }

void Engine::Frame(float realSeconds) {
    Clock& clock = *engineClock;
    ++clock.frame;
    // A stall of 2 s counts as 0.25 s. At scale 0 real time still advances, while game time and
    // physics stand still.
    clock.realDelta = Clamp(realSeconds, 0, kLongestFrame);
    clock.gameDelta = clock.realDelta * clock.scale;
    clock.realTime += clock.realDelta;
    clock.gameTime += clock.gameDelta;

    Run(Phase::Deliveries);
    Run(Phase::SceneChanges);
    Run(Phase::Input);
    Run(Phase::UiEvents);
    world->RunStarts();
    StepPhysics();
    Run(Phase::Interpolation);
    world->RunStarts();
    world->RunFrame();
    world->scheduler.Resume(Wait::Point::Timers);
    Run(Phase::Tweens);
    world->scheduler.Resume(Wait::Point::Routines);
    // Repeated before each round of callbacks, so that components made since the last one are
    // started first.
    world->RunStarts();
    world->RunLateFrame();
    Run(Phase::CameraRig);
    Run(Phase::Effects);
    Run(Phase::UiLayout);
    if (drawsDebug) world->RunDrawDebug();
    clock.inDrawing = true;
    Run(Phase::Draw);
    clock.inDrawing = false;
    world->scheduler.Resume(Wait::Point::EndOfFrame);
    world->DestroyDoomed();
}

void Engine::StepPhysics() {
    Clock& clock = *engineClock;
    clock.inPhysicsStep = true;
    // The remainder, less than one step, waits for the next frame: with 0.05 s to cover and steps
    // of 0.02 s, two run and 0.01 s is left for `Time::PhysicsBlend`.
    while (clock.physicsTime + clock.physicsStep <= clock.gameTime) {
        clock.physicsTime += clock.physicsStep;
        Run(Phase::BeforePhysicsStep);
        world->RunPhysicsStep();
        Run(Phase::PhysicsStep);
        world->scheduler.Resume(Wait::Point::PhysicsStep);
    }
    clock.inPhysicsStep = false;
}

}  // namespace busline
