/*
 * Queues scene loads and unloads as callbacks and carries them out in the `SceneChanges` phase. A
 * callback returns true when it is done with, whether it succeeded or failed, and false to be
 * tried again on the next pass. `Activate` builds a new scene and announces it, while `Remove`
 * destroys scenes and picks another active one if needed. `scenes` holds at least one scene from
 * construction on, which `Active` relies on.
 */
#include "engine/core/scene_loader.h"

#include "engine/core/background.h"
#include "engine/core/heap.h"
#include "engine/core/world.h"

namespace busline {
namespace {

void FailLoad(const SceneLoad& load, const std::string& name, const std::string& why) {
    Log::Error("[Scenes] '{}' could not be loaded: {}", name, why);
    load.Fail(why);
}

}  // namespace

// `active` points into `scenes`, so `scenes` has to stay declared before it.
SceneLoader::SceneLoader() : active(scenes.emplace_back(std::make_unique<Scene>("", true)).get()) {
    During(Phase::SceneChanges, &SceneLoader::ApplyChanges);
}

SceneLoad SceneLoader::QueueLoad(SceneRecipe recipe, LoadMode mode, Pace pace) {
    Heap::KeepFreed(false);
    const SceneLoad load;
    // Shared, because both the preparation and the queued change use it after this function has
    // returned.
    const auto progress = std::make_shared<PrepareProgress>();
    const auto prepare = [prepare = std::move(recipe.prepare), progress](const std::stop_token&) {
        return prepare(*progress);
    };
    std::optional<Operation<SceneBuilder>> preparing;
    if (pace == Pace::Background) preparing = Background::Run(prepare);

    changes.emplace_back([=, this, name = std::move(recipe.name), ticket = ++lastTicket] {
        // If load 1 is still held back when single load 2 activates, `lastSingleTicket` becomes 2
        // and load 1 fails on its next try.
        if (ticket < lastSingleTicket) {
            load.Fail("A later load has replaced every scene.");
            return true;
        }
        if (preparing && !preparing->IsDone()) {
            // The cap at 0.99 keeps the progress below `kReady` until the preparation is really
            // done.
            load.SetProgress(std::min(progress->load(), 0.99f) * SceneLoad::kReady);
            return false;
        }
        if (preparing && !preparing->Succeeded()) {
            FailLoad(load, name, preparing->Error());
            return true;
        }
        load.SetProgress(SceneLoad::kReady);
        if (!load.IsActivationAllowed()) return false;
        // Recorded before the build, since `Activate` removes the old scenes even if the new one
        // then fails to build.
        if (mode == LoadMode::Single) lastSingleTicket = ticket;
        try {
            // Without a background job the preparation runs here, inside the `try`, so that its
            // exception also becomes a failed load.
            Activate(name, preparing ? preparing->Result() : prepare({}), mode, load);
        } catch (const std::exception& error) {
            FailLoad(load, name, error.what());
        }
        return true;
    });
    return load;
}

Operation<> SceneLoader::QueueUnload(Scene& scene) {
    const Operation<> unload;
    changes.emplace_back([this, unload, leaving = Ref<Scene>(scene)] {
        // A scene that is already gone skips both branches, and its unload succeeds.
        if (leaving && scenes.size() == 1) {
            unload.Fail("The last loaded scene cannot be unloaded.");
            return true;
        }
        if (leaving) Remove({leaving});
        unload.Succeed();
        return true;
    });
    return unload;
}

void SceneLoader::ApplyChanges() {
    // What the new scenes ask for in turn waits for the next frame. A load that is held back holds up nothing else.
    std::list<Change> due = std::exchange(changes, {});
    due.remove_if([](const Change& change) { return change(); });
    // Changes that still wait go back ahead of those queued during the pass, which keeps them in
    // the order they were asked for.
    changes.splice(changes.begin(), due);
    if (changes.empty()) Heap::KeepFreed(true);
}

void SceneLoader::Activate(const std::string& name, const SceneBuilder& build, LoadMode mode, const SceneLoad& load) {
    const std::vector<Scene*> others = All();
    if (mode == LoadMode::Single) World::Current().Empty(others);
    Scene& scene = *scenes.emplace_back(std::make_unique<Scene>(name, false));
    // The new scene is in the list and active before the others go, so `Remove` sees no active
    // scene leave. `ActiveChanged` is raised only once the scene is built.
    if (mode == LoadMode::Single) {
        active = &scene;
        Remove(others);
    }

    try {
        build(scene);
    } catch (const std::exception&) {
        World::Current().Empty(std::array{&scene});
        World::Current().FinishBuilding(scene);
        // After a failed single load this is the only scene left, so it stays, emptied, as the
        // active one.
        if (scenes.size() > 1) Remove({&scene});
        throw;
    }

    World::Current().FinishBuilding(scene);
    if (mode == LoadMode::Single) Scenes::ActiveChanged.Raise(scene);
    Scenes::Loaded.Raise(scene, mode);
    load.Succeed(scene);
}

void SceneLoader::Remove(const std::vector<Scene*>& leaving) {
    World::Current().Empty(leaving);
    // `Unloaded` is raised after the scenes are destroyed, so their names are copied first.
    std::vector<std::string> names;
    const bool activeLeaves = std::ranges::find(leaving, active) != leaving.end();
    for (const Scene* scene : leaving) {
        names.push_back(scene->Name());
        std::erase_if(scenes, [scene](const auto& loaded) { return loaded.get() == scene; });
    }
    if (activeLeaves) {
        active = scenes.front().get();
        Scenes::ActiveChanged.Raise(*active);
    }
    for (const std::string& name : names) Scenes::Unloaded.Raise(name);
}

std::vector<Scene*> SceneLoader::All() const {
    std::vector<Scene*> all;
    all.reserve(scenes.size());
    for (const auto& scene : scenes) all.push_back(scene.get());
    return all;
}

void SceneLoader::SetActive(Scene& scene) {
    if (std::exchange(active, &scene) != &scene) Scenes::ActiveChanged.Raise(scene);
}

void SceneLoader::EmptyAll() {
    std::vector<Scene*> all = All();
    // The lasting objects are still there while the others are destroyed. The second pass covers
    // the ordinary scenes again, for objects created in them during the first.
    World::Current().Empty(all);
    all.push_back(&World::Current().lasting);
    World::Current().Empty(all);
}

}  // namespace busline
