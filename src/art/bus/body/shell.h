#pragma once

#include <vector>

#include "art/tools/mesh_builder.h"

namespace busline::art {

struct ShellShape {
    float halfWidth;
    float front;
    float rear;
    float cornerRadius;
    float bow;  ///< How far the middle of the front stands ahead of its corners.
    float skirt;
    float belt;  ///< The walls are upright below it, and lean in above.
    float eave;
    float top;
    float lean;     ///< Of the sides, from belt to eave.
    float rake;     ///< Of the front, likewise.
    float rakeRun;  ///< The length of side over which the rake dies away.
};

/// The rounded walls and roof of a body. A place on the walls is (s, height), where s is the way round from the middle
/// of the front: positive along the left side, negative along the right. Seen from outside, s grows to the right.
/// `lift` is the distance out from the wall.
class Shell {
public:
    explicit Shell(const ShellShape& shape);

    ShellShape shape;

    /// The s of the middle of the rear.
    float HalfWay() const { return outline.back().s; }
    float FrontCornerEnd() const { return frontCornerEnd; }
    /// The s of a z on the straight of the left side.
    float AlongSide(float z) const { return frontCornerEnd + (shape.front - shape.bow - shape.cornerRadius) - z; }
    /// An area of the rear wall, between two x.
    Rect OnRear(float left, float right, float bottom, float top) const {
        return {{HalfWay() + left, bottom}, {HalfWay() + right, top}};
    }

    Vec3 At(Vec2 place, float lift = 0) const;
    Vec3 NormalAt(Vec2 place) const;
    /// On the wall, with z pointing out of it.
    Pose PoseAt(Vec2 place, float lift = 0) const { return {At(place, lift), LookRotation(NormalAt(place))}; }
    /// `from`, every s between at which the wall bends, and `to`.
    std::vector<float> Bends(float from, float to) const;

    /// A sheet that hugs the wall and shows the builder's `uvRect`.
    void AddPatch(MeshBuilder& mesh, Rect area, float lift, float cornerRadius = 0) const;
    /// A strip of wall between two s, with a sloping lower edge. Its texture coordinates are its places.
    void AddStrip(MeshBuilder& mesh, Rect area, Vec2 bottoms, float lift) const;
    /// The seal round an opening, which rounds its corners and closes the wall's thickness.
    void AddFrame(MeshBuilder& mesh, Rect opening, float width, float cornerRadius) const;
    /// A moulding that stands `depth` proud of the wall, with closed ends.
    void AddRail(MeshBuilder& mesh, Rect area, float depth) const;
    /// Rings from the eave to the ridge.
    std::vector<MeshBuilder::Ring> RoofRings(float lift = 0) const;

    static constexpr float kThickness = 0.04f;

private:
    struct Knot {
        float s;
        Vec2 position;
        Vec2 normal;
        float rakeShare;
    };

    Knot KnotAt(float s) const;
    std::vector<Vec2> RoundedLoop(Rect area, float radius, Rect bendsOf) const;

    std::vector<Knot> outline;  ///< The left half.
    float frontCornerEnd = 0;
};

/// The same area on the other side of the bus.
inline Rect Opposite(Rect area) { return {{-area.max.x, area.min.y}, {-area.min.x, area.max.y}}; }
inline Rect Grown(Rect area, float by) { return {area.min - by, area.max + by}; }

/// The mesh as seen from behind its faces.
MeshData InsideOut(MeshData mesh);

}  // namespace busline::art
