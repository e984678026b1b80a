#pragma once

#include "engine/core/color.h"
#include "engine/core/scene_object.h"
#include "game/bus/player_tag.h"

namespace busline {

/// Keeps on the chunks of a prepared grid that lie around, ahead of and just behind the bus, and switches the rest
/// off, a few in each frame. A chunk is a child of the root that is named "Chunk_x_z".
class ChunkLoader : public Component {
public:
    struct ChunkInfo {
        Ref<SceneObject> t;
        int x = 0;
        int z = 0;
        Bounds bounds;
        float unloadTimer = 0;
        bool isActive = false;  ///< As last decided; the object itself may still be waiting in a queue.
    };

    Ref<SceneObject> player;
    std::string playerTag = kPlayerTag;
    float playerSearchInterval = 1;
    Ref<SceneObject> chunksRoot;
    std::string chunksRootName = "CityChunker";

    bool useSmartCulling = true;  ///< Off, there is one zone: a circle of `forwardLoadDistance`.
    /// The zones are measured to a chunk's centre.
    float forwardLoadDistance = 220;
    float sideLoadDistance = 110;  ///< Half the width of the zone ahead; the zone behind is half as wide.
    float behindLoadDistance = 100;
    float unloadBuffer = 50;  ///< The zones' extra reach for a chunk that is on.
    float unloadDelay = 1.5f;
    /// These two are measured to a chunk's box, and overrule the zones.
    float criticalRadius = 90;
    float maxUnloadDistance = 250;

    int updateEveryNFrames = 4;
    int maxStateChangesPerFrame = 3;
    bool showDebugGizmos = false;
    bool showDebugLogs = false;
    std::string debugChunkName = "Chunk_2_2";

    void RefreshChunks();
    static Bounds CalculateChunkBounds(SceneObject& chunk);
    /// Activations go first, and the newest requests first.
    void ProcessActivationQueues();
    const std::vector<ChunkInfo>& Chunks() const { return chunkInfos; }

private:
    void OnFrame() override;
    void OnDrawDebug() override;
    bool FindChunks();
    void SearchForPlayer();
    void Evaluate(ChunkInfo& chunk, const Pose& bus, float step);
    bool IsInZone(const ChunkInfo& chunk, const Pose& bus) const;
    static void DrawCircle(Vec3 center, float radius, int segments);
    static void DrawWireBox(Vec3 center, Vec3 forward, Vec3 right, float length, float width, Color color);

    float nextSearchTime = 0;
    int frameCounter = 0;
    std::vector<ChunkInfo> chunkInfos;
    std::vector<Ref<SceneObject>> activateQueue;
    std::vector<Ref<SceneObject>> deactivateQueue;
};

}  // namespace busline
