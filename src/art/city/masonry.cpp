/*
 * Turns plans, heights and colours into the walls, blocks, roofs and boards that props are made
 * of. The functions set colour, texture and frame on a mesh of the prop and then add shapes to it,
 * so the order of those calls counts. Outline fixes the order of corners that walls, blocks and
 * floors build on. Only low walls and foundations add solids; the other shapes are just to be
 * seen.
 */
#include "art/city/masonry.h"

#include <array>

#include "art/city/textures/sign_atlas.h"

namespace busline::art {
namespace {

constexpr float kShadeAtGround = 0.78f;
constexpr float kRoofTileWidth = 2.6f;
constexpr Color kSoffit = Hex(0x8C7C70);

/// Rises from the eave towards +z, narrowing by `hip` at each end. The texture is cropped, not squeezed.
void AddSlope(MeshBuilder& mesh, float halfLength, float run, float hip, const Roof& roof) {
    const Rect uv = StripUv(roof.strip, 0, 1 / kRoofTileWidth);
    // At right angles to the slope, which climbs by `rise` while it goes back by `run`.
    const Vec3 normal = Normalized(Vec3{0, run, -roof.rise});
    const auto corner = [&](float x, float up) {
        return mesh.AddVertex({x, roof.rise * up, run * (up - 1)}, normal,
                              {x * uv.Size().x, Lerp(uv.min.y, uv.max.y, up)}, roof.color);
    };
    const std::array corners{corner(-halfLength, 0), corner(hip - halfLength, 1), corner(halfLength - hip, 1),
                             corner(halfLength, 0)};
    // With `hip` at half the length, the top edge shrinks to a point and the second triangle alone
    // makes the slope, as on the ends of a hipped roof.
    if (hip < halfLength) mesh.AddTriangle(corners[0], corners[1], corners[2]);
    mesh.AddTriangle(corners[0], corners[2], corners[3]);
}

}  // namespace

std::array<Vec2, 5> Outline(Rect plan) {
    return {plan.min, Vec2{plan.max.x, plan.min.y}, plan.max, Vec2{plan.min.x, plan.max.y}, plan.min};
}

// Sets the plain texture, so a caller that wants a strip or an emblem has to set it after this
// call.
MeshBuilder& Painted(Prop& prop, Color color, Detail detail) {
    return prop.Mesh(Finish::Walls, detail).Paint(color).Uv(EmblemUv(Emblem::Plain));
}

void AddPanel(MeshBuilder& mesh, Vec2 left, Vec2 right, float bottom, float top) {
    size_t corner = 0;
    mesh.Quad(FromPlan(left, bottom), FromPlan(left, top), FromPlan(right, top), FromPlan(right, bottom));
    if (bottom > 0) return;
    // The quad runs bottom left, top left, top right, bottom right, so its vertices 0 and 3 are
    // the low ones to darken.
    mesh.Edit(mesh.VertexCount() - 4, [&](Vertex& vertex) {
        if (corner++ % 3 == 0) vertex.color = Pack(mesh.color.Shaded(kShadeAtGround));
    });
}

void AddWall(Prop& prop, Vec2 left, Vec2 right, const Course& course) {
    // A wall of 10 with tiles of 3.2 has room for 3.1, so it gets 3, stretched to 3.33. The least
    // of one serves walls narrower than half a tile.
    const float tiles = std::max(1.0f, std::round(Distance(left, right) / course.tileWidth));
    MeshBuilder& mesh = Painted(prop, course.color, course.detail);
    AddPanel(mesh.Uv(StripUv(course.strip, static_cast<float>(course.firstTile), tiles)), left, right, course.bottom,
             course.top);
}

void AddWalls(Prop& prop, Rect plan, const Course& course) {
    const auto corners = Outline(plan);
    for (size_t i = 1; i < corners.size(); ++i) AddWall(prop, corners[i - 1], corners[i], course);
}

void AddBlock(MeshBuilder& mesh, Rect plan, float bottom, float top) {
    const auto corners = Outline(plan);
    for (size_t i = 1; i < corners.size(); ++i) AddPanel(mesh, corners[i - 1], corners[i], bottom, top);
    AddFloor(mesh, plan, top);
}

void AddFloor(MeshBuilder& mesh, Rect plan, float height) {
    const auto corners = Outline(plan);
    mesh.Quad(FromPlan(corners[0], height), FromPlan(corners[3], height), FromPlan(corners[2], height),
              FromPlan(corners[1], height));
}

void AddRod(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, int sides) {
    // The profile is turned about y, so y is tipped onto the rod's line. The two ends must differ,
    // as a zero vector has no direction.
    const auto along = mesh.At(from, LookRotation(to - from) * Euler(90, 0, 0));
    mesh.Lathe({{{radius, 0}, {radius, Distance(from, to)}}}, sides);
}

void AddTwoSided(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d) { mesh.Quad(a, b, c, d).Quad(d, c, b, a); }

void AddLowWall(Prop& prop, Vec3 from, Vec3 to, float height, Strip strip, Color color, Detail detail) {
    constexpr float kThickness = 0.36f;
    constexpr float kSunk = 0.3f;
    const float length = Distance(from, to);
    // Built along x around the origin; the last line turns x onto the way from `from` to `to` and
    // moves the wall to their middle, tilting it where the ground slopes.
    const Rect plan{{-length / 2, -kThickness / 2}, {length / 2, kThickness / 2}};
    Prop wall;
    AddWalls(wall, plan, {strip, color, -kSunk, height, std::max(2.0f, height), 0, detail});
    AddFloor(Painted(wall, color, detail), plan, height);
    // For a height of 1.2 the solid runs from -0.3 to 1.5, a little past the top.
    wall.AddSolid({0, height / 2, 0}, {length, height + 2 * kSunk, kThickness});
    prop.Add(wall, {(from + to) / 2.0f, LookRotation(to - from) * Yaw(-90)});
}

void AddFoundation(Prop& prop, Rect plan, float height) {
    AddWalls(prop, plan, {Strip::Stone, kConcrete, -kFooting, 0, 2});
    // Reaches from the footing to the top: a height of 6 gives a centre of 2.25 and a size of 7.5,
    // so -1.5 to 6.
    prop.AddSolid(FromPlan(plan.Center(), (height - kFooting) / 2), FromPlan(plan.Size(), height + kFooting));
    prop.solids.back().isOpaque = true;
}

void AddRoof(Prop& prop, Rect plan, float height, const Roof& roof) {
    // The roof is worked out with its ridge along x and turned if the plan is deeper than wide. A
    // plan of 8 by 12 with an overhang of 0.7 gives halves of 6.7 and 4.7.
    const bool isTurned = plan.Size().y > plan.Size().x;
    const Vec2 half = (isTurned ? Vec2{plan.Size().y, plan.Size().x} : plan.Size()) / 2.0f + roof.overhang;
    MeshBuilder& mesh = Painted(prop, kSoffit);
    const auto at = mesh.At(FromPlan(plan.Center(), height), Yaw(isTurned ? 90 : 0));
    // Between gables the underside climbs with the slopes to the ridge; under a hipped roof it
    // lies flat at the eaves.
    const float lining = roof.gables ? roof.rise : 0;
    for (const float yaw : {0.0f, 180.0f}) {
        const auto side = mesh.At(Vec3{0}, Yaw(yaw));
        // Painted anew in each turn, because the first may leave the gable's colour on the mesh.
        mesh.Paint(kSoffit).Quad({-half.x, lining, 0}, {-half.x, 0, -half.y}, {half.x, 0, -half.y},
                                 {half.x, lining, 0});
        AddSlope(mesh, half.x, half.y, roof.gables ? 0 : half.y, roof);
        // A gable stands back by the overhang, above the wall: at 6 for that plan. A hipped end
        // starts where the ridge stops, at 6.7 - 4.7 = 2, and falls to the eave as steeply as the
        // sides.
        const auto end = mesh.At({half.x - (roof.gables ? roof.overhang : half.y), 0, 0}, Yaw(-90));
        if (roof.gables) {
            mesh.Paint(roof.gables->Shaded(0.86f)).Triangle({-half.y, 0, 0}, {0, roof.rise, 0}, {half.y, 0, 0});
        } else {
            AddSlope(mesh, half.y, half.y, half.y, roof);
        }
    }
}

void AddLeanTo(Prop& prop, Rect plan, float low, float high, Rect uv, Color color) {
    const auto corners = Outline(plan);
    AddTwoSided(Painted(prop, color).Uv(uv), FromPlan(corners[0], low), FromPlan(corners[3], high),
                FromPlan(corners[2], high), FromPlan(corners[1], low));
}

void AddBoard(Prop& prop, const Pose& pose, float width, Rect uv, bool isTwoSided) {
    constexpr float kHalfThickness = 0.06f;
    const Vec3 half{width / 2, width / 2 / kSignAspect, kHalfThickness};
    for (const float yaw : {0.0f, 180.0f}) {
        MeshBuilder& mesh = yaw == 0 || isTwoSided ? prop.Mesh(Finish::Signs).Uv(uv) : Painted(prop, kIron);
        const auto at = mesh.At(pose.position, pose.rotation * Yaw(yaw), half);
        // Scaled by `half`, each face lies 0.06 from the centre, so front and back never share a
        // plane.
        mesh.Quad({-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1});
    }
}

void AddEmblem(Prop& prop, const Pose& pose, float size, Emblem emblem) {
    MeshBuilder& mesh = Painted(prop, kWhite).Uv(EmblemUv(emblem));
    const auto at = mesh.At(pose.position, pose.rotation, Vec3{size / 2});
    AddTwoSided(mesh, {-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0});
}

}  // namespace busline::art
