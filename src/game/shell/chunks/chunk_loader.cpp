/*
 * Decides from the bus's pose which grid chunks should be on, and spreads the actual switching
 * over frames. Every few frames each chunk is evaluated against distance limits and zones, which
 * updates its timer and wanted state and queues a request if the object differs. The queues are
 * worked off in every frame under a shared budget. The chunk list is built from the root's
 * children, and until a player is found no chunk is evaluated.
 */
#include "game/shell/chunks/chunk_loader.h"

#include "engine/core/core.h"
#include "engine/render/debug_lines.h"
#include "game/bus/player_bus.h"
#include "game/shell/chunks/chunk_bounds.h"

namespace busline {
namespace {

/// The zone ahead begins this far behind the bus.
constexpr float kAheadStartsAt = -30;
constexpr Vec3 kEmptyChunkSize{100, 50, 100};

// "Chunk_2_3" gives (2, 3), and further parts, as in "Chunk_2_3_B", are ignored. "Chunk_2" and
// "Chunk_a_3" give nothing, so such children are left out of the list.
std::optional<IVec2> GridPlaceOf(std::string_view name) {
    const std::vector<std::string> parts = Split(name, '_');
    if (parts.size() < 3 || parts[0] != "Chunk") return std::nullopt;
    const std::optional<int> x = ParseInt(parts[1]);
    const std::optional<int> z = ParseInt(parts[2]);
    return x && z ? std::optional(IVec2{*x, *z}) : std::nullopt;
}

// The budget is passed by reference so that both queues draw on the same one: with 3 changes
// allowed and 2 activations waiting, one deactivation still fits.
void Drain(std::vector<Ref<SceneObject>>& queue, bool active, int& budget) {
    for (; budget > 0 && !queue.empty(); --budget) {
        const Ref<SceneObject> chunk = queue.back();
        queue.pop_back();
        SetActive(chunk, active);
    }
}

}  // namespace

void ChunkLoader::RefreshChunks() {
    chunkInfos.clear();
    // Waiting requests belong to the old list and are dropped with it; the next evaluation queues
    // what is still needed.
    activateQueue.clear();
    deactivateQueue.clear();
    if (!chunksRoot) return;
    for (SceneObject* child : chunksRoot->Children()) {
        const std::optional<IVec2> place = GridPlaceOf(child->Name());
        if (!place) continue;
        const bool isOn = child->IsActiveSelf();
        // A chunk that is already on starts with the full delay, so it is not switched off at the
        // first evaluation merely for having an empty timer.
        chunkInfos.push_back({child, place->x, place->y, CalculateChunkBounds(*child), isOn ? unloadDelay : 0, isOn});
    }
    Log::Info("[ChunkLoader] Found {} chunks under {}", chunkInfos.size(), chunksRoot->Name());
}

// A chunk that draws nothing has no box to measure to, so it gets one of fixed size centred on its
// position.
Bounds ChunkLoader::CalculateChunkBounds(SceneObject& chunk) {
    Bounds drawn = RendererBounds(chunk);
    if (!drawn.IsEmpty()) return drawn;
    return {chunk.Position() - kEmptyChunkSize / 2.0f, chunk.Position() + kEmptyChunkSize / 2.0f};
}

void ChunkLoader::ProcessActivationQueues() {
    int budget = maxStateChangesPerFrame;
    Drain(activateQueue, true, budget);
    Drain(deactivateQueue, false, budget);
}

void ChunkLoader::OnFrame() {
    if (++frameCounter >= updateEveryNFrames) {
        frameCounter = 0;
        const bool hasChunks = FindChunks();
        if (hasChunks && player) {
            // Estimates the time since the last evaluation from the current frame: at 0.016 s a
            // frame and 4 frames, each evaluation takes 0.064 s off a running timer.
            const float step = Time::Delta() * static_cast<float>(updateEveryNFrames);
            for (ChunkInfo& chunk : chunkInfos) Evaluate(chunk, player->WorldPose(), step);
        } else if (hasChunks) {
            SearchForPlayer();
        }
    }
    ProcessActivationQueues();
}

bool ChunkLoader::FindChunks() {
    if (!chunksRoot) {
        chunksRoot = FindNamed(chunksRootName);
        if (!chunksRoot) return false;
        RefreshChunks();
    }
    // An empty list is rebuilt at each evaluation, so chunks that are put under the root after it
    // was found are still picked up.
    if (chunkInfos.empty()) RefreshChunks();
    return !chunkInfos.empty();
}

// The interval limits how often the scene is searched while there is no bus.
void ChunkLoader::SearchForPlayer() {
    if (Time::Now() < nextSearchTime) return;
    nextSearchTime = Time::Now() + playerSearchInterval;
    player = FindPlayerBus(playerTag);
    if (player) Log::Info("[ChunkLoader] Player found: {}", player->Name());
}

// The rules apply in order: too far switches off at once, critical or in a zone refills the timer,
// and otherwise a chunk that is on counts down. A chunk that is off and outside the zones stays as
// it is.
void ChunkLoader::Evaluate(ChunkInfo& chunk, const Pose& bus, float step) {
    if (!chunk.t) return;
    const std::string& name = chunk.t->Name();
    const float toBox = DistanceToBox(bus.position, chunk.bounds);
    const bool isCritical = chunk.bounds.Contains(bus.position) || toBox <= criticalRadius;
    const bool isTraced = showDebugLogs && name == debugChunkName;
    const auto trace = [&](std::string_view stage, std::string_view state) {
        if (!isTraced) return;
        Log::Info("[{}] {}DistCenter:{:.1f}m DistBounds:{:.1f}m InCritical:{} Timer:{:.2f}s {}:{}", name, stage,
                  Distance(bus.position, chunk.bounds.Center()), toBox, BoolText(isCritical), chunk.unloadTimer, state,
                  BoolText(chunk.isActive));
    };

    trace("", "Active");
    // This comes before the zones because their buffered reach can be longer: 220 + 50 = 270 m
    // ahead against a limit of 250 m.
    if (toBox > maxUnloadDistance) {
        if (isTraced) Log::Info("[{}] FORCE UNLOAD - Too far ({:.1f}m > {}m)", name, toBox, maxUnloadDistance);
        chunk.unloadTimer = 0;
        chunk.isActive = false;
    } else if (isCritical || IsInZone(chunk, bus)) {
        chunk.unloadTimer = unloadDelay;
        chunk.isActive = true;
    } else if (chunk.isActive) {
        chunk.unloadTimer -= step;
        chunk.isActive = chunk.unloadTimer > 0;
    }
    trace("FINAL -> ", "WillBeActive");

    // A request that still waits from an earlier decision must not undo this one.
    std::erase_if(chunk.isActive ? deactivateQueue : activateQueue,
                  [&](const Ref<SceneObject>& waiting) { return waiting.Get() == chunk.t.Get(); });
    if (chunk.isActive != chunk.t->IsActiveSelf())
        (chunk.isActive ? activateQueue : deactivateQueue).push_back(chunk.t);
}

bool ChunkLoader::IsInZone(const ChunkInfo& chunk, const Pose& bus) const {
    const Vec3 toCenter = chunk.bounds.Center() - bus.position;
    // The extra reach stops chunks at the edge from flickering. One 240 m straight ahead stays on
    // if it is on, but is not switched on until it is within 220 m.
    const float buffer = chunk.isActive ? unloadBuffer : 0;
    if (!useSmartCulling) return Length(toCenter) <= forwardLoadDistance + buffer;

    const float along = Dot(bus.Forward(), toCenter);
    const float across = std::abs(Dot(bus.Right(), toCenter));
    // A chunk 20 m behind and 100 m to the side still falls in the wide zone. At 40 m behind, the
    // narrow zone applies, which allows 55 m to the side and adds no buffer there.
    if (along >= kAheadStartsAt) return along <= forwardLoadDistance + buffer && across <= sideLoadDistance + buffer;
    return -along <= behindLoadDistance + buffer && across <= sideLoadDistance / 2;
}

void ChunkLoader::OnDrawDebug() {
    if (!showDebugGizmos || !player) return;
    const Vec3 bus = player->Position();
    const Vec3 forward = player->Forward();
    DrawCircle(bus, criticalRadius, 32);
    DrawWireBox(bus + forward * (forwardLoadDistance / 2), forward, player->Right(), forwardLoadDistance,
                2 * sideLoadDistance, DebugLines::kGreen);
    // The full width is one side distance, since the zone behind reaches half of that to either
    // side.
    DrawWireBox(bus - forward * (behindLoadDistance / 2), forward, player->Right(), behindLoadDistance,
                sideLoadDistance, DebugLines::kYellow);
    for (const ChunkInfo& chunk : chunkInfos) {
        // The colour shows the time left: green at a full timer, halfway to red at 0.75 s of 1.5
        // s, and grey when off.
        const Color color =
            chunk.isActive ? Lerp(DebugLines::kRed, DebugLines::kGreen, InverseLerp(0, unloadDelay, chunk.unloadTimer))
                           : Grey(0.5f);
        DebugLines::Box(chunk.bounds.Center(), chunk.bounds.Size(), color);
    }
}

void ChunkLoader::DrawCircle(Vec3 center, float radius, int segments) {
    DebugLines::Circle(center, radius, DebugLines::kRed, kNoRotation, segments);
}

void ChunkLoader::DrawWireBox(Vec3 center, Vec3 forward, Vec3 right, float length, float width, Color color) {
    // The box has no height, and the cross product of forward and right supplies the up direction
    // for its rotation.
    DebugLines::Box(center, {width, 0, length}, color, LookRotation(forward, Cross(forward, right)));
}

}  // namespace busline
