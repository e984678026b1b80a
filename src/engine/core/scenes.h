#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/operation.h"
#include "engine/core/scene.h"

namespace busline {

/// Fills an empty scene, on the main thread. No `OnCreate` runs until it returns.
using SceneBuilder = std::function<void(Scene&)>;

/// How far a preparation has come, 0..1.
using PrepareProgress = std::atomic<float>;

/// How to make a scene.
struct SceneRecipe {
    /// Runs on a worker thread, so it may generate meshes, textures and sounds but touch no scene or static.
    /// It gives the builder that puts them in place.
    using Prepare = std::function<SceneBuilder(PrepareProgress&)>;

    /// A scene that is light enough to build in one frame.
    SceneRecipe(std::string name, SceneBuilder build);
    SceneRecipe(std::string name, Prepare prepare) : name(std::move(name)), prepare(std::move(prepare)) {}

    std::string name;
    Prepare prepare;
};

enum class LoadMode {
    Single,    ///< Unloads every other scene first, and becomes the active one.
    Additive,  ///< Beside the loaded scenes.
};

/// A scene on its way in. Its progress stops at `kReady` while activation is held back.
class SceneLoad : public Operation<Ref<Scene>> {
public:
    static constexpr float kReady = 0.9f;

    void AllowActivation(bool allow) const { *mayActivate = allow; }
    bool IsActivationAllowed() const { return *mayActivate; }

private:
    std::shared_ptr<bool> mayActivate = std::make_shared<bool>(true);
};

/// Scenes come and go at the start of a frame, in the order asked for, never under a running callback.
namespace Scenes {

/// After the scene's `OnCreate`s and `OnEnable`s, before its `OnStart`s.
inline StaticEvent<Scene&, LoadMode> Loaded;
/// With the scene's name.
inline StaticEvent<const std::string&> Unloaded;
inline StaticEvent<Scene&> ActiveChanged;

/// The scenes that can be loaded by name or index.
void SetBuildList(std::vector<SceneRecipe> recipes);
/// Nothing when the list has no such scene.
std::optional<int> BuildIndexOf(std::string_view name);
std::optional<std::string> NameInBuild(int index);

/// Has the scene in place for the next frame, however long that takes. An unknown name logs an error.
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
/// Prepares the scene while frames go on. An unknown name logs an error and gives nothing.
std::optional<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
/// For a scene that is not in the build list. An exception in the recipe fails the load.
SceneLoad LoadAsync(SceneRecipe recipe, LoadMode mode);
/// Fails for the last loaded scene.
Operation<> Unload(Scene& scene);

/// In load order.
std::vector<Scene*> All();
Scene* Find(std::string_view name);
/// Where new root objects go. Before the first load this is an empty scene without a name.
Scene& Active();
void SetActive(Scene& scene);

}  // namespace Scenes
}  // namespace busline
