/*
 * Builds a flat area for trying things out: grey slabs in a lawn, painted lines, a belt of plants
 * and a few loose props. Slabs, lines and plants all take their places from `kApron`, a plan
 * rectangle whose y is the world's z. `TestGround` gathers these parts once, while the container,
 * the gantry and the coin are built anew at each call.
 */
#include "art/workshop/test_ground.h"

#include <array>

#include "art/nature/nature_materials.h"
#include "art/nature/plants.h"
#include "art/tools/models.h"

namespace busline::art {

namespace {

// Holds 8 by 20 slabs. Keep its sides multiples of `kSlab`, or the last slabs overlap the lawn,
// and keep it even about x = 0, because the lawn and the lines are mirrored there.
constexpr Rect kApron{{-40, -50}, {40, 150}};
constexpr float kSlab = 10;
constexpr float kLaneHalfWidth = 4.5f;
constexpr Color kPaintYellow = Hex(0xF3CB47);

void AddPatch(MeshBuilder& mesh, Vec2 min, Vec2 max, float height = 0) {
    mesh.Quad({min.x, height, min.y}, {min.x, height, max.y}, {max.x, height, max.y}, {max.x, height, min.y});
}

Model Ground() {
    constexpr float kFar = TestGroundArt::kReach;
    MeshBuilder mesh;
    for (float x = kApron.min.x; x < kApron.max.x; x += kSlab) {
        for (float z = kApron.min.y; z < kApron.max.y; z += kSlab) {
            // One noise sample for each slab gives it a single flat shade. Neighbours lie 3.7 or
            // 4.1 apart in the noise, so their shades hardly follow one another.
            mesh.Paint(Hex(0x6A6E76).Shaded(0.85f + 0.3f * PerlinNoise(x * 0.37f + 0.5f, z * 0.41f + 0.5f)));
            AddPatch(mesh, {x, z}, Vec2{x, z} + kSlab);
        }
    }
    // The lawn is four pieces round the apron, not one sheet beneath it, since two faces at the
    // same height would flicker.
    mesh.Paint(Hex(0x74AD45));
    mesh.Mirrored([&] { AddPatch(mesh, {kApron.max.x, -kFar}, {kFar, kFar}); });
    AddPatch(mesh, {kApron.min.x, -kFar}, {kApron.max.x, kApron.min.y});
    AddPatch(mesh, {kApron.min.x, kApron.max.y}, {kApron.max.x, kFar});
    return {{mesh.Build(), MattPaint()}};
}

Model Markings() {
    constexpr float kLift = 0.01f;
    MeshBuilder mesh;
    mesh.Mirrored([&] {
        mesh.Paint(kPaintYellow);
        AddPatch(mesh, {kApron.max.x - 1, kApron.min.y}, {kApron.max.x - 0.6f, kApron.max.y}, kLift);
        // Dashes 3 long with gaps of 3. The first starts at -48 and the last ends at 147, so none
        // leaves the apron.
        for (float z = kApron.min.y + 2; z < kApron.max.y - 3; z += 6) {
            AddPatch(mesh.Paint(Grey(0.93f)), {kLaneHalfWidth, z}, {kLaneHalfWidth + 0.2f, z + 3}, kLift);
            AddPatch(mesh, {kApron.max.x - 12, z}, {kApron.max.x - 2, z + 0.15f}, kLift);
        }
    });
    // A copy, so that the decal level does not change the matt material used elsewhere.
    auto paint = std::make_shared<Material>(*MattPaint());
    paint->decalLevel = 1;
    return {{mesh.Build(), paint}};
}

std::vector<SceneryCell> Grove() {
    Rng rng;
    Scenery scenery([](Vec2) { return 0.02f; });
    const auto plant = [&](Vec2 edge, Vec2 outward, bool isPalm) {
        scenery.Place(isPalm ? CoconutPalm(rng) : ShadeTree(rng), {FromPlan(edge + outward * (isPalm ? 4.0f : 9.0f))});
        scenery.Place(Thicket(rng), {FromPlan(edge + outward * 30.0f)});
    };
    bool isPalm = false;
    // Goes two slabs past both ends, from -70 to 170, to close the corners of the belt. Palms and
    // shade trees alternate along an edge and face the other kind across the apron.
    for (float z = kApron.min.y - 2 * kSlab; z <= kApron.max.y + 2 * kSlab; z += kSlab, isPalm = !isPalm) {
        plant({kApron.min.x, z}, {-1, 0}, isPalm);
        plant({kApron.max.x, z}, {1, 0}, !isPalm);
    }
    for (float x = kApron.min.x; x <= kApron.max.x; x += kSlab, isPalm = !isPalm) {
        plant({x, kApron.min.y}, {0, -1}, isPalm);
        plant({x, kApron.max.y}, {0, 1}, isPalm);
    }
    return scenery.Build();
}

}  // namespace

const TestGroundArt& TestGround() {
    // The language runs this once even if several threads arrive together; the others wait. The
    // values must keep the order of the struct's fields.
    static const TestGroundArt art{Ground(), Markings(), Grove(), NatureMaterials()};
    return art;
}

Model FreightContainer(int paint) {
    constexpr std::array kPaints{Hex(0xD2483F), Hex(0x2F86C9), Hex(0xE8A931), Hex(0x2FA36B), Hex(0x8E5BB8)};
    // The cast turns a negative number into a huge one, so the remainder still falls within 0..4:
    // paint 7 gives colour 2.
    const Color color = kPaints[static_cast<size_t>(paint) % kPaints.size()];
    MeshBuilder mesh;
    mesh.Paint(color.Shaded(0.8f)).Box({0, 1.3f, 0}, {2.3f, 2.5f, 6});
    // Eleven ribs from -2.85 to 2.85. They stand 0.075 out from the darker body on each side and
    // reach the ground, which the body clears by 0.05.
    for (float z = -2.85f; z < 3; z += 0.57f) mesh.Paint(color).Box({0, 1.3f, z}, {2.45f, 2.6f, 0.25f});
    return {{mesh.Build(), MattPaint()}};
}

Model Gantry(Color color) {
    // The posts stand 1 outside the lane's edge, at 5.5 to each side. The beam's underside is at 8
    // - 0.45 = 7.55.
    constexpr float kHalfSpan = kLaneHalfWidth + 1;
    MeshBuilder mesh;
    mesh.Mirrored([&] { mesh.Paint(Grey(0.9f)).Box({kHalfSpan, 4, 0}, {0.3f, 8, 0.3f}); });
    mesh.Paint(color).BevelledBox({0, 8, 0}, {2 * kHalfSpan + 1, 0.9f, 0.5f}, 0.1f);
    return {{mesh.Build(), MattPaint()}};
}

Model GiantCoin() {
    MeshBuilder mesh;
    mesh.Paint(kPaintYellow.Shaded(0.85f)).Tube({0, 0, -0.08f}, {0, 0, 0.08f}, 0.9f, 0.9f, 20);
    // Thicker than the rim by 0.04 on each face; a thinner middle would be hidden inside it.
    mesh.Paint(kPaintYellow).Tube({0, 0, -0.12f}, {0, 0, 0.12f}, 0.65f, 0.65f, 20);
    return {{mesh.Build(), GlowPaint()}};
}

}  // namespace busline::art
