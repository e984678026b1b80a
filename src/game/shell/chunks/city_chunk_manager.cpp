/*
 * Switches city objects on and off by their distance from the player, using boxes recorded once at
 * start-up. Initialization collects the protected layers, finds a player and scans for chunks, in
 * that order, because the scan reads the protected set. After a further delay one pass switches
 * off what is far away. The frame update compares each chunk with two radii at a fixed interval,
 * and protected objects are recorded and counted but not switched.
 */
#include "game/shell/chunks/city_chunk_manager.h"

#include "engine/core/core.h"
#include "engine/core/layer_names.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "game/bus/player_bus.h"
#include "game/shell/chunks/chunk_bounds.h"
#include "game/world/weather/day_night.h"

namespace busline {
namespace {

constexpr float kScanDelay = 0.2f;
constexpr float kLeastGap = 20;
constexpr int kFramesBetweenReports = 300;

// Checked before SetChunkActive, which uses the object without a test of its own.
bool IsSwitchable(const CityChunkManager::ChunkInfo& chunk) { return chunk.gameObject && !chunk.isProtectedLayer; }

void SetChunkActive(CityChunkManager::ChunkInfo& chunk, bool active) {
    chunk.gameObject->SetActive(active);
    chunk.isActive = active;
}

}  // namespace

void CityChunkManager::SetRadius(float enable, float disable) {
    enableRadius = enable;
    // Keeps the radii at least 20 m apart, since a chunk near the edge would otherwise flip with
    // small movements. SetRadius(100, 105) gives 100 and 120.
    disableRadius = std::max(disable, enable + kLeastGap);
}

int CityChunkManager::GetActiveChunkCount() const {
    return static_cast<int>(std::ranges::count_if(chunks, &ChunkInfo::isActive));
}

Routine CityChunkManager::Initialize() {
    co_await Seconds(kScanDelay);
    BuildProtectedLayersSet();
    if (!player) FindPlayer();
    ScanForChunks();
    // Has to follow the scan, which clears the list and would throw these records away.
    if (includeBuildingTag) AddBuildingTagChunks();
    initialized = true;
    if (showDebugInfo) {
        Log::Info("[CityChunkManager] ✅ Found {} chunks to manage. Starting culling in {}s.", chunks.size(),
                  initialDelay);
    }

    co_await Seconds(initialDelay);
    if (player) PerformInitialCulling();
    if (showDebugInfo) Log::Info("[CityChunkManager] ✅ Culling active! Only objects within radius are enabled.");
}

void CityChunkManager::BuildProtectedLayersSet() {
    protectedLayers.clear();
    for (const std::string& name : protectedLayerNames) {
        const std::optional<Layer> layer = LayerNamed(name);
        if (!layer) continue;
        protectedLayers.insert(*layer);
        if (showDebugInfo) Log::Info("[CityChunkManager] 🛡️ Protected layer: {}", name);
    }
}

// The candidates go from most to least specific. The main camera's object is the last resort, so
// that distances are then measured from the viewpoint.
void CityChunkManager::FindPlayer() {
    player = FindPlayerBus();
    if (!player) player = FindNamed("Bus");
    if (!player) player = FindNamed("BusModel");
    if (!player && Camera::Main()) player = Camera::Main()->Owner();
    if (!player) Log::Warning("[CityChunkManager] ⚠️ Could not find player!");
}

void CityChunkManager::ScanForChunks() {
    chunks.clear();
    // Without a city parent, every object that AllObjects returns is a candidate, and the filters
    // alone decide what becomes a chunk.
    const std::vector<SceneObject*> candidates = cityParent ? GetAllChildren(*cityParent) : AllObjects();
    for (SceneObject* object : candidates) {
        if (Qualifies(*object)) Record(*object);
    }
    if (showDebugInfo) Log::Info("[CityChunkManager] 📊 Scanned {}, added {} chunks", candidates.size(), chunks.size());
}

void CityChunkManager::AddBuildingTagChunks() {
    int added = 0;
    for (SceneObject* object : FindAllWithTag(kBuildingTag)) {
        const auto isItsRecord = [&](const ChunkInfo& chunk) { return chunk.gameObject.Get() == object; };
        // Skips objects the scan already recorded, as a second record would keep its own state for
        // the same object, and those outside the city parent when one is set.
        if (std::ranges::any_of(chunks, isItsRecord) || (cityParent && !object->IsUnder(*cityParent))) continue;
        if (Record(*object)) ++added;
    }
    if (showDebugInfo && added > 0) Log::Info("[CityChunkManager] Added {} from 'Building' tag", added);
}

// One reason is enough: a protected layer, the static marker or a keyword in the name, the last
// two only if their option is on.
bool CityChunkManager::Qualifies(const SceneObject& object) const {
    const auto isInName = [&](const std::string& keyword) { return ContainsIgnoreCase(object.Name(), keyword); };
    return IsProtected(object) || (useStaticFlag && object.Get<StaticMarker>()) ||
           (useNameKeywords && std::ranges::any_of(chunkNameKeywords, isInName));
}

// Protected objects skip the child count and size tests, but anything without a renderer box is
// refused, because there would be nothing to measure a distance to.
bool CityChunkManager::Record(SceneObject& object) {
    const bool isProtected = IsProtected(object);
    if (onlyParents && !isProtected && std::ssize(object.Children()) < minChildCount) return false;
    const Bounds bounds = RendererBounds(object);
    const Vec3 size = bounds.Size();
    // The longest side decides, so a thin tower of 3 x 40 x 5 m counts as 40 m.
    if (bounds.IsEmpty() || (!isProtected && std::max({size.x, size.y, size.z}) < minChunkSize)) return false;
    // The box is stored as it is now and later distances use this copy, so a chunk that moves is
    // still measured at its old place.
    chunks.push_back({object, bounds, bounds.Center(), object.IsActiveSelf(), isProtected});
    return true;
}

void CityChunkManager::PerformInitialCulling() {
    int disabled = 0;
    for (ChunkInfo& chunk : chunks) {
        if (!IsSwitchable(chunk) || !chunk.isActive) continue;
        // Uses the outer radius, so chunks between the two radii keep the state they had. This
        // pass only switches off.
        if (DistanceToBox(player->Position(), chunk.bounds) <= disableRadius) continue;
        SetChunkActive(chunk, false);
        ++disabled;
    }
    if (showDebugInfo) Log::Info("[CityChunkManager] 🔥 Initial cull: Disabled {} far chunks", disabled);
}

void CityChunkManager::OnFrame() {
    if (!initialized || !player || chunks.empty() || Time::Now() - lastUpdateTime < updateInterval) return;
    lastUpdateTime = Time::Now();
    for (ChunkInfo& chunk : chunks) {
        if (IsSwitchable(chunk)) Switch(chunk);
    }
    // This sits behind the interval check, so a report appears when an update falls on a frame
    // number divisible by 300.
    if (showDebugInfo && Time::Frame() % kFramesBetweenReports == 0) {
        Log::Info("[CityChunkManager] 📊 Active: {}/{}", GetActiveChunkCount(), chunks.size());
    }
}

void CityChunkManager::Switch(ChunkInfo& chunk) {
    const float distance = DistanceToBox(player->Position(), chunk.bounds);
    // The radius depends on the current state. With radii of 100 and 120 m, a chunk at 110 m stays
    // on if it is on and off if it is off.
    const bool isWanted = distance <= (chunk.isActive ? disableRadius : enableRadius);
    if (isWanted == chunk.isActive) return;
    SetChunkActive(chunk, isWanted);
    if (!logChunkChanges) return;
    Log::Info("[Chunk] {}: {} (dist: {:.0f}m)", isWanted ? "✅ ENABLED" : "❌ DISABLED", chunk.gameObject->Name(),
              distance);
}

void CityChunkManager::OnDrawDebug() {
    if (!showGizmos || !player) return;
    const Vec3 bus = player->Position();
    DebugLines::Sphere(bus, enableRadius, DebugLines::kGreen);
    DebugLines::Sphere(bus, disableRadius, DebugLines::kRed);
    DebugLines::Sphere(bus, 5, DebugLines::kCyan);
    for (const ChunkInfo& chunk : chunks) {
        // Boxes are drawn up to 100 m beyond the outer radius, measured to the centre here and not
        // to the box as in Switch.
        if (Distance(bus, chunk.center) > disableRadius + 100) continue;
        DebugLines::Box(chunk.center, chunk.bounds.Size(),
                        chunk.isProtectedLayer ? DebugLines::kPurple
                        : chunk.isActive       ? DebugLines::kGreen
                                               : DebugLines::kRed);
    }
}

}  // namespace busline
