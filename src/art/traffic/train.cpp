/*
 * Builds two rail cars, a locomotive and a coach, from painted boxes, hulls, tubes and panels.
 * Each builder fills one mesh for the body and one for the lamps, then hands both to `Finished`,
 * which adds the running gear and turns them into a model with a glossy and a glowing part. The
 * sizes at the top are shared, so a change there moves the bodies, stripes, shadows and collision
 * boxes of both cars together.
 */
#include "art/traffic/train.h"

#include "art/tools/models.h"
#include "art/traffic/coachwork.h"
#include "engine/core/resources.h"

namespace busline::art {
namespace {

constexpr float kLength = 14;
constexpr float kEnd = kLength / 2 - 0.35f;
constexpr float kHalfWidth = 1.42f;
// Height at which the body starts. The coach's box, 2.3 high round 2.2, starts at 1.05 too but has
// its own numbers, so change it along with this.
constexpr float kFrame = 1.05f;
constexpr Color kCream = Hex(0xF5E6BC);
constexpr Color kRoof = Hex(0x9BA3AB);

void AddRunningGear(MeshBuilder& mesh) {
    mesh.Paint(kBlackTrim).Box({0, kFrame - 0.1f, 0}, {2 * kHalfWidth - 0.1f, 0.22f, 2 * kEnd});
    mesh.Box({0, 0.9f, 0}, {0.3f, 0.2f, kLength}).Paint(Hex(0x34383F)).Box({0, 0.6f, 0}, {2.2f, 0.55f, 3.6f});
    for (const float bogie : {-4.4f, 4.4f}) {
        mesh.Paint(Hex(0x34383F)).Box({0, 0.52f, bogie}, {kRailGauge + 0.4f, 0.22f, 2.9f});
        for (const float z : {bogie - 0.95f, bogie + 0.95f}) {
            // One drum serves as both wheels of an axle. It reaches 1.68 / 2 + 0.08 = 0.92 to each
            // side, a little past the middle of each rail.
            const float x = kRailGauge / 2 + 0.08f;
            mesh.Paint(Hex(0x5A5550)).Tube({-x, 0.45f, z}, {x, 0.45f, z}, 0.46f, 0.46f, 10);
        }
    }
}

void AddStripe(MeshBuilder& mesh, Color color, float height, float thickness, float rear, float front) {
    mesh.Paint(color).Box({0, height, (rear + front) / 2}, {2 * kHalfWidth + 0.03f, thickness, front - rear + 0.03f});
}

// Call it last, since it builds both meshes. The shadow and the collision box end at `kEnd`, while
// the length counts the couplings as well.
RailCarArt Finished(MeshBuilder& mesh, MeshBuilder& lamps) {
    AddRunningGear(mesh);
    return {{{mesh.Build(), GlossPaint()}, {lamps.Build(), GlowPaint()}},
            ContactShadow({{-kHalfWidth, -kEnd}, {kHalfWidth, kEnd}}, 0.7f),
            kLength,
            {{-kHalfWidth, 0.2f, -kEnd}, {kHalfWidth, 3.9f, kEnd}}};
}

RailCarArt BuildLocomotive() {
    constexpr Color kBlue = Hex(0x1668C0);
    MeshBuilder mesh;
    MeshBuilder lamps;
    // Each section gives z, half width, bottom and top, from rear to front. The last one is
    // narrower and lower, which slopes the nose.
    AddHull(mesh.Paint(kBlue),
            {{-kEnd, kHalfWidth, kFrame, 2.65f}, {5.6f, kHalfWidth, kFrame, 2.65f}, {kEnd, 1.1f, kFrame, 2.4f}}, 0.14f);
    AddHull(mesh.Paint(kRoof), {{-kEnd + 0.1f, 1.25f, 2.6f, 3.65f}, {2.6f, 1.25f, 2.6f, 3.65f}}, 0.3f);
    AddCabin(mesh.Paint(kCream), {2.62f, 1.32f, 2.5f, 5.3f}, {3.75f, 1.15f, 2.55f, 4.8f}, 2);
    AddStripe(mesh, Hex(0xF5BE22), 1.75f, 0.3f, -kEnd, 5.6f);
    AddStripe(mesh, kWhite, 2.05f, 0.08f, -kEnd, 5.6f);
    AddHull(mesh.Paint(Hex(0xD8302A)), {{kEnd - 0.6f, 1.3f, 0.2f, kFrame}, {kEnd + 0.35f, 0.4f, 0.2f, 0.5f}}, 0.1f);
    AddEndPanel(mesh.Paint(Hex(0xF5BE22)), {0, 1.75f, kEnd + 0.01f}, {2.1f, 0.3f}, 1);
    for (const float z : {-5.0f, -3.2f, -1.4f, 0.8f}) {
        // Behind the middle these are wide, flat discs; the one at 0.8 is a thin stack. Both start
        // at 3.6, just under the roof's top at 3.65, so no gap shows.
        mesh.Paint(kBlackTrim)
            .Tube({0, 3.6f, z}, {0, z > 0 ? 4.0f : 3.74f, z}, z > 0 ? 0.2f : 0.6f, z > 0 ? 0.2f : 0.6f, 8);
        mesh.Mirrored([&] { AddSidePanel(mesh, {1.26f, 3.02f, z}, {1.3f, 0.5f}); });
    }
    for (const Vec2 lamp : {Vec2{0, 2.15f}, {-0.72f, 1.35f}, {0.72f, 1.35f}}) {
        lamps.Paint(Hex(0xFFF6CC)).Tube({lamp, kEnd - 0.1f}, {lamp, kEnd + 0.06f}, 0.16f, 0.16f, 8);
    }
    return Finished(mesh, lamps);
}

RailCarArt BuildCoach() {
    constexpr Color kMaroon = Hex(0xA32A26);
    MeshBuilder mesh;
    MeshBuilder lamps;
    mesh.Paint(kMaroon).Box({0, 2.2f, 0}, {2 * kHalfWidth, 2.3f, 2 * kEnd});
    AddHull(mesh.Paint(kRoof), {{-kEnd, kHalfWidth + 0.05f, 3.3f, 3.8f}, {kEnd, kHalfWidth + 0.05f, 3.3f, 3.8f}},
            0.44f);
    AddStripe(mesh, kCream, 2.62f, 1.0f, -kEnd, kEnd);
    AddStripe(mesh, Hex(0xF5BE22), 1.85f, 0.08f, -kEnd, kEnd);
    // As it is `kLength` long, it shows only where it sticks out 0.35 at each end, and there it
    // meets the next coach's.
    mesh.Paint(kBlackTrim).Box({0, 2.15f, 0}, {1.1f, 2.1f, kLength});
    for (float z = -4.8f; z < 5; z += 2.4f) mesh.Paint(kRoof.Shaded(0.75f)).Box({0, 3.84f, z}, {0.4f, 0.12f, 0.5f});
    mesh.Mirrored([&] {
        for (const float z : {-5.9f, 5.9f})
            AddSidePanel(mesh.Paint(kMaroon.Shaded(0.6f)), {kHalfWidth + 0.03f, 2.12f, z}, {0.8f, 2.0f});
        // Counted after the doors, so that `Glaze` starts at the window panes and leaves the doors
        // as painted.
        const size_t first = mesh.VertexCount();
        // Eight panes from -4.55 to 4.55. The bound lies 0.05 beyond the last one, so rounding in
        // the repeated sum cannot drop it.
        for (float z = -4.55f; z < 4.6f; z += 1.3f) AddSidePanel(mesh, {kHalfWidth + 0.03f, 2.62f, z}, {1.0f, 0.72f});
        // These lie 0.015 further out than the doors, which would otherwise share their plane.
        for (const float z : {-5.9f, 5.9f}) AddSidePanel(mesh, {kHalfWidth + 0.045f, 2.62f, z}, {0.5f, 0.66f});
        Glaze(mesh, first);
    });
    lamps.Mirrored([&] { AddEndPanel(lamps.Paint(Hex(0xF02A20)), {1.0f, 1.5f, -kEnd - 0.02f}, Vec2{0.2f}, -1); });
    return Finished(mesh, lamps);
}

}  // namespace

const RailCarArt& Locomotive() {
    return *Cached("locomotive", [] { return std::make_shared<const RailCarArt>(BuildLocomotive()); });
}

const RailCarArt& RailCoach() {
    return *Cached("rail coach", [] { return std::make_shared<const RailCarArt>(BuildCoach()); });
}

}  // namespace busline::art
