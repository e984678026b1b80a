#pragma once

#include <map>

#include "art/tools/mesh_builder.h"

namespace busline::art {

/// Which of a map's few materials a surface is drawn with.
enum class Finish {
    Walls,  ///< The atlas of everything built.
    Signs,
    Plants,  ///< Trunks, crowns and rocks.
    Fronds,  ///< Cut-out leaves.
    Asphalt,
    Paving,
    Ground,
    Field,
    Markings,
    Shadow,     ///< Laid over the land, whatever its slope.
    LightPool,  ///< Likewise, and only at night.
    Glow,       ///< Only at night.
};

inline constexpr int kFinishCount = static_cast<int>(Finish::Glow) + 1;

/// From how far a mesh is seen. A far mesh stands in for a near one.
enum class Detail { Always, Near, Far };

/// A box that vehicles cannot enter.
struct Solid {
    Pose pose;
    Vec3 size{1};
    bool isOpaque = false;  ///< Walls fill it from side to side and up to its top.
};

/// A piece of scenery in its own frame, standing on y = 0. What has a front faces -z.
class Prop {
public:
    using Meshes = std::map<std::pair<Finish, Detail>, MeshBuilder>;

    Meshes meshes;
    std::vector<Solid> solids;

    MeshBuilder& Mesh(Finish finish, Detail detail = Detail::Always) { return meshes[{finish, detail}]; }
    void AddSolid(Vec3 center, Vec3 size) { solids.push_back({{center}, size}); }
    /// A soft round patch on the ground: a contact shadow or a pool of light.
    void AddPatch(Finish finish, Vec2 center, Vec2 radii, Color color);
    /// The halo of a lamp, seen from every side.
    void AddGlow(Vec3 center, float radius, Color color);
    void Add(const Prop& other, const Pose& pose, float scale = 1);
    /// The same prop for a place that is only ever seen from afar.
    Prop Distant() const;
};

}  // namespace busline::art
