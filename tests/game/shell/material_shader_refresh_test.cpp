/*
 * Gives scene objects current, outdated and unfindable materials, runs the shader refresh, and
 * reads the outcome from the materials and the engine's log. One test calls the refresh directly.
 * The other lets scene loads set it off and steps the clock, because those runs come after a
 * delay.
 */
#include "game/shell/material_shader_refresh.h"

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/render/terrain.h"
#include "game/shell/boot/game_bootstrap.h"
#include "support/test_engine.h"

namespace busline {
namespace {

TEST(ShaderRefresh, RebindsEachStaleMaterialOnceAndReportsTheRest) {
    TestEngine engine;
    const Shader foreign{shaders::kLit, Shader::Kind::Error};
    const MaterialPtr stale = MakeMaterial({.boundShader = &foreign});
    const MaterialPtr bound = MakeMaterial({.boundShader = Shader::Find(shaders::kLit)});
    // The stale material fills two slots of an object that is then switched off, so a count of 1
    // means that inactive objects are visited and shared materials counted once.
    AddModel(CreateObject("A"), {{nullptr, stale}, {nullptr, stale}, {nullptr, bound}, {nullptr, nullptr}})
        .Owner()
        .SetActive(false);
    AddModel(CreateObject("B"),
             {{nullptr, MakeMaterial({.shader = ""})}, {nullptr, MakeMaterial({.name = "Odd", .shader = "Toon"})}});
    const MaterialPtr leaves = MakeMaterial({.shader = "Leaves"});
    engine.Spawn<Terrain>().treePrototypes = {{"Palm", {{nullptr, leaves}}}};

    GameBootstrap::ManualShaderRefresh();
    EXPECT_EQ(stale->boundShader, bound->boundShader);
    EXPECT_TRUE(engine.log.Has("[GameBootstrap] ✓ Refreshed 1 materials | 1 null shaders | 1 shaders not found"));
    EXPECT_TRUE(engine.log.Has("Shader 'Toon' NOT FOUND for material 'Odd' on 'B'."));
    EXPECT_EQ(leaves->boundShader, nullptr);
    EXPECT_EQ(engine.log.Count("'Leaves' NOT found for Palm"), 1);
}

TEST(ShaderRefresh, EveryLoadGetsItsOwnDelayedRun) {
    TestEngine engine;
    engine.Spawn<MaterialShaderRefresh>();
    Scenes::SetBuildList({{"A", [](Scene&) {}}, {"B", [](Scene&) {}}});
    for (const char* name : {"A", "B"}) {
        Scenes::Load(name, LoadMode::Additive);
        engine.Run(0.3f);
    }
    // A was loaded 0.6 s ago and B 0.3 s ago, so the delay lies between the two. Had B's load
    // restarted A's wait, the count would be 0.
    EXPECT_EQ(engine.log.Count("REFRESH COMPLETE"), 1);
    engine.Run(0.3f);
    EXPECT_EQ(engine.log.Count("REFRESH COMPLETE"), 2);
}

}  // namespace
}  // namespace busline
