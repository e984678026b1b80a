/*
 * Keeps the objects in a map by id and takes their components through life: Refresh delivers
 * OnCreate and OnEnable, RunStarts delivers OnStart, and Run the repeated callbacks. Doom only
 * marks and queues; DestroyDoomed later gives the last callbacks and frees the memory, so a
 * pointer in use during a callback outlasts a Doom. Objects and components draw their ids from one
 * rising counter, which makes id order the order of creation. Flags are set before the callback
 * they stand for, so a callback that leads back in here does not cause the same call twice.
 */
#include "engine/core/world.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace busline {
namespace {

World* currentWorld = nullptr;

}  // namespace

World::World() { currentWorld = this; }
World::~World() { currentWorld = nullptr; }

World& World::Current() {
    if (!currentWorld) throw std::logic_error("no engine is running");
    return *currentWorld;
}

SceneObject& World::Create(std::string name, Scene& scene, SceneObject* parent, bool isLive) {
    const uint64_t id = ++lastId;
    auto created = std::make_unique<SceneObject>(id, std::move(name), scene, isLive);
    SceneObject& object = *objects.emplace_hint(objects.end(), id, std::move(created))->second;
    if (parent) {
        object.parent = parent;
        object.layer = parent->layer;
        object.isActive = parent->isActive;
    }
    object.Siblings().push_back(&object);
    return object;
}

void World::Relink(SceneObject& object, Scene& scene, SceneObject* parent) {
    // Siblings() names the list that the object stands in now, so it is asked before the parent
    // and scene change and again after both have.
    std::erase(object.Siblings(), &object);
    object.parent = parent;
    if (object.scene != &scene) {
        for (SceneObject* moved : object.Subtree()) moved->scene = &scene;
    }
    object.Siblings().push_back(&object);
}

void World::Retag(SceneObject& object, std::string tag) {
    if (!object.tag.empty()) byTag[object.tag].erase(object.id);
    object.tag = std::move(tag);
    if (!object.tag.empty()) byTag[object.tag][object.id] = &object;
}

void World::Register(Component& component) {
    component.id = ++lastId;
    // typeid gives the dynamic type, so the component must be fully constructed by now. Forget
    // finds the kind the same way.
    Kind& kind = byType[typeid(component)];
    if (kind.empty()) ++kindsFilled;
    kind[component.id] = &component;
}

void World::FinishBuilding(SceneObject& root) {
    // Under a parent that is not yet live, or in a scene not yet loaded, nothing happens here: the
    // outer GoLive collects this subtree too.
    if (root.parent ? root.parent->isLive : root.scene->isLoaded) GoLive(std::array{&root});
}

void World::FinishBuilding(Scene& scene) {
    scene.isLoaded = true;
    GoLive(scene.roots);
}

void World::GoLive(std::span<SceneObject* const> roots) {
    std::vector<SceneObject*> built;
    for (SceneObject* root : roots) root->CollectSubtree(built, Inactive::Include);
    // All are live before the first callback, so an OnCreate can find objects that were built
    // along with its own.
    for (SceneObject* object : built) object->isLive = true;
    Refresh(built);
}

std::vector<Component*> World::ComponentsOf(std::span<SceneObject* const> objects) {
    std::vector<Component*> components;
    for (const SceneObject* object : objects) {
        for (const auto& component : object->components) components.push_back(component.get());
    }
    return components;
}

void World::Refresh(std::span<SceneObject* const> objects) {
    const std::vector<Component*> components = ComponentsOf(objects);
    for (Component* component : components) Create(*component);
    for (Component* component : components) Refresh(*component);
}

void World::Create(Component& component) {
    if (component.isCreated || component.isDoomed) return;
    if (!component.owner->IsRunning() || component.owner->IsDoomed()) return;
    component.isCreated = true;
    Guarded([&] { component.OnCreate(); });
}

void World::Refresh(Component& component) {
    const bool isRunning = component.owner->IsRunning();
    const bool shouldBeAwake = component.isCreated && component.isEnabled && isRunning;
    if (component.isAwake && !shouldBeAwake) {
        component.isAwake = false;
        component.StopAllRoutines();
        Guarded([&] { component.OnDisable(); });
    } else if (!component.isAwake && shouldBeAwake && !component.isDoomed && !component.owner->IsDoomed()) {
        component.isAwake = true;
        // One that has started returns to the call lists; the others wait for RunStarts. A
        // component enabled, disabled and enabled again before that is queued twice, and isStarted
        // makes RunStarts pass over the second entry.
        if (component.isStarted) {
            Enlist(component);
        } else {
            awaitingStart.emplace_back(component);
        }
        Guarded([&] { component.OnEnable(); });
    } else if (!isRunning) {
        // Reached when the component was not awake: its routines must still end with its object.
        component.StopAllRoutines();
    }
}

void World::Enlist(Component& component) {
    for (size_t i = 0; i < callLists.size(); ++i) {
        const uint8_t bit = Component::Bit(static_cast<Component::Call>(i));
        // A disabled component keeps its entry until the next Run, so enabling it again before
        // then must not add another.
        if (((component.skipped | component.listed) & bit) != 0) continue;
        component.listed |= bit;
        callLists[i].emplace_back(component);
    }
}

void World::RunStarts() {
    // Components enabled by an OnStart are started in this same call. One that is not awake is
    // dropped here and queued again by Refresh when it wakes.
    while (!awaitingStart.empty()) {
        for (Component* component : std::exchange(awaitingStart, {})) {
            if (!component || !component->isAwake || component->isStarted) continue;
            if (component->isDoomed || component->owner->IsDoomed()) continue;
            component->isStarted = true;
            Enlist(*component);
            Guarded([&] { component->OnStart(); });
        }
    }
}

void World::Run(Component::Call call, void (Component::*callback)()) {
    std::vector<Ref<Component>>& list = callLists[static_cast<size_t>(call)];
    // By index and up to the present count: a callback may enable further components.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->isAwake) Guarded([&] { (component->*callback)(); });
    }
    std::erase_if(list, [call](Component* component) {
        if (component && component->isAwake && !component->Skips(call)) return false;
        if (component) component->listed &= ~Component::Bit(call);
        return true;
    });
}

void World::Doom(SceneObject& object) {
    if (!std::exchange(object.isDoomed, true)) doomedObjects.emplace_back(object);
}

void World::Doom(Component& component) {
    if (!std::exchange(component.isDoomed, true)) doomedComponents.emplace_back(component);
}

void World::DestroyDoomed() {
    if (doomedObjects.empty() && doomedComponents.empty()) return;
    // The last callbacks of the doomed may doom others.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (Component* component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            Retire(std::array{component});
            Forget(*component);
            component->owner->ForgetComponent(*component);
        }

        const std::vector<Ref<SceneObject>> roots = std::exchange(doomedObjects, {});
        std::vector<SceneObject*> dying;
        // A doomed object within another is collected twice. The flags in Retire keep its
        // callbacks single, and its Ref reads null once the outer one is freed.
        for (SceneObject* root : roots) {
            if (root) root->CollectSubtree(dying, Inactive::Include);
        }
        for (SceneObject* object : dying) {
            object->isActive = false;
            // An object that is moved out from under a dying parent at the last moment still dies.
            if (!object->isDoomed && !object->components.empty()) Doom(*object);
        }
        // These callbacks run before the first Free, so the dying can still reach one another.
        Retire(ComponentsOf(dying));
        for (SceneObject* root : roots) {
            if (root) Free(*root);
        }
    }
    // A list sheds its dead when it is run, which this one may never be.
    std::erase(callLists[static_cast<size_t>(Component::Call::DrawDebug)], nullptr);
}

void World::Empty(std::span<Scene* const> scenes) {
    const auto hasObjects = [](const Scene* scene) { return !scene->roots.empty(); };
    // Last callbacks may create new roots, so this repeats until a pass leaves none. Doom only
    // queues, so the roots do not change under the inner loop.
    while (std::ranges::any_of(scenes, hasObjects)) {
        for (const Scene* scene : scenes) {
            for (SceneObject* root : scene->roots) Doom(*root);
        }
        DestroyDoomed();
    }
}

void World::Retire(std::span<Component* const> components) {
    // The OnDisable calls all come before the first OnDestroy. The mark set here keeps Refresh
    // from waking a component and a later Doom from queueing it. OnDestroy goes only to those that
    // had OnCreate.
    for (Component* component : components) {
        component->isDoomed = true;
        component->StopAllRoutines();
        if (std::exchange(component->isAwake, false)) Guarded([&] { component->OnDisable(); });
    }
    for (Component* component : components) {
        if (component->isCreated && !std::exchange(component->isDestroyed, true)) {
            Guarded([&] { component->OnDestroy(); });
        }
    }
}

void World::Forget(Component& component) {
    component.StopAllRoutines();
    component.CancelTimers();
    component.Expire();
    // An emptied kind stays in the map, because wantedKinds holds pointers to it.
    byType[typeid(component)].erase(component.id);
}

void World::Free(SceneObject& root) {
    const std::vector<SceneObject*> freed = root.Subtree();
    const std::vector<Component*> components = ComponentsOf(freed);
    Retire(components);  // For those that joined the subtree during the last callbacks.
    for (Component* component : components) Forget(*component);
    for (SceneObject* object : freed) {
        Retag(*object, {});
        object->Expire();
    }
    std::erase(root.Siblings(), &root);
    // erase takes its key by reference, and object->id dies with the element, so a copy is passed.
    for (const SceneObject* object : freed) objects.erase(uint64_t{object->id});
}

bool World::IsFindable(const SceneObject& object, Inactive inactive) {
    return object.isLive && (object.isActive || inactive == Inactive::Include);
}

std::vector<SceneObject*> World::AllObjects(Inactive inactive) const {
    std::vector<SceneObject*> found;
    for (const auto& [id, object] : objects) {
        if (IsFindable(*object, inactive)) found.push_back(object.get());
    }
    return found;
}

std::vector<SceneObject*> World::FindTagged(std::string_view tag, Inactive inactive, size_t most) const {
    std::vector<SceneObject*> found;
    const auto tagged = byTag.find(tag);
    if (tagged == byTag.end()) return found;
    for (const auto& [id, object] : tagged->second) {
        if (IsFindable(*object, inactive)) found.push_back(object);
        if (found.size() == most) break;
    }
    return found;
}

std::vector<Component*> World::FindComponents(bool (*isWanted)(Component*), Inactive inactive, size_t most) const {
    std::vector<Component*> found;
    // Each kind gives its `most` oldest, which is enough for the overall choice. With `most` 1,
    // ids 7 and 9 in one kind and 4 in another, 7 and 4 are taken, sorted and cut to 4.
    for (const Kind* kind : KindsWanted(isWanted)) {
        size_t taken = 0;
        for (const auto& [id, component] : *kind) {
            if (!IsFindable(*component->owner, inactive)) continue;
            found.push_back(component);
            if (++taken == most) break;
        }
    }
    std::ranges::sort(found, {}, &Component::id);
    found.resize(std::min(found.size(), most));
    return found;
}

const std::vector<const World::Kind*>& World::KindsWanted(bool (*isWanted)(Component*)) const {
    WantedKinds& wanted = wantedKinds[isWanted];
    // Both counts start at 0, when there is nothing to find. After that the list is rebuilt only
    // when some kind has gone from empty to filled.
    if (wanted.kindsFilled == kindsFilled) return wanted.kinds;
    // An empty kind cannot be asked; it is, once it is filled again.
    wanted.kinds.clear();
    for (const auto& [type, kind] : byType) {
        // One component answers for its whole kind, as all in it share one dynamic type.
        if (!kind.empty() && isWanted(kind.begin()->second)) wanted.kinds.push_back(&kind);
    }
    wanted.kindsFilled = kindsFilled;
    return wanted.kinds;
}

}  // namespace busline
