/*
 * Looks up shaders by the names in the materials, stores them as the bound shaders and logs what
 * changed. RefreshShaders walks the mesh renderers, then the global and camera skies, then the
 * terrains if the walk asks for them. These steps go through Rebind, whose result decides the log
 * line. The component starts such a walk a set delay after a scene loads. Where objects share a
 * material, the first to reach it reports the change and later ones find it unchanged.
 */
#include "game/shell/material_shader_refresh.h"

#include "engine/core/find.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/terrain.h"

namespace busline {
namespace {

// Unchanged and Refreshed mean that the shader was found; after Unnamed and NotFound the material
// keeps the binding it had.
enum class Rebinding { Unchanged, Refreshed, Unnamed, NotFound };

Rebinding Rebind(Material& material) {
    if (material.shader.empty()) return Rebinding::Unnamed;
    const Shader* shader = Shader::Find(material.shader);
    if (!shader) return Rebinding::NotFound;
    // The exchange stores the new shader and hands back the old one, so a second call for the same
    // material gives Unchanged.
    return std::exchange(material.boundShader, shader) == shader ? Rebinding::Unchanged : Rebinding::Refreshed;
}

void RefreshRendererShaders(const ShaderWalk& walk) {
    // Counts go by use, not by material. One material on three meshes adds one Refreshed and two
    // Unchanged if its binding was outdated, but three NotFound, with three warnings, if its
    // shader is missing.
    std::map<Rebinding, int> counts;
    for (const MeshRenderer* renderer : FindAll<MeshRenderer>(Inactive::Include)) {
        const std::string& object = renderer->Owner().Name();
        for (const auto& [mesh, material] : renderer->GetModel()) {
            if (!material) continue;
            const Rebinding result = Rebind(*material);
            ++counts[result];
            if (result == Rebinding::Unnamed) {
                Log::Warning("[{}] Material '{}' on '{}' has NULL shader.", walk.logName, material->name, object);
            } else if (result == Rebinding::NotFound) {
                Log::Warning("[{}] Shader '{}' NOT FOUND for material '{}' on '{}'.", walk.logName, material->shader,
                             material->name, object);
            }
        }
    }
    // Reading an absent key inserts a zero, so a result that didn't occur prints as 0. Unchanged
    // is counted but not shown.
    Log::Info("[{}] ✓ Refreshed {} materials | {} {} | {} shaders not found", walk.logName,
              counts[Rebinding::Refreshed], counts[Rebinding::Unnamed], walk.nullShadersText,
              counts[Rebinding::NotFound]);
}

void RefreshGlobalSkybox(std::string_view who) {
    const MaterialPtr& sky = RenderSettings::Current().skybox;
    if (!sky) return Log::Info("[{}] No global skybox is set.", who);
    switch (Rebind(*sky)) {
        case Rebinding::Unchanged: return;
        case Rebinding::Refreshed: return Log::Info("[{}] Refreshed global skybox shader: {}", who, sky->shader);
        case Rebinding::Unnamed: return Log::Warning("[{}] Global skybox has NULL shader", who);
        case Rebinding::NotFound: return Log::Warning("[{}] Global skybox shader '{}' NOT found", who, sky->shader);
    }
}

void RefreshSkyboxShaders(std::string_view who) {
    // The global sky goes first, so a camera sky that shares its material comes back Unchanged and
    // is not logged again.
    RefreshGlobalSkybox(who);
    for (const Skybox* skybox : FindAll<Skybox>(Inactive::Include)) {
        if (!skybox->material) continue;
        const Rebinding result = Rebind(*skybox->material);
        const std::string& shader = skybox->material->shader;
        if (result == Rebinding::Refreshed) {
            Log::Info("[{}] Refreshed camera skybox shader: {} on {}", who, shader, skybox->Owner().Name());
        } else if (result == Rebinding::NotFound) {
            Log::Warning("[{}] Skybox shader '{}' NOT found for camera skybox on {}", who, shader,
                         skybox->Owner().Name());
        }
    }
}

void RefreshGroundShader(std::string_view who, Material& ground, const std::string& terrain) {
    switch (Rebind(ground)) {
        case Rebinding::Unchanged: return;
        case Rebinding::Refreshed:
            return Log::Info("[{}] Refreshed terrain shader: {} on {}", who, ground.shader, terrain);
        case Rebinding::Unnamed: return Log::Warning("[{}] Terrain material on {} has NULL shader", who, terrain);
        case Rebinding::NotFound:
            return Log::Warning("[{}] Terrain shader '{}' NOT found on {}", who, ground.shader, terrain);
    }
}

void RefreshTreeShaders(std::string_view who, const Terrain::TreePrototype& tree, const std::string& terrain) {
    for (const auto& [mesh, material] : tree.model) {
        // A mesh without a material is treated as Unchanged, which keeps the log calls below from
        // reading a null material.
        const Rebinding result = material ? Rebind(*material) : Rebinding::Unchanged;
        if (result == Rebinding::Refreshed) {
            Log::Info("[{}] Refreshed tree shader: {} for {} on {}", who, material->shader, tree.name, terrain);
        } else if (result == Rebinding::NotFound) {
            Log::Warning("[{}] Tree shader '{}' NOT found for {}", who, material->shader, tree.name);
        }
    }
}

void RefreshTerrainShaders(std::string_view who) {
    for (const Terrain* terrain : FindAll<Terrain>(Inactive::Include)) {
        const std::string& name = terrain->Owner().Name();
        // The ground material is optional; the trees are walked with or without it.
        if (terrain->materialTemplate) RefreshGroundShader(who, *terrain->materialTemplate, name);
        for (const Terrain::TreePrototype& tree : terrain->treePrototypes) RefreshTreeShaders(who, tree, name);
    }
}

}  // namespace

// The walk finishes within the call, so the text that the views in `walk` point to must live only
// that long.
void RefreshShaders(const ShaderWalk& walk) {
    Log::Info("[{}] ========== SHADER REFRESH START ==========", walk.logName);
    RefreshRendererShaders(walk);
    RefreshSkyboxShaders(walk.logName);
    if (walk.includesTerrains) RefreshTerrainShaders(walk.logName);
    Log::Info("[{}] ========== SHADER REFRESH COMPLETE ==========", walk.logName);
}

void MaterialShaderRefresh::RefreshAllMaterials() const {
    // includesTerrains stays false here, so ground and tree materials are left alone unless a mesh
    // renderer or a sky uses them too.
    RefreshShaders({"MaterialShaderRefresh", "had null shaders"});
}

void MaterialShaderRefresh::OnEnable() {
    // Read only on enabling, so a later change of the flag takes effect the next time the
    // component is enabled.
    if (!autoRefreshOnSceneLoad) return;
    Scenes::Loaded.Add(this, [this](const Scene& scene, LoadMode) {
        Log::Info("[MaterialShaderRefresh] Scene loaded: {}", scene.Name());
        // Objects are searched for when the delay ends, so those created in the meantime are
        // covered. Loads aren't merged: with a delay of 0.5, scenes loaded at 0 s and 0.2 s cause
        // walks at 0.5 s and 0.7 s.
        After(refreshDelay, [this] { RefreshAllMaterials(); });
    });
}

// Also runs when the flag kept OnEnable from subscribing.
void MaterialShaderRefresh::OnDisable() { Scenes::Loaded.Remove(this); }

}  // namespace busline
