#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/scene_object.h"

namespace busline {

/// Lines both edges of a road with invisible walls, so that vehicles cannot leave it.
class RoadBarrierBuilder : public Component {
public:
    std::vector<Ref<SceneObject>> pathPoints;  ///< The centre line, in order.
    bool useChildrenIfListEmpty = true;
    float roadWidth = 6;
    float shoulder = 0.5f;  ///< From the road's edge to the middle of the wall.
    float height = 2;
    float thickness = 0.3f;
    bool autoRebuildInEditor = true;  ///< Whether `SetUp` builds the walls.
    bool rebuildAtRuntime = false;
    std::string barrierLayer = "Default";
    bool showDebugMesh = false;

    /// The guides of the debug overlay.
    bool drawWhenNotSelected = true;
    Color centerLine = Hex(0xFFEB04);
    Color leftLine{0, 0.8f, 1};
    Color rightLine{1, 0.5f, 0.1f};
    Color colliderWire{1, 0.7f, 0};
    Color colliderFill{1, 0.6f, 0, 0.12f};  ///< Of the debug mesh.

    /// For a scene's builder, once the fields are set.
    void SetUp();
    /// Replaces the walls.
    void Rebuild();
    std::vector<SceneObject*> GetPath() const;

private:
    /// The stretch between two neighbouring points of the path.
    struct Segment {
        Vec3 from;
        Vec3 to;
        Vec3 toLeftWall;
    };

    void OnStart() override;
    void OnDrawDebug() override;
    std::vector<Segment> Segments(float shortest) const;
    void CreateBarrierPiece(SceneObject& group, Vec3 center, Quat rotation, float length, Layer layer) const;

    Ref<SceneObject> leftParent;
    Ref<SceneObject> rightParent;
};

}  // namespace busline
