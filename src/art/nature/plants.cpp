/*
 * Grows each plant and stone as a prop out of a few shared pieces: tapering stems, lumpy balls,
 * bending fronds and flat sprays of leaves. Near and far forms go into separate meshes, and the
 * finish picks the texture that the uv patches refer to. Several pieces share one mesh, so a
 * helper that edits vertices first notes the vertex count and touches just what it added. All
 * variation is drawn from the caller's generator, so adding or removing a draw changes the
 * specimens that follow.
 */
#include "art/nature/plants.h"

#include "art/nature/nature_materials.h"

namespace busline::art {
namespace {

constexpr Color kBark = Hex(0x7A5C44);
constexpr Color kTreeShade = Hex(0x0C1A14, 0.5f);

/// A long leaf that rises at `pitch` and bends down by `droop` degrees over its length.
struct Frond {
    float yaw = 0;
    float pitch = 0;
    float droop = 0;
    float length = 0;
    float width = 0;
    Color color;
};

/// Leaves take the light as the whole plant would, not by their own two faces.
void LightFromAbove(MeshBuilder& mesh, size_t first, Vec3 heart) {
    // Adds 0.6 of the outward direction to straight up. A leaf level with the heart gets a normal
    // tilted about 31 degrees from vertical, and one right below it still has a normal that points
    // up.
    mesh.Edit(first, [&](Vertex& v) { v.normal = Normalized(Normalized(v.position - heart) * 0.6f + kUp); });
}

// Walks a spine from the root, laying one row of points across it at each step and turning the
// heading downward as it goes. Near fronds have a raised middle rib and three segments; far ones
// are a plain strip of two.
void AddFrond(MeshBuilder& mesh, Vec3 root, const Frond& frond, Detail detail) {
    const int segments = detail == Detail::Near ? 3 : 2;
    std::vector<MeshBuilder::Ring> rows;
    Vec3 spine = root;
    for (int i = 0; i <= segments; ++i) {
        // A positive first angle points down. With a pitch of 68, a droop of 90 and three
        // segments, the rows tilt by -68, -38, -8 and 22 degrees, so the tip ends below the
        // horizontal.
        const Quat heading = Euler(frond.droop * i / segments - frond.pitch, frond.yaw, 0);
        // The edges hang 0.22 of the width below the spine, which folds the leaf like a roof.
        const Vec3 left = spine + heading * Vec3{-0.5f, -0.22f, 0} * frond.width;
        const Vec3 right = spine + heading * Vec3{0.5f, -0.22f, 0} * frond.width;
        rows.push_back(detail == Detail::Near ? MeshBuilder::Ring{left, spine, right} : MeshBuilder::Ring{left, right});
        spine += heading * kForward * (frond.length / segments);
    }
    // Taken before the skin is added, because the mesh may already hold other fronds.
    const size_t first = mesh.VertexCount();
    mesh.Paint(frond.color).Skin(rows, false, Shading::Smooth);
    LightFromAbove(mesh, first, root);
}

/// An open-ended stem through the points, tapering from the first to the last.
void AddStem(MeshBuilder& mesh, std::span<const Vec3> points, float radius, float tipRadius, int sides, Color color) {
    std::vector<MeshBuilder::Ring> rows(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // The root makes most of the taper happen near the foot: the second of four points is
        // already 58% of the way to the tip's radius. At least two points are needed, since a
        // single one would divide by zero.
        const float reach = Lerp(radius, tipRadius, std::sqrt(static_cast<float>(i) / (points.size() - 1)));
        // The rings are level and not square to the stem, so a stem that leans far comes out
        // thinner. The turning direction sets the order of the points, and with it the side the
        // skin faces.
        for (int side = 0; side < sides; ++side)
            rows[i].push_back(points[i] + Yaw(-360.0f * side / sides) * kRight * reach);
    }
    // The bark patch stays set on the mesh afterwards, so callers choose the foliage patch again
    // before they add a lump.
    mesh.Paint(color).Uv(kBarkPatch).Skin(rows, true, Shading::Smooth);
}

/// A lumpy ball, dark beneath and sunlit on top.
void AddLump(MeshBuilder& mesh, Vec3 center, Vec3 radii, int sides, Color color, Shading shading = Shading::Smooth) {
    const size_t first = mesh.VertexCount();
    mesh.Ellipsoid(center, radii, sides, shading);
    mesh.Edit(first, [&](Vertex& vertex) {
        const Vec3 out = (vertex.position - center) / radii;
        // The noise depends on the place on the ball, so vertices that share a spot move together
        // and no cracks open. The centre's x and z shift it, which gives lumps in different places
        // different shapes.
        const float bump = PerlinNoise(center.x * 3 + out.x * 2.3f + out.y, center.z * 3 + out.z * 2.3f - out.y);
        // Scales the radius by 0.72 to 1.28. The normals are left as they were on the even ball.
        vertex.position = center + out * radii * (0.72f + 0.56f * bump);
        vertex.color = Pack(color.Shaded(Lerp(0.55f, 1.1f, out.y * 0.5f + 0.5f)));
    });
}

/// Sprays of leaves that break up the outline of a lump.
void AddSprays(Prop& plant, Rng& rng, Vec3 center, Vec3 radii, int count, Color color) {
    MeshBuilder& mesh = plant.Mesh(Finish::Fronds, Detail::Near).Uv(kLeafSpray);
    const size_t first = mesh.VertexCount();
    const float start = rng.Range(0, 180);
    for (int i = 0; i < count; ++i) {
        // The inner turn applies first and the stretch after it, so each turned square is fitted
        // to the lump's own proportions. At 1.42 radii the leaves stick out past the biggest bump,
        // which is 1.28.
        const auto shape = mesh.At(center, kNoRotation, radii * 1.42f);
        // Spreading the squares over half a turn is enough, as the fronds' material is
        // double-sided: three of them stand 60 degrees apart.
        const auto turn = mesh.At(Vec3{0}, Euler(rng.Range(-35, 35), start + 180.0f * i / count, rng.Range(0, 360)));
        mesh.Quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0});
    }
    mesh.Edit(first, [&](Vertex& vertex) {
        // About 1.42 radii below the centre gives the darkest shade and as far above it the
        // brightest.
        vertex.color = Pack(color.Shaded(Lerp(0.55f, 1.12f, (vertex.position.y - center.y) / radii.y * 0.35f + 0.5f)));
    });
    LightFromAbove(mesh, first, center);
}

void Root(Prop& tree, float trunkWidth, float shadeRadius) {
    // The box reaches from the ground to 3 metres; crowns and boughs get no solid.
    tree.AddSolid({0, 1.5f, 0}, {trunkWidth, 3, trunkWidth});
    tree.AddPatch(Finish::Shadow, Vec2{0}, Vec2{shadeRadius}, kTreeShade);
}

}  // namespace

Prop CoconutPalm(Rng& rng) {
    constexpr Color kTrunk = Hex(0xB09A7C);
    constexpr int kFronds = 13;
    const float height = rng.Range(7.5f, 12);
    const float lean = rng.Range(0.5f, 2.6f);
    // A curve that leans most at the foot and is upright at the top: halfway up it already has
    // three quarters of its lean. It starts 0.4 below the ground, so that uneven ground shows no
    // gap.
    const auto trunk = [&](float t) { return Vec3{lean * t * (2 - t), height * t - 0.4f, 0}; };

    Prop palm;
    const Vec3 top = trunk(1);
    AddStem(palm.Mesh(Finish::Plants, Detail::Near), {{trunk(0), trunk(0.25f), trunk(0.6f), top}}, 0.32f, 0.15f, 5,
            kTrunk);
    AddStem(palm.Mesh(Finish::Plants, Detail::Far), {{trunk(0), trunk(0.5f), top}}, 0.34f, 0.2f, 3, kTrunk);
    palm.Mesh(Finish::Plants, Detail::Near).Paint(Hex(0xE8A030)).Ellipsoid(top - kUp * 0.35f, {0.5f, 0.36f, 0.5f}, 5);
    for (int i = 0; i < kFronds; ++i) {
        const float age = static_cast<float>(i) / (kFronds - 1);
        // Steps of the golden angle keep the fronds from lining up: 0, 137.5, 275, then 52.5
        // degrees. The first are steep and light green, the last droop below the horizontal and
        // are darker.
        const Frond frond{.yaw = 137.5f * i + rng.Range(-8, 8),
                          .pitch = Lerp(68, -8, age),
                          .droop = rng.Range(85, 110),
                          .length = rng.Range(4.1f, 4.9f),
                          .width = 1.75f,
                          .color = Lerp(Hex(0x86C440), Hex(0x3F8A34), age)};
        AddFrond(palm.Mesh(Finish::Fronds, Detail::Near).Uv(kPalmFrond), top, frond, Detail::Near);
        // The far form reuses the same fronds but leaves out numbers 3, 7 and 11, so 10 of 13 keep
        // the near outline.
        if (i % 4 != 3) AddFrond(palm.Mesh(Finish::Fronds, Detail::Far).Uv(kPalmFrond), top, frond, Detail::Far);
    }
    Root(palm, 0.5f, 2.6f);
    return palm;
}

Prop ShadeTree(Rng& rng, Color crown) {
    constexpr int kBoughs = 4;
    const float height = rng.Range(5.4f, 6.8f);
    const float spread = rng.Range(2.3f, 3);
    const Vec3 fork{rng.Range(-0.3f, 0.3f), height * 0.45f, 0};

    Prop tree;
    // This reference is used again after `AddSprays` has asked the same prop for another mesh, so
    // meshes must stay in place while a prop grows.
    MeshBuilder& near = tree.Mesh(Finish::Plants, Detail::Near);
    AddStem(near, {{-kUp * 0.4f, fork * 0.4f, fork, kUp * height}}, 0.62f, 0.18f, 5, kBark);
    const auto addClump = [&](Vec3 center, Vec3 radii, Color color) {
        AddLump(near.Uv(kFoliagePatch), center, radii, 6, color);
        AddSprays(tree, rng, center, radii, 3, color);
    };
    for (int i = 0; i < kBoughs; ++i) {
        const Vec3 tip =
            Yaw(360.0f * i / kBoughs + rng.Range(-20, 20)) * Vec3{spread, height + rng.Range(-0.7f, 0.3f), 0};
        // Starts 0.3 below the fork, so that the bough's open end is hidden in the trunk.
        AddStem(near, {{fork - kUp * 0.3f, tip}}, 0.26f, 0.1f, 3, kBark);
        addClump(tip, Vec3{2.3f, 1.45f, 2.3f} * rng.Range(0.85f, 1.1f), Lerp(crown, kLeafGreen, rng.Range(0, 0.3f)));
    }
    // Fills the middle, which the ring of boughs leaves open.
    addClump(kUp * (height + 1.3f), {2.8f, 1.7f, 2.8f}, crown.Shaded(1.08f));

    MeshBuilder& far = tree.Mesh(Finish::Plants, Detail::Far);
    AddStem(far, {{-kUp * 0.4f, kUp * height}}, 0.5f, 0.3f, 3, kBark);
    AddLump(far.Uv(kFoliagePatch), {fork.x, height + 1.2f, 0}, {3.3f, 2.3f, 3.3f}, 5, crown.Shaded(1.08f));
    for (const float yaw : {0.0f, 120.0f, 240.0f}) {
        // Four larger lumps stand in for the five clumps, and their extra size makes up for the
        // missing sprays. The far form draws from the generator too, so changing it also alters
        // later plants.
        AddLump(far, Yaw(yaw) * Vec3{spread * 0.9f, height - rng.Range(0.2f, 1), 0}, {3, 2, 3}, 5, crown);
    }
    Root(tree, 0.8f, spread + 4);
    return tree;
}

Prop Thicket(Rng& rng, Color leaves) {
    Prop thicket;
    // One mesh without a separate near or far form, and without trunk, shadow or solid.
    MeshBuilder& mesh = thicket.Mesh(Finish::Plants).Uv(kFoliagePatch);
    AddLump(mesh, {0, rng.Range(4, 5.5f), 0}, {6.2f, 3.8f, 6.2f}, 7, leaves);
    for (const float yaw : {0.0f, 180.0f}) {
        // These lumps close the patch down to the ground. Even the highest and smallest, with its
        // bump at the least, reaches 2 - 3.24 * 0.72, about 0.33 below it.
        const Vec3 center = Yaw(yaw + rng.Range(-25, 25)) * Vec3{3.5f, rng.Range(0.8f, 2), 0};
        AddLump(mesh, center, Vec3{6, 3.6f, 7} * rng.Range(0.9f, 1.1f), 6, leaves.Shaded(rng.Range(0.8f, 1.05f)));
    }
    return thicket;
}

Prop Cypress(Rng& rng, Color needles) {
    constexpr int kTiers = 4;
    const float height = rng.Range(10, 14);
    const float spread = rng.Range(2.2f, 2.9f);
    Prop tree;
    const auto addTier = [&](Detail detail, float bottom, float top, float radius, int sides) {
        MeshBuilder& mesh = tree.Mesh(Finish::Plants, detail).Uv(kFoliagePatch);
        const size_t first = mesh.VertexCount();
        const auto turn = mesh.At(Vec3{0}, Yaw(rng.Range(0, 360)));
        std::vector<Vec2> profile{{radius, bottom}, {0, top}};
        // The added point closes the cone from beneath with a hollow underside. The far cone stays
        // open there.
        if (detail == Detail::Near) profile.insert(profile.begin(), {0, bottom + 0.6f});
        mesh.Lathe(profile, sides);
        mesh.Edit(first, [&](Vertex& vertex) {
            // Each tier runs from dark at its rim to light at its tip, which sets it off from the
            // tier below. The turn is about the vertical, so heights can be compared with `bottom`
            // and `top` directly.
            vertex.color = Pack(needles.Shaded(Lerp(0.7f, 1.3f, InverseLerp(bottom, top, vertex.position.y))));
        });
    };
    AddStem(tree.Mesh(Finish::Plants, Detail::Near), {{-kUp, kUp * 3.0f}}, 0.4f, 0.25f, 4, kBark);
    for (int i = 0; i < kTiers; ++i) {
        const float up = static_cast<float>(i) / kTiers;
        // For a height of 12, the tiers span 1.8 to 6.6, 3.9 to 8.4, 6 to 10.2 and 8.1 to 12. Each
        // starts well below the tip of the one before, and as `up` stops at 0.75 the last tip is
        // exactly at `height`, like that of the far cone.
        addTier(Detail::Near, Lerp(1.8f, height * 0.85f, up), Lerp(height * 0.55f, height * 1.15f, up),
                spread * (1 - 0.8f * up), 7);
    }
    addTier(Detail::Far, -0.3f, height, spread * 1.15f, 5);
    Root(tree, 0.6f, spread + 1.5f);
    return tree;
}

Prop GumTree(Rng& rng, Color crown) {
    constexpr Color kPaleBark = Hex(0xE4D8C4);
    constexpr int kClumps = 3;
    const Vec3 top{rng.Range(-0.8f, 0.8f), rng.Range(11, 15), 0};
    Prop tree;
    MeshBuilder& near = tree.Mesh(Finish::Plants, Detail::Near);
    AddStem(near, {{-kUp, kUp * top.y * 0.5f, top}}, 0.42f, 0.12f, 4, kPaleBark);
    for (int i = 0; i < kClumps; ++i) {
        // The first clump sits on the tip. The others stand 1.7 out at 150 and 300 degrees, 2.2
        // and 4.4 lower.
        const Vec3 center = top + Yaw(150.0f * i) * Vec3{i == 0 ? 0 : 1.7f, -2.2f * i, 0};
        const Vec3 radii = Vec3{1.9f, 1.4f, 1.9f} * rng.Range(0.85f, 1.1f);
        // The first clump needs no branch, as the trunk itself ends in it.
        if (i > 0) AddStem(near, {{kUp * (center.y - 3), center}}, 0.16f, 0.08f, 3, kPaleBark);
        AddLump(near.Uv(kFoliagePatch), center, radii, 5, crown);
        AddSprays(tree, rng, center, radii, 3, crown);
    }
    MeshBuilder& far = tree.Mesh(Finish::Plants, Detail::Far);
    AddStem(far, {{-kUp, top}}, 0.42f, 0.15f, 3, kPaleBark);
    // One tall lump spans from 1.8 above the tip to 5.4 below it, about the range of the three
    // near clumps.
    AddLump(far.Uv(kFoliagePatch), top - kUp * 1.8f, {3, 3.6f, 3}, 5, crown);
    Root(tree, 0.6f, 3.5f);
    return tree;
}

Prop BananaPlant(Rng& rng) {
    constexpr int kLeaves = 7;
    const Vec3 top{rng.Range(-0.2f, 0.2f), rng.Range(1.6f, 2.2f), 0};
    Prop plant;
    AddStem(plant.Mesh(Finish::Plants, Detail::Near), {{-kUp * 0.3f, top}}, 0.2f, 0.09f, 4, Hex(0xA8B85C));
    for (int i = 0; i < kLeaves; ++i) {
        const float age = static_cast<float>(i) / (kLeaves - 1);
        // With this droop the youngest leaf ends 23 degrees below the horizontal and the oldest
        // 70.
        const Frond leaf{
            137.5f * i, Lerp(82, 35, age), 105, rng.Range(2.2f, 2.8f), 0.9f, Lerp(Hex(0xA2D84A), Hex(0x5CAA38), age)};
        AddFrond(plant.Mesh(Finish::Fronds, Detail::Near).Uv(kBananaLeaf), top - kUp * 0.1f, leaf, Detail::Near);
    }
    // Adds the shadow by itself and not through `Root`, so the plant has no solid.
    plant.AddPatch(Finish::Shadow, Vec2{0}, Vec2{1.8f}, kTreeShade);
    return plant;
}

Prop Bush(Rng& rng, Color leaves) {
    const Vec3 radii{rng.Range(0.8f, 1.2f), rng.Range(0.65f, 0.9f), rng.Range(0.8f, 1.1f)};
    // Little more than half the height radius above the ground, so the lower part of the lump is
    // buried.
    const Vec3 center{rng.Range(-0.2f, 0.2f), radii.y * 0.55f, 0};
    Prop bush;
    AddLump(bush.Mesh(Finish::Plants, Detail::Near).Uv(kFoliagePatch), center, radii, 5, leaves);
    AddSprays(bush, rng, center, radii, 2, leaves);
    return bush;
}

Prop GrassTuft(Rng& rng) {
    Prop tuft;
    MeshBuilder& mesh = tuft.Mesh(Finish::Fronds, Detail::Near);
    mesh.Uv(kGrassBlades).Paint(Lerp(Hex(0x68A83C), Hex(0x98C04C), rng.Value()));
    for (const float yaw : {0.0f, 90.0f}) {
        const auto at = mesh.At(Vec3{0}, Yaw(yaw), {0.7f, rng.Range(0.6f, 0.95f), 0.7f});
        // Narrower at the foot than at the top, so that the tuft spreads: 0.98 against 1.4 metres
        // after scaling.
        mesh.Quad({-0.7f, 0, 0}, {-1, 1, 0}, {1, 1, 0}, {0.7f, 0, 0});
    }
    // Upward normals light both crossed squares alike. Starting at 0 is right because this mesh
    // holds nothing else.
    mesh.Edit(0, [](Vertex& vertex) { vertex.normal = kUp; });
    return tuft;
}

Prop Boulder(Rng& rng) {
    const Vec3 radii{rng.Range(1, 1.5f), rng.Range(0.7f, 1.1f), rng.Range(0.9f, 1.3f)};
    Prop boulder;
    AddLump(boulder.Mesh(Finish::Plants).Uv(kStonePatch), {rng.Range(-0.3f, 0.3f), radii.y * 0.3f, 0}, radii, 6,
            Lerp(Hex(0xA09888), Hex(0x80807C), rng.Value()), Shading::Flat);
    // The size is 1.5 radii where the stone is about 2 across, so the solid stays a little inside
    // the drawn shape.
    boulder.AddSolid(kUp * radii.y * 0.3f, radii * 1.5f);
    return boulder;
}

}  // namespace busline::art
