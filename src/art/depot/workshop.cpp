/*
 * Builds the fittings of the depot hall as one merged model. Each kind of thing has a function
 * that adds its shapes to a mesh round the origin, and a table pairs these functions with places
 * and turns, so that one function can serve several spots. The last function walks the table,
 * gives each entry a mesh of its own, and merges the thing and its contact shadow into the result
 * under the same pose. A new fitting therefore needs only a function and a row in the table.
 */
#include "art/depot/pieces.h"
#include "art/tools/mesh_builder.h"
#include "art/tools/models.h"

namespace busline::art {
namespace {

constexpr Color kRed = Hex(0xD8302A);
constexpr Color kBlue = Hex(0x1F6FD0);
constexpr Color kYellow = Hex(0xF5BE22);
constexpr Color kSteel = Hex(0xB4BCC6);
constexpr Color kDark = Hex(0x24262C);
constexpr Color kTimber = Hex(0xB57C40);

// Each thing stands on the origin and faces along z.

void Tyres(MeshBuilder& mesh) {
    // Two stacks, one of four tyres and one of two. A tyre is 0.3 high and the heights go up by
    // 0.3, so each rests on the one below, while the small shifts in x and z make the stacks
    // uneven.
    for (const Vec3 place : {Vec3{-0.55f, 0, 0},
                             {-0.52f, 0.3f, 0.03f},
                             {-0.57f, 0.6f, 0},
                             {-0.53f, 0.9f, -0.02f},
                             {0.55f, 0, 0.2f},
                             {0.58f, 0.3f, 0.16f}}) {
        const auto at = mesh.At(place);
        mesh.Paint(kDark).Lathe(
            std::array<Vec2, 6>{{{0.44f, 0}, {0.52f, 0.07f}, {0.52f, 0.23f}, {0.44f, 0.3f}, {0.3f, 0.28f}, {0.28f, 0}}},
            10);
    }
}

void Drums(MeshBuilder& mesh) {
    float x = -0.7f;
    for (const Color color : {kBlue, kRed, kYellow}) {
        // The exact test holds because -0.7f + 0.7f is exactly zero: the middle drum alone steps
        // forward by 0.3.
        const Vec3 foot{x, 0, x == 0 ? 0.3f : 0};
        mesh.Paint(color).Tube(foot, foot + kUp * 0.95f, 0.32f, 0.32f, 10);
        // A hundredth wider than the drum, or the band would be hidden in its side.
        mesh.Paint(kWhite).Tube(foot + kUp * 0.38f, foot + kUp * 0.58f, 0.33f, 0.33f, 10);
        x += 0.7f;
    }
}

void ToolChest(MeshBuilder& mesh) {
    mesh.Paint(kRed)
        .BevelledBox({0, 0.68f, 0}, {1.4f, 1.1f, 0.7f}, 0.04f)
        .Paint(kDark)
        .Box({0, 0.07f, 0}, {1.2f, 0.14f, 0.5f});
    // Four handles, at 0.35, 0.59, 0.83 and 1.07. The next, at 1.31, would be above the chest,
    // whose top is at 1.23.
    for (float y = 0.35f; y < 1.2f; y += 0.24f) mesh.Paint(kSteel).Box({0, y, 0.36f}, {1.1f, 0.04f, 0.04f});
}

void Workbench(MeshBuilder& mesh) {
    mesh.Paint(kTimber)
        .Box({0, 0.95f, 0}, {3.6f, 0.1f, 1})
        .Paint(Hex(0xDDBB86))
        .Box({0, 2.05f, -0.48f}, {3.6f, 1.6f, 0.06f});
    mesh.Mirrored([&] { mesh.Paint(kBlue).Box({1.3f, 0.45f, 0}, {0.9f, 0.9f, 0.9f}); });
    for (int i = 0; i < 8; ++i) {
        // Lengths run 0.4, 0.53, 0.66, 0.79 and then repeat, so the dark four and the red four
        // hang in the same steps.
        const float length = 0.4f + 0.13f * static_cast<float>(i % 4);
        const Vec3 peg{-1.4f + 0.4f * static_cast<float>(i), 2.55f, -0.42f};
        // A box is placed by its middle, so going down half the length makes the tool hang from
        // its peg whatever its size.
        mesh.Paint(i < 4 ? kDark : kRed).Box(peg - kUp * length / 2.0f, {0.06f, length, 0.04f});
        mesh.Paint(kDark).Box(peg, {i < 4 ? 0.15f : 0.26f, 0.12f, 0.06f});
    }
    mesh.Paint(kRed)
        .Box({-0.9f, 1.14f, 0}, {0.7f, 0.28f, 0.3f})
        .Paint(kDark)
        .Box({1.2f, 1.12f, 0.3f}, {0.3f, 0.24f, 0.3f});
}

void Shelves(MeshBuilder& mesh) {
    constexpr std::array kTins{kRed, kYellow, Hex(0x1E9A52), kWhite, kBlue, Hex(0xC4177E), Hex(0xF07A1E)};
    mesh.Mirrored([&] { mesh.Paint(kBlue).Box({1.5f, 1.35f, 0}, {0.08f, 2.7f, 0.7f}); });
    // Counts on across the shelves. With five tins to a shelf and seven colours, the shelves begin
    // at colours 0, 5, 3 and 1, so no colour stands right above itself.
    size_t tin = 0;
    for (float y = 0.25f; y < 2.6f; y += 0.7f) {
        mesh.Paint(kSteel).Box({0, y, 0}, {3, 0.06f, 0.7f});
        for (float x = -1.15f; x < 1.3f; x += 0.57f) {
            mesh.Paint(kTins[tin++ % kTins.size()]).Tube({x, y, 0.1f}, {x, y + 0.42f, 0.1f}, 0.19f, 0.19f, 6);
        }
    }
}

void Lockers(MeshBuilder& mesh) {
    for (float x = -1.05f; x < 1.1f; x += 0.7f) {
        mesh.Paint(Hex(0xE8873A))
            .Box({x, 1.05f, 0}, {0.66f, 2.1f, 0.6f})
            .Paint(kDark)
            .Box({x + 0.22f, 1.1f, 0.3f}, {0.04f, 0.2f, 0.04f});
        // No paint is set here: the slots keep the dark of the handle before them.
        for (const float y : {1.7f, 1.82f}) mesh.Box({x, y, 0.3f}, {0.4f, 0.04f, 0.02f});
    }
}

void RollerDoor(MeshBuilder& mesh) {
    mesh.Paint(kYellow).Box({0, 1.85f, -0.55f}, {4.8f, 3.7f, 0.2f});
    // Twelve slats of 0.29 cover 3.48 of the frame's 3.7. The first is centred at half a slat, so
    // its lower edge meets the floor, and they stand 0.05 in front of the frame to be seen.
    for (int slat = 0; slat < 12; ++slat) {
        mesh.Paint(kSteel.Shaded(slat % 2 == 0 ? 1 : 0.85f))
            .Box({0, 0.145f + 0.29f * static_cast<float>(slat), -0.5f}, {4.4f, 0.29f, 0.2f});
    }
}

void FuelPump(MeshBuilder& mesh) {
    mesh.Paint(kSteel)
        .Box({0, 0.08f, 0}, {1.8f, 0.16f, 1})
        .Paint(kRed)
        .BevelledBox({0, 1.05f, 0}, {0.9f, 1.8f, 0.55f}, 0.08f);
    // The body is 0.55 deep, this panel 0.58 and the dark strip 0.6, so each shows in front of the
    // last and no two faces share a plane.
    mesh.Paint(kWhite)
        .Box({0, 1.5f, 0}, {0.66f, 0.45f, 0.58f})
        .Paint(kYellow)
        .Ellipsoid({0, 2.15f, 0}, {0.27f, 0.27f, 0.14f}, 8);
    mesh.Paint(kDark).Box({0, 1.55f, 0}, {0.5f, 0.14f, 0.6f});
    mesh.Pipe({{0.42f, 1.6f, 0}, {0.72f, 1.2f, 0}, {0.74f, 0.5f, 0}, {0.58f, 0.45f, 0}, {0.48f, 1.1f, 0}}, 0.035f);
}

void Cones(MeshBuilder& mesh) {
    for (const float x : {-0.9f, 0.0f, 0.9f}) {
        mesh.Paint(Hex(0xFF6A1A))
            .Box({x, 0.02f, 0}, {0.42f, 0.04f, 0.42f})
            .Tube({x, 0, 0}, {x, 0.7f, 0}, 0.17f, 0.03f, 8);
        // Follows the cone's taper, 0.006 outside it: at height 0.32 the cone's radius is 0.106
        // and the band's 0.112.
        mesh.Paint(kWhite).Tube({x, 0.32f, 0}, {x, 0.46f, 0}, 0.112f, 0.084f, 8);
    }
}

void Bench(MeshBuilder& mesh) {
    mesh.Paint(kTimber).Box({0, 0.46f, 0}, {2.2f, 0.07f, 0.5f}).Box({0, 0.8f, -0.24f}, {2.2f, 0.3f, 0.06f});
    mesh.Mirrored([&] {
        mesh.Paint(kDark).Box({0.9f, 0.22f, 0}, {0.07f, 0.44f, 0.44f}).Box({0.9f, 0.6f, -0.28f}, {0.07f, 0.6f, 0.04f});
    });
}

struct Placement {
    void (*add)(MeshBuilder&);
    Vec2 place;
    float yaw;
};

// Origins along the back wall, at z -18.2. The roller door reaches farthest behind its origin,
// 0.65, and so still ends inside the hall's reach of 19.
constexpr float kWall = 0.8f - kDepotReach;
constexpr float kSide = kDepotReach - 1.4f;
// Yaw turns a thing's front from z: -90 on the positive x side and 90 on the negative one make it
// look into the hall.
constexpr auto kPlacements = std::to_array<Placement>({
    {Lockers, {16.4f, kWall}, 0},      {Drums, {13.3f, kWall}, 0},      {Workbench, {8.6f, kWall}, 0},
    {ToolChest, {5.4f, kWall}, 0},     {RollerDoor, {0, kWall}, 0},     {Shelves, {-6.2f, kWall}, 0},
    {Tyres, {-9.4f, kWall + 0.2f}, 0}, {Workbench, {-14.6f, kWall}, 0}, {Tyres, {kSide, -14.5f}, -90},
    {FuelPump, {kSide, -7.6f}, -90},   {Bench, {kSide, 0}, -90},        {Cones, {kSide - 0.6f, 7}, -80},
    {Drums, {kSide, 15}, -90},         {Drums, {-kSide, -14}, 90},      {ToolChest, {-kSide, -8}, 90},
    {Tyres, {-kSide, -1}, 90},         {Bench, {-kSide, 7.6f}, 90},     {Cones, {-8, kSide}, 0},
    {Tyres, {14.5f, kSide}, 180},
});

}  // namespace

Model DepotWorkshop() {
    Model workshop;
    for (const Placement& placement : kPlacements) {
        MeshBuilder mesh;
        placement.add(mesh);
        // Built before it is placed, so that the bounds are those of this thing alone, about its
        // own origin. The shadow is cut to them in the same frame, and the shared pose then turns
        // both together; bounds taken after the turn would be turned twice.
        const Model thing{{mesh.Build(), MattPaint()}};
        const Bounds bounds = BoundsOf(thing);
        const Pose pose{FromPlan(placement.place), Yaw(placement.yaw)};
        Merge(workshop, thing, pose);
        Merge(workshop, ContactShadow({ToPlan(bounds.min), ToPlan(bounds.max)}, 0.5f), pose);
    }
    return workshop;
}

}  // namespace busline::art
