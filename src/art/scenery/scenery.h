#pragma once

#include <array>

#include "art/scenery/prop.h"
#include "engine/render/material.h"

namespace busline::art {

/// A material for each finish.
class SceneryMaterials {
public:
    MaterialPtr& operator[](Finish finish) { return materials[static_cast<size_t>(finish)]; }
    const MaterialPtr& operator[](Finish finish) const { return materials[static_cast<size_t>(finish)]; }

private:
    std::array<MaterialPtr, kFinishCount> materials;
};

/// A square of finished scenery, in world coordinates.
struct SceneryCell {
    static constexpr float kSize = 50;
    /// Each side of a cell is cut in so many pieces, and most of its meshes in a part for each piece: streets are
    /// lined with buildings that hide one another, and a view leaves out a part that it cannot see.
    static constexpr int kPiecesAlong = 2;

    struct Batch {
        Finish finish;
        Detail detail;
        MeshPtr mesh;
    };

    IVec2 index{0};
    std::vector<Batch> batches;
    std::vector<Solid> solids;

    Vec2 Center() const { return (Vec2{index} + 0.5f) * kSize; }
};

/// Merges the props of a map into one mesh for each finish and detail in each square of a grid, in parts for the
/// pieces of the square.
class Scenery {
public:
    /// `patchHeight` gives the level at which shadows and pools of light lie.
    explicit Scenery(std::function<float(Vec2)> patchHeight) : patchHeight(std::move(patchHeight)) {}

    /// The square that holds the point, to add to in world coordinates.
    Prop& Around(Vec3 point);
    /// Adds the prop to the square that holds its place. Its walls close its opaque solids, so that what any other
    /// prop has inside one of them is never seen: those walls are left out when the scenery is built.
    void Place(const Prop& prop, const Pose& pose, float scale = 1);
    /// Ground laid a triangle at a time is best welded, so that its triangles share their corners; welding takes
    /// longer.
    enum class Corners { AsLaid, Welded };
    /// Leaves the scenery empty.
    std::vector<SceneryCell> Build(Corners corners = Corners::AsLaid);

private:
    using Square = std::pair<int, int>;
    /// The triangles that a placed prop laid in one of its square's meshes of walls.
    struct Laid {
        Detail detail;
        size_t firstTriangle;
        size_t endTriangle;
        size_t owner;
    };
    /// An opaque solid, and the prop that placed it.
    struct Body {
        Solid solid;
        size_t owner;
    };

    /// Leaves out what of the square's walls lies within another prop's body. `near` gives the bodies that reach
    /// into each square of the grid of `kBodyGrid` metres.
    static constexpr float kBodyGrid = 10;
    void CutAwayHidden(const Square& square, Prop& prop, const std::map<Square, std::vector<size_t>>& near) const;

    std::function<float(Vec2)> patchHeight;
    std::map<Square, Prop> cells;
    std::map<Square, std::vector<Laid>> laid;
    std::vector<Body> bodies;
    size_t placedCount = 0;
};

}  // namespace busline::art
