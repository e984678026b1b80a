#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/event.h"

namespace busline {

class DataFolder;
class World;

/// Why the game cannot start, as one line for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The points of a frame at which systems work, in order. `Engine::Frame` shows what runs between them.
enum class Phase {
    Deliveries,  ///< What other threads have finished.
    SceneChanges,
    Input,
    UiEvents,
    BeforePhysicsStep,  ///< This and the next come any number of times a frame.
    PhysicsStep,
    Interpolation,
    Tweens,
    CameraRig,
    Effects,  ///< Particles and sound, once everything stands where it will be drawn.
    UiLayout,
    Draw,
};

/// A service that lives as long as the engine: physics, sound, the network. `Engine::Get` makes it on first use.
class System : public Tracked {
protected:
    template <class Self>
    void During(Phase phase, void (Self::*work)());
};

/// One run of the game: its clock, scenes, saved settings, systems and statics. One exists at a time.
///
/// It opens no window. With a `Window` system it is the game; without one it is headless and all else still runs.
class Engine {
public:
    struct Options {
        std::filesystem::path dataFolder;
        uint64_t seed = 0;
    };

    /// Throws `StartupError` when the data folder cannot be written or another game is using it.
    explicit Engine(const Options& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Raises `Quitting`, destroys every object and waits for the saved settings to be written.
    ~Engine();

    static Engine& Current();

    template <class T>
    static T& Get() {
        return Slot<T>() ? *Slot<T>() : Install<T>();
    }

    /// Makes a system that takes arguments, before its first use.
    template <class T, class... Args>
    static T& Install(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        Slot<T>() = *system;
        Current().systems.push_back(std::move(system));
        return *Slot<T>();
    }

    /// Nothing unless something has needed it.
    template <class T>
    static Ref<T> Find() {
        return Slot<T>();
    }

    /// Runs one frame that stands for so much real time.
    void Frame(float realSeconds);

    /// Asks the main loop to end after this frame.
    void Quit() { wantsToQuit = true; }
    bool WantsToQuit() const { return wantsToQuit; }
    const std::filesystem::path& DataPath() const;

    /// Components get `OnDrawDebug` while this is set.
    bool drawsDebug = false;

    /// While every object is still there.
    Event<> Quitting;
    /// The game was put away (true) or brought back (false).
    Event<bool> Paused;

private:
    friend class System;

    template <class T>
    static Ref<T>& Slot() {
        static Ref<T> system;
        return system;
    }

    void Run(Phase phase) const { phases[static_cast<size_t>(phase)].Raise(); }
    void StepPhysics();

    std::unique_ptr<DataFolder> dataFolder;
    std::unique_ptr<World> world;
    std::array<Event<>, static_cast<size_t>(Phase::Draw) + 1> phases;
    std::vector<std::unique_ptr<System>> systems;
    bool wantsToQuit = false;
};

template <class Self>
void System::During(Phase phase, void (Self::*work)()) {
    Engine::Current().phases[static_cast<size_t>(phase)].Add(static_cast<Self*>(this), work);
}

}  // namespace busline
