/*
 * Builds the four wheels as separate models, and adds the chassis box and the exhaust pipe to
 * `bus.trim`. `AddWheel` makes a wheel lying flat, and `BuildWheels` tips it upright about its own
 * centre and notes where on the bus that centre belongs.
 */
#include "art/bus/body/pieces.h"
#include "art/tools/models.h"

namespace busline::art {
namespace {

constexpr int kSides = 16;

/// Lies flat with its outer face up at y = 0. Front hubs bulge; the twin tyres at the rear are dished.
void AddWheel(MeshBuilder& mesh, float radius, float width, bool isDished, Color hubColor) {
    const float rim = radius * 0.6f;
    const float face = isDished ? -0.11f : -0.02f;
    mesh.Paint(Hex(0x202126))
        .Lathe(
            std::array<Vec2, 5>{{{0, -width}, {radius, -width}, {radius, -0.06f}, {radius * 0.88f, 0}, {rim, -0.015f}}},
            kSides);
    mesh.Paint(kChrome).Lathe(std::array<Vec2, 3>{{{rim, -0.015f}, {rim * 0.88f, face - 0.04f}, {rim * 0.45f, face}}},
                              kSides);
    // The hub starts wider and lower than the inner edge of the chrome, which hides the hole
    // there.
    mesh.Paint(hubColor).Lathe(std::array<Vec2, 3>{{{rim * 0.5f, face - 0.02f}, {rim * 0.33f, 0.035f}, {0, 0.05f}}}, 8);
    for (int hole = 0; hole < 6; ++hole) {
        // The dark patches slope like the chrome and float just above it, by about 0.004 at the
        // inner edge and 0.008 at the outer.
        const auto around = mesh.At({0, face - 0.008f, 0}, Yaw(60.0f * static_cast<float>(hole)));
        mesh.Paint(kChassis).Quad({-0.03f, 0, rim * 0.58f}, {-0.045f, -0.017f, rim * 0.8f},
                                  {0.045f, -0.017f, rim * 0.8f}, {0.03f, 0, rim * 0.58f});
    }
}

}  // namespace

void BuildWheels(const BusDesign& design, BusArt& bus) {
    const ShellShape& shape = design.shell.shape;
    constexpr float kTread = 0.34f;
    const Color hubColor = design.kind == BusKind::Coach ? kSteel : Hex(0xC92A26);
    for (int i = 0; i < 4; ++i) {
        const bool isRear = i >= 2;
        const float side = i % 2 == 0 ? -1 : 1;
        MeshBuilder mesh;
        // Turns the outer face to its own side and puts it half a tread out. The wider rear wheels
        // therefore grow inwards: measured outwards from the centre, they run from 0.17 to -0.39.
        const auto upright = mesh.At({side * kTread / 2, 0, 0}, Euler(0, 0, -90 * side));
        AddWheel(mesh, design.wheelRadius, isRear ? 0.56f : kTread, isRear, hubColor);
        const Vec3 center{side * (shape.halfWidth - kTread / 2 - 0.03f), design.wheelRadius,
                          isRear ? design.rearAxle : design.frontAxle};
        bus.wheels.at(i) = {{{mesh.Build(), MattPaint()}}, center, design.wheelRadius, kTread};
    }

    MeshBuilder underside;
    const float front = design.Face().shape.front - 0.3f;
    const float rear = shape.rear + 0.1f;
    const float bottom = 0.36f;
    underside.Paint(kChassis).Box({0, (bottom + design.floor) / 2 - 0.02f, (front + rear) / 2},
                                  {1.1f, design.floor - bottom, front - rear});
    // The open end of the pipe, 0.14 behind the body.
    bus.exhaust = {0.42f, bottom + 0.04f, shape.rear - 0.14f};
    underside.Paint(kSteel).Tube(bus.exhaust + kForward, bus.exhaust, 0.045f, 0.055f, 6);
    Merge(bus.trim, {{underside.Build(), MattPaint()}});
}

}  // namespace busline::art
