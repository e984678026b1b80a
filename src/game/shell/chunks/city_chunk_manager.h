#pragma once

#include <set>

#include "engine/core/scene_object.h"

namespace busline {

/// Marks its object as one that never moves.
class StaticMarker : public Component {};

/// Picks the parts of a city out of the scene as it starts, and from then on switches each by its distance from the
/// bus. It needs no prepared grid.
class CityChunkManager : public Component {
public:
    struct ChunkInfo {
        Ref<SceneObject> gameObject;
        Bounds bounds;
        Vec3 center{0};
        bool isActive = false;  ///< As this manager last left it.
        bool isProtectedLayer = false;
    };

    Ref<SceneObject> player;
    Ref<SceneObject> cityParent;  ///< When set, nothing outside it is looked at.

    bool useStaticFlag = true;
    bool useNameKeywords = true;
    std::vector<std::string> chunkNameKeywords{"Building", "Block", "District", "Chunk", "Part", "Section",
                                               "Area",     "House", "Shop",     "Store", "Tower"};
    bool includeBuildingTag = true;
    bool onlyParents = false;  ///< A chunk needs `minChildCount` children.
    int minChildCount = 1;
    float minChunkSize = 3;                        ///< Along its longest side.
    std::vector<std::string> protectedLayerNames;  ///< Recorded, but never switched.

    /// To the nearest point of a chunk's box. Between the two nothing changes.
    float enableRadius = 150;
    float disableRadius = 200;
    float updateInterval = 0.2f;
    float initialDelay = 1;

    bool showDebugInfo = true;
    bool showGizmos = true;
    bool logChunkChanges = false;

    /// Keeps the radii at least 20 m apart.
    void SetRadius(float enable, float disable);
    /// The parent and everything under it, inactive objects too, each before its children.
    static std::vector<SceneObject*> GetAllChildren(SceneObject& parent) { return parent.Subtree(); }
    int GetActiveChunkCount() const;
    int GetTotalChunkCount() const { return static_cast<int>(chunks.size()); }

private:
    void OnStart() override { Start(Initialize()); }
    void OnFrame() override;
    void OnDrawDebug() override;

    Routine Initialize();
    void BuildProtectedLayersSet();
    void FindPlayer();
    void ScanForChunks();
    void AddBuildingTagChunks();
    void PerformInitialCulling();
    bool Qualifies(const SceneObject& object) const;
    bool IsProtected(const SceneObject& object) const { return protectedLayers.contains(object.GetLayer()); }
    /// False for an object that has too few children, no renderer or too small a box.
    bool Record(SceneObject& object);
    void Switch(ChunkInfo& chunk);

    std::vector<ChunkInfo> chunks;
    std::set<Layer> protectedLayers;
    float lastUpdateTime = 0;
    bool initialized = false;
};

}  // namespace busline
