/*
 * Keeps settings for each scene, made with defaults when first asked for.
 */
#include "engine/render/render_settings.h"

#include <list>

#include "engine/core/scenes.h"

namespace busline {
namespace {

struct SceneSettings {
    Ref<Scene> scene;
    RenderSettings settings;
};

// A list, because Of hands out references that must outlast the adding and removing of other
// entries.
Static<std::list<SceneSettings>> settingsOfScenes;

}  // namespace

RenderSettings& RenderSettings::Of(Scene& scene) {
    // Drops the entries of scenes that are gone.
    settingsOfScenes->remove_if([](const SceneSettings& entry) { return !entry.scene; });
    for (SceneSettings& entry : *settingsOfScenes) {
        if (entry.scene == &scene) return entry.settings;
    }
    settingsOfScenes->push_back({scene});
    return settingsOfScenes->back().settings;
}

RenderSettings& RenderSettings::Current() { return Of(Scenes::Active()); }

}  // namespace busline
