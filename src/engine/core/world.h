#pragma once

#include <array>
#include <map>
#include <span>
#include <typeindex>
#include <unordered_map>

#include "engine/core/scene.h"
#include "engine/core/scheduler.h"

namespace busline {

/// Owns every object, keeps the search indexes and delivers the components' callbacks.
/// It is the inside of `SceneObject`, `Component` and the searches; the game has no use for it.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();

    Scheduler scheduler;
    Scene lasting{"Lasting", true};  ///< Holds what `KeepAcrossLoads` was given.

    SceneObject& Create(std::string name, Scene& scene, SceneObject* parent, bool isLive);
    static void Relink(SceneObject& object, Scene& scene, SceneObject* parent);
    void Retag(SceneObject& object, std::string tag);
    void Register(Component& component);

    /// Brings a built template to life, unless what it stands in is still being built itself.
    void FinishBuilding(SceneObject& root);
    void FinishBuilding(Scene& scene);

    /// Each delivers the callbacks that are due after a switch has changed: every `OnCreate` before any `OnEnable`.
    void Refresh(std::span<SceneObject* const> objects);
    void Create(Component& component);
    void Refresh(Component& component);

    void RunStarts();
    void RunPhysicsStep() { Run(Component::Call::PhysicsStep, &Component::OnPhysicsStep); }
    void RunFrame() { Run(Component::Call::Frame, &Component::OnFrame); }
    void RunLateFrame() { Run(Component::Call::LateFrame, &Component::OnLateFrame); }
    void RunDrawDebug() { Run(Component::Call::DrawDebug, &Component::OnDrawDebug); }

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DestroyDoomed();
    /// Destroys everything in these scenes now, in one breath.
    void Empty(std::span<Scene* const> scenes);

    std::vector<SceneObject*> AllObjects(Inactive inactive) const;
    std::vector<SceneObject*> FindTagged(std::string_view tag, Inactive inactive, size_t most) const;
    std::vector<Component*> FindComponents(bool (*isWanted)(Component*), Inactive inactive, size_t most) const;

private:
    static bool IsFindable(const SceneObject& object, Inactive inactive);
    static std::vector<Component*> ComponentsOf(std::span<SceneObject* const> objects);

    void GoLive(std::span<SceneObject* const> roots);
    void Enlist(Component& component);
    void Run(Component::Call call, void (Component::*callback)());
    void Retire(std::span<Component* const> components);
    void Forget(Component& component);
    void Free(SceneObject& root);

    uint64_t lastId = 0;
    std::map<uint64_t, std::unique_ptr<SceneObject>> objects;
    std::map<std::string, std::map<uint64_t, SceneObject*>, std::less<>> byTag;
    using Kind = std::map<uint64_t, Component*>;
    /// The kinds that one search wants, as they stood when `kindsFilled` last changed.
    struct WantedKinds {
        uint64_t kindsFilled = 0;
        std::vector<const Kind*> kinds;
    };

    const std::vector<const Kind*>& KindsWanted(bool (*isWanted)(Component*)) const;

    std::unordered_map<std::type_index, Kind> byType;
    /// Counts the times a kind gained its first component: only then may a search want another kind than before.
    uint64_t kindsFilled = 0;
    /// A search asks every kind whether it is wanted just once, which takes a cast on one of its components.
    mutable std::unordered_map<bool (*)(Component*), WantedKinds> wantedKinds;

    std::vector<Ref<Component>> awaitingStart;
    std::array<std::vector<Ref<Component>>, static_cast<size_t>(Component::Call::Moved)> callLists;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace busline
