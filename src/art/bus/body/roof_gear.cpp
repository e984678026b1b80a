/*
 * Fills the roof: a coach gets a cooling unit and a rear wing, while the other buses get a rack, a
 * ladder and a load. BuildRoofGear draws the rack and ladder in the bus's coordinates and then
 * moves the origin onto the rack, so the loads are laid out from its rear edge with the deck at
 * height zero. It all goes into one mesh that joins the bus's trim.
 */
#include "art/bus/body/pieces.h"
#include "art/tools/models.h"

namespace busline::art {
namespace {

constexpr float kRackReach = 0.86f;
constexpr Color kRope = Hex(0xE9D9A8);

void AddRack(MeshBuilder& mesh, float deck, float rear, float front) {
    const float rail = deck + 0.24f;
    // Half the frame is drawn from the centre line outward and mirrored, so the pipes must begin
    // and end at x = 0 to meet.
    mesh.Paint(kChrome).Mirrored([&] {
        for (const float y : {deck, rail}) {
            mesh.Pipe({{0, y, rear},
                       {kRackReach - 0.1f, y, rear},
                       {kRackReach, y, rear + 0.1f},
                       {kRackReach, y, front - 0.2f},
                       {kRackReach - 0.2f, y, front},
                       {0, y, front}},
                      0.022f);
        }
        for (int post = 0; post <= 4; ++post) {
            // The posts must stay on the straight part of the side rail, which runs from rear +
            // 0.1 to front - 0.2. Beyond it the rail bends inward.
            const float z = Lerp(rear + 0.12f, front - 0.25f, static_cast<float>(post) / 4);
            mesh.Pipe({{kRackReach, deck - 0.12f, z}, {kRackReach, rail, z}}, 0.018f);
        }
    });
    mesh.Paint(Hex(0xA9743C));
    // Slats 0.14 wide leave gaps of 0.22. On a rack 4.5 long the last one starts at 4.11 and ends
    // at 4.25, before the frame narrows at 4.3.
    for (float z = rear + 0.15f; z < front - 0.2f; z += 0.36f) {
        mesh.Quad({-kRackReach, deck, z}, {-kRackReach, deck, z + 0.14f}, {kRackReach, deck, z + 0.14f},
                  {kRackReach, deck, z});
    }
}

void AddLadder(MeshBuilder& mesh, const BusDesign& design, Vec3 rackCorner) {
    const Shell& shell = design.shell;
    const float foot = shell.shape.belt - 0.02f;
    const float z = shell.shape.rear - 0.09f;
    const float right = shell.shape.halfWidth - shell.shape.cornerRadius + 0.04f;
    const float left = right - 0.28f;
    mesh.Paint(kChrome);
    for (const float x : {left, right}) {
        // Only the height and z of rackCorner are used. The uprights lean in by 0.1 at the top,
        // which on the route bus brings the outer one from 0.95 to 0.85, within the rack's reach
        // of 0.86.
        mesh.Pipe({{x, foot - 0.04f, z + 0.12f},
                   {x, foot, z},
                   {x, shell.shape.eave + 0.1f, z},
                   {x, rackCorner.y - 0.04f, z + 0.22f},
                   {x - 0.1f, rackCorner.y, rackCorner.z}},
                  0.02f);
    }
    for (float y = foot + 0.1f; y < shell.shape.eave + 0.15f; y += 0.27f)
        mesh.Pipe({{left, y, z}, {right, y, z}}, 0.016f);
}

void AddCase(MeshBuilder& mesh, Vec3 foot, Vec3 size, float yaw, Color color, Color straps) {
    // The foot is the middle of the underside, so the box is raised by half its height to stand on
    // the deck.
    const auto at = mesh.At(foot + kUp * size.y / 2.0f, Yaw(yaw));
    mesh.Paint(color).BevelledBox(Vec3{0}, size, 0.04f).Paint(straps);
    // The straps are 0.012 larger than the case, so they stand 0.006 proud on each side instead of
    // sharing its surface.
    for (const float x : {-0.27f, 0.27f}) mesh.Box({x * size.x, 0, 0}, {0.04f, size.y + 0.012f, size.z + 0.012f});
}

void AddBasket(MeshBuilder& mesh, Vec3 foot, Color fruit) {
    const auto at = mesh.At(foot);
    // After the rim the profile runs back in to radius zero, which closes the basket just below
    // the fruit.
    mesh.Paint(Hex(0xC79A55)).Lathe(std::array<Vec2, 3>{{{0.2f, 0}, {0.3f, 0.22f}, {0, 0.18f}}}, 8, Shading::Flat);
    for (int i = 0; i < 4; ++i) {
        const Vec3 place = Yaw(90.0f * static_cast<float>(i)) * Vec3{0.13f, 0.25f, 0};
        mesh.Paint(fruit.Shaded(1 - 0.06f * static_cast<float>(i))).Ellipsoid(place, Vec3{0.11f}, 5);
    }
}

/// Laid out forward from the middle of the rack's rear edge.
void AddHolidayLoad(MeshBuilder& mesh) {
    AddCase(mesh, {-0.38f, 0, 0.5f}, {0.74f, 0.28f, 0.52f}, 4, Hex(0x1F8FB8), kRope);
    AddBasket(mesh, {0.42f, 0, 0.55f}, Hex(0xF79A1E));
    AddCase(mesh, {0.34f, 0, 1.4f}, {0.8f, 0.32f, 0.6f}, 84, Hex(0x8A4B26), Hex(0x3A2212));
    AddCase(mesh, {-0.42f, 0, 1.3f}, {0.6f, 0.22f, 0.46f}, -10, Hex(0xF0C23A), kRubber);
    // Turned by 90 degrees, its 1.4 lies across the rack and its 1.0 along it, from 2.0 to 3.0.
    // The spare wheel, 0.5 in radius round 3.7, begins at 3.2.
    AddCase(mesh, {0, 0, 2.5f}, {1.0f, 0.36f, 1.4f}, 90, Hex(0x2E8B57), kRope);
    const auto spare = mesh.At({0.1f, 0, 3.7f});
    mesh.Paint(kRubber).Lathe(std::array<Vec2, 4>{{{0.5f, 0}, {0.5f, 0.18f}, {0.42f, 0.24f}, {0.28f, 0.22f}}}, 12);
    // This starts at the tyre's last point, radius 0.28 and height 0.22, so no gap opens between
    // the two.
    mesh.Paint(kChrome).Lathe(std::array<Vec2, 2>{{{0.28f, 0.22f}, {0, 0.12f}}}, 12);
}

void AddMarketLoad(MeshBuilder& mesh) {
    AddBasket(mesh, {-0.42f, 0, 0.5f}, Hex(0x8CC63A));
    AddCase(mesh, {0.36f, 0, 0.55f}, {0.6f, 0.42f, 0.6f}, 5, Hex(0xD2A565), kSteel);
    AddCase(mesh, {-0.3f, 0, 2.5f}, {0.6f, 0.42f, 0.6f}, -8, Hex(0xC4945A), kSteel);
    AddBasket(mesh, {0.42f, 0, 2.5f}, Hex(0xE5482D));
    for (const float x : {-0.5f, 0.0f, 0.5f}) {
        // The underside comes to 0.16 - 0.2 = -0.04, so the sacks sink slightly into the deck and
        // seem to rest on it.
        mesh.Paint(Hex(0xDCC79A).Shaded(1 - std::abs(x) * 0.25f)).Ellipsoid({x, 0.16f, 1.5f}, {0.26f, 0.2f, 0.48f}, 7);
    }
    AddCase(mesh, {0, 0, 3.5f}, {0.9f, 0.3f, 1.3f}, 90, Hex(0x2B6CB8), kRope);
}

void AddHatch(MeshBuilder& mesh, float top, float z) {
    mesh.Paint(Hex(0xEDEFF2)).BevelledBox({0, top + 0.01f, z}, {0.72f, 0.12f, 0.72f}, 0.04f);
}

void AddCoachGear(MeshBuilder& mesh, const ShellShape& shape) {
    mesh.Paint(Hex(0xEDEFF2)).BevelledBox({0, shape.top + 0.03f, -0.6f}, {1.6f, 0.34f, 3.0f}, 0.13f);
    // The housing's top is at 0.2 above the roof, so the fans, at 0.215, and the bars across them
    // show above it.
    for (const float z : {-1.45f, -0.6f, 0.25f}) {
        mesh.Paint(kRubber).Tube({0, shape.top, z}, {0, shape.top + 0.215f, z}, 0.33f, 0.33f, 10);
        mesh.Paint(kSteel).Box({0, shape.top + 0.22f, z}, {0.62f, 0.02f, 0.08f});
    }
    AddHatch(mesh, shape.top, -3.6f);
    const Vec3 wing{0, shape.top + 0.06f, shape.rear + 0.16f};
    mesh.Paint(kRubber).BevelledBox(wing, {2.1f, 0.06f, 0.44f}, 0.025f);
    mesh.Mirrored([&] { mesh.Box(wing + Vec3{0.8f, -0.09f, 0.08f}, {0.05f, 0.18f, 0.26f}); });
}

}  // namespace

void BuildRoofGear(const BusDesign& design, BusArt& bus) {
    const ShellShape& shape = design.shell.shape;
    MeshBuilder mesh;
    // The hatch has to clear the rack. On the nose bus it is centred at 1.25 and begins at 0.89,
    // while the rack ends at 0.72.
    AddHatch(mesh, shape.top, shape.front - (design.bonnet ? 1.6f : 2.4f));
    if (design.kind == BusKind::Coach) {
        AddCoachGear(mesh, shape);
    } else {
        const Vec3 origin{0, shape.top + 0.02f, shape.rear + 0.62f};
        AddRack(mesh, origin.y, origin.z, origin.z + 4.5f);
        // The lift of 0.24 is the height of the rail above the deck in AddRack, and the two must
        // change together.
        AddLadder(mesh, design, origin + kUp * 0.24f);
        // This must come after the rack and the ladder, which already include the origin in their
        // positions and would be shifted twice.
        const auto onRack = mesh.At(origin);
        design.bonnet ? AddMarketLoad(mesh) : AddHolidayLoad(mesh);
    }
    Merge(bus.trim, {{mesh.Build(), MattPaint()}});
}

}  // namespace busline::art
