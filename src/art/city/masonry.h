#pragma once

#include <array>

#include "art/city/textures/wall_atlas.h"
#include "art/scenery/prop.h"

/// The shapes that a town's props are made of. Places on the plan are (x, z).
namespace busline::art {

inline constexpr Color kWhitewash = Hex(0xF2EEE6);
inline constexpr Color kConcrete = Hex(0xC4BEB2);
inline constexpr Color kIron = Hex(0x38404A);
inline constexpr Color kTimber = Hex(0x80583A);
inline constexpr Color kTerracotta = Hex(0xE0703E);
inline constexpr Color kBrass = Hex(0xF0C040);
inline constexpr Color kLampLight = Hex(0xFFC880);
/// Walls reach this far into the ground, so that none floats on a slope.
inline constexpr float kFooting = 1.5f;

/// The corners of a plan from its front left, back to the first, so that each pair is the left and right end of a
/// wall that faces out.
std::array<Vec2, 5> Outline(Rect plan);

/// The prop's mesh, set to paint in one flat colour. `Trim` is for small things that only show from near.
MeshBuilder& Painted(Prop& prop, Color color, Detail detail = Detail::Always);
inline MeshBuilder& Trim(Prop& prop, Color color) { return Painted(prop, color, Detail::Near); }

/// A level band of walling, textured with one strip of the atlas.
struct Course {
    Strip strip = Strip::Plaster;
    Color color;
    float bottom = 0;
    float top = 0;
    float tileWidth = 3.2f;  ///< About; whole tiles are fitted.
    int firstTile = 0;
    Detail detail = Detail::Always;
};

/// An upright quad between two places, given as seen from its front. At the ground it darkens.
void AddPanel(MeshBuilder& mesh, Vec2 left, Vec2 right, float bottom, float top);
void AddWall(Prop& prop, Vec2 left, Vec2 right, const Course& course);
void AddWalls(Prop& prop, Rect plan, const Course& course);
/// Four sides and a top.
void AddBlock(MeshBuilder& mesh, Rect plan, float bottom, float top);
void AddFloor(MeshBuilder& mesh, Rect plan, float height);
/// A rod without ends.
void AddRod(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, int sides = 4);
void AddTwoSided(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d);
/// A solid wall with a coping, between two points on the ground.
void AddLowWall(Prop& prop, Vec3 from, Vec3 to, float height, Strip strip, Color color, Detail detail = Detail::Always);
/// Stops vehicles, and carries the walls down into the ground.
void AddFoundation(Prop& prop, Rect plan, float height);

struct Roof {
    Strip strip = Strip::RoofTiles;
    Color color = kTerracotta;
    float rise = 2;
    float overhang = 0.7f;
    /// With a colour, the ends are upright gables in it; without, they slope too.
    std::optional<Color> gables;
};

/// Its ridge runs along the longer side of the plan.
void AddRoof(Prop& prop, Rect plan, float height, const Roof& roof);
/// One slope with its underside, from the line along x at the back of the plan down to its front.
void AddLeanTo(Prop& prop, Rect plan, float low, float high, Rect uv, Color color);

/// A lettered board, centred on the pose and facing its -z.
void AddBoard(Prop& prop, const Pose& pose, float width, Rect uv, bool isTwoSided = false);
/// A square emblem that shows on both sides.
void AddEmblem(Prop& prop, const Pose& pose, float size, Emblem emblem);

inline Rect Grown(Rect plan, float margin) { return {plan.min - margin, plan.max + margin}; }
inline Rect Square(Vec2 center, float side) { return Grown({center, center}, side / 2); }

}  // namespace busline::art
