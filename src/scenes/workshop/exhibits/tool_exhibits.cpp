/*
 * Gives the game's debugging and test components something to work on, and puts their methods on
 * buttons. Each builder sets up a view, creates the objects that a component needs, and binds the
 * stand's actions to that component. Some effects reach beyond the exhibit's own scene, such as
 * the engine's debug drawing and the saved progress. ToolExhibits returns the table through which
 * the workshop's list finds the builders.
 */
#include "art/workshop/test_ground.h"
#include "engine/core/engine.h"
#include "game/missions/guidance/inspectors/route_line_inspector.h"
#include "game/missions/guidance/inspectors/waypoint_connection_debugger.h"
#include "game/missions/offroad/offroad_mission_summary_ui.h"
#include "game/shell/chunks/chunk_authoring.h"
#include "game/shell/chunks/city_chunk_manager.h"
#include "game/shell/diagnostics/debug_aids.h"
#include "game/shell/scene_names.h"
#include "scenes/missions/minimap/guidance_inspectors.h"
#include "scenes/offroad/offroad_run.h"
#include "scenes/rewards/level_up_screen.h"
#include "scenes/workshop/exhibits/exhibits.h"

namespace busline::workshop {
namespace {

void BuildDiagnostics(const Stand& stand) {
    stand.Overlook({-12, 7, -14}, {-4, 1, 4});
    auto figures = ui::Body(stand.placard, "").Left();
    // The component is given the very label that it sits on, so the figures appear in the placard.
    figures.Add<DebugStats>().statsText = figures;

    SceneObject& chunk = stand.scene.Create("Sample Chunk");
    chunk.Add<StaticMarker>();
    chunk.Add<ActiveStateLogger>();
    // The x positions are 3 * i - 6, that is -6, -3, 0, 3 and 6: a row centred on the chunk's
    // origin.
    for (int i = 0; i < 5; ++i) AddModel(chunk.AddChild("Container", {3 * i - 6, 0, 4}), art::FreightContainer(i));
    // The button hangs on the placard, outside the chunk, so it can still be clicked while the
    // chunk is inactive. Each click flips the chunk's own flag.
    stand.Action("Switch chunk", chunk, [&chunk] { chunk.SetActive(!chunk.IsActiveSelf()); });
    stand.Action("Combine chunk", chunk.Add<SafeChunkCombiner>(), &SafeChunkCombiner::CombineChunk);
    // The cleaner is created at the click and not by the builder, so opening the exhibit does not
    // add one.
    stand.Action("Silence log", stand.canvas, [] { CreateObject("LogCleaner").Add<LogCleaner>(); });
}

void BuildInspectors(const Stand& stand) {
    // The flag belongs to the engine, not to the scene, and so outlasts the exhibit. The guide's
    // ShowList clears it on the way back to the list.
    Engine::Current().drawsDebug = true;
    stand.Overlook({0, 24, -28}, {0, 0, 2});
    // Get returns a pointer that is dereferenced at once, so BuildWaypointInspector has to put the
    // debugger on the root object and not on a child. The same holds for the route line inspector
    // below.
    auto& waypoints = *stand.scene.Create(BuildWaypointInspector).Get<WaypointConnectionDebugger>();
    stand.Action("Test path", waypoints, &WaypointConnectionDebugger::TestPath);
    stand.Action("Best radius", waypoints, &WaypointConnectionDebugger::FindOptimalRadius);

    SceneObject& line = ui::Node(stand.Sheet({320, 0}), "Line");
    BuildRouteLineInspector(line);
    auto& inspector = *line.Get<RouteLineInspector>();
    stand.Action("Line info", inspector, &RouteLineInspector::PrintLineInfo);
    stand.Action("Draw cross", inspector, [&inspector] {
        inspector.showTestPattern = false;
        inspector.ForceVisibleTest();
    });
}

void BuildLevelUp(const Stand& stand) {
    stand.ShowParkedBus();
    stand.placard.At(ui::kBottomLeft, Vec2{ui::kMargin});  // The tester lists its keys at the top.
    stand.scene.Create(BuildLevelUpTester);
}

void BuildOffroadResults(const Stand& stand) {
    stand.ShowParkedBus();
    OffroadEndTrigger& finish = AddOffroadRun(stand.scene, {kForward * 100.0f}, Vec3{1});
    // The summary's menu scene is the workshop, so that its way out leads back to the list.
    finish.summaryUI->menuSceneName = kWorkshopScene;
    stand.Action("5 stars", finish, &OffroadEndTrigger::ButtonTest5Stars);
    stand.Action("4 stars", finish, &OffroadEndTrigger::ButtonTest4Stars);
    stand.Action("3 stars", finish, &OffroadEndTrigger::ButtonTest3Stars);
    stand.Action("2 stars", finish, &OffroadEndTrigger::ButtonTest2Stars);
    stand.Action("1 star", finish, &OffroadEndTrigger::ButtonTest1Star);
    stand.Action("Reset finish", finish, &OffroadEndTrigger::ButtonReset);
}

// The order of the entries is the order of their buttons in the workshop's list.
constexpr Exhibit kExhibits[]{
    {"Diagnostics", "speed", "A silenced log stays silent until the game is started again.", BuildDiagnostics},
    {"Inspectors", "route", "A ring of waypoints in debug lines, and a route line's test shapes.", BuildInspectors},
    {"Level-up tester", "celebration", "It changes the saved level and coins.", BuildLevelUp},
    {"Off-road results", "star", "Each simulated finish pays for real.", BuildOffroadResults},
};

}  // namespace

std::span<const Exhibit> ToolExhibits() { return kExhibits; }

}  // namespace busline::workshop
