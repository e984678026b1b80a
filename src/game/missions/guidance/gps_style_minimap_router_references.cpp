/*
 * Finds the bus, the minimap and the mission manager by trying a narrow search first and wider
 * ones after it. A search runs only while its reference is empty, so one that was assigned
 * beforehand is kept. A search that fails leaves the reference null, which the users of these
 * references have to allow for. The status report reads the same references and changes nothing.
 */
#include "engine/core/core.h"
#include "engine/core/scenes.h"
#include "engine/physics/rigid_body.h"
#include "game/bus/player_bus.h"
#include "game/missions/guidance/gps_style_minimap_router.h"

namespace busline {
namespace {

// Accepts null, so the status can be logged while references are still missing.
std::string Describe(const SceneObject* object) {
    return object ? fmt::format("{} (Scene: {})", object->Name(), object->GetScene().Name()) : "NULL";
}

}  // namespace

void GPSStyleMinimapRouter::AutoDiscoverReferences() {
    Log::Info("[GPS Minimap] Starting auto-discovery...");
    if (!minimapRect) FindMinimap();
    if (!playerBus) FindPlayer();
}

void GPSStyleMinimapRouter::ManualPlayerSearch() {
    // Discovery skips a bus that is already set, so it has to be cleared first. If the search then
    // fails, the bus stays null; a minimap already found is kept.
    playerBus = nullptr;
    AutoDiscoverReferences();
}

void GPSStyleMinimapRouter::FindMinimap() {
    for (const Graphic* picture : FindAll<Graphic>(Inactive::Include)) {
        // Case is ignored and part of the name is enough, so "MiniMapFrame" matches. The first
        // match wins, even if it is inactive.
        if (!ContainsAnyIgnoreCase(picture->Owner().Name(), {"minimap", "mini map"})) continue;
        minimapRect = picture->Transform();
        return Log::Info("[GPS Minimap] Found minimap: {}", picture->Owner().Name());
    }
}

void GPSStyleMinimapRouter::FindPlayer() {
    // Turns a search result into the bus and tells whether there was one, which lets the searches
    // below stop at the first success. The tag or name may sit on a part of the bus, so it climbs
    // to the object that holds the rigid body and takes the found object itself only when there is
    // none. The last position is set along with it, so it does not stay at a former bus or at
    // zero.
    const auto bind = [this](SceneObject* found, const char* how) {
        if (!found) return false;
        const RigidBody* body = found->GetInParents<RigidBody>();
        playerBus = body ? &body->Owner() : found;
        lastPlayerPosition = playerBus->Position();
        Log::Info("[GPS Minimap] Found player by {}: {}", how, Describe(found));
        return true;
    };
    // From the most specific to the loosest: the tag, then the name, then a likely name on a rigid
    // body in the listed scenes.
    if (bind(FindPlayerBus(playerTag), "TAG")) return;
    if (!playerName.empty() && bind(FindNamed(playerName), "NAME")) return;
    if (bind(SearchScenesForPlayer(), "CROSS-SCENE SEARCH")) return;
    Log::Warning("[GPS Minimap] ⚠️ Could not find player in ANY scene! Tag: '{}', Name: '{}'", playerTag, playerName);
}

SceneObject* GPSStyleMinimapRouter::SearchScenesForPlayer() const {
    for (const Scene* scene : Scenes::All()) {
        for (SceneObject* root : scene->Roots()) {
            for (const RigidBody* body : root->GetAllInChildren<RigidBody>(Inactive::Include)) {
                const std::string& name = body->Owner().Name();
                // The first match in order of scenes and roots is returned. A body called
                // "Minibus" is therefore taken ahead of a later one that bears the exact
                // playerName.
                if (ContainsAnyIgnoreCase(name, {"bus", "player", "vehicle"}) || EqualsIgnoreCase(name, playerName)) {
                    return &body->Owner();
                }
            }
        }
    }
    return nullptr;
}

void GPSStyleMinimapRouter::TryFindMissionManager() {
    if (missionManager) return;
    // The tagged object is preferred; the search by type is the fallback for a manager without the
    // tag.
    missionManager = FindOnTagged<MissionManager>(missionManagerTag);
    if (missionManager) return Log::Info("[GPS Minimap] Found MissionManager");
    missionManager = FindFirst<MissionManager>();
    if (missionManager) Log::Info("[GPS Minimap] Found MissionManager by type");
}

void GPSStyleMinimapRouter::DebugSystemStatus() const {
    Log::Info("=== GPS MINIMAP DEBUG ===");
    const std::vector<Scene*> scenes = Scenes::All();
    Log::Info("Loaded Scenes: {}", scenes.size());
    for (size_t i = 0; i < scenes.size(); ++i) {
        Log::Info("  Scene {}: {} (Loaded: {})", i, scenes[i]->Name(), BoolText(scenes[i]->IsLoaded()));
    }
    Log::Info("Player Bus: {}", Describe(playerBus));
    Log::Info("Minimap Rect: {}", Describe(minimapRect ? &minimapRect->Owner() : nullptr));
    if (missionManager) {
        Log::Info("Mission Manager: Found (Scene: {})", missionManager->Owner().GetScene().Name());
        Log::Info("Mission Active: {}", BoolText(missionManager->IsMissionActive()));
        Log::Info("Start: {}", Describe(missionManager->activeStartStop));
        Log::Info("End: {}", Describe(missionManager->GetCurrentEndPoint()));
    } else {
        Log::Info("Mission Manager: NULL");
    }
    Log::Info("Waypoints: {}", waypointGraph.Size());
    Log::Info("Route Points: {}", fullRoutePoints.size());
    Log::Info("Traveled Points: {}", traveledPoints.size());
    Log::Info("Upcoming Renderer: {}",
              upcomingRouteRenderer ? fmt::format("Exists (enabled: {})", BoolText(upcomingRouteRenderer->IsEnabled()))
                                    : "NULL");
    // Repeated as an error because no line is updated on the minimap without a bus.
    if (!playerBus) Log::Error("⚠️ PLAYER BUS NULL!");
    Log::Info("========================");
}

}  // namespace busline
