/*
 * Gathers the line segments of the current frame. Circles, spheres and boxes all break down into
 * `Line`, which alone checks `drawsDebug` and stores. Adding and reading both go through
 * `OfThisFrame`, which drops what an earlier frame left.
 */
#include "engine/render/debug_lines.h"

#include "engine/core/clock.h"
#include "engine/core/engine.h"

namespace busline::DebugLines {
namespace {

Static<std::vector<Segment>> drawn;
Static<int64_t> frameOfDrawn;

std::vector<Segment>& OfThisFrame() {
    // The exchange stores the current frame number and returns the old one, so only the first use
    // in a frame clears the list.
    if (std::exchange(*frameOfDrawn, Time::Frame()) != Time::Frame()) drawn->clear();
    return *drawn;
}

}  // namespace

void Line(Vec3 from, Vec3 to, Color color) {
    if (Engine::Current().drawsDebug) OfThisFrame().push_back({from, to, color});
}

void Circle(Vec3 center, float radius, Color color, Quat rotation, int segments) {
    const auto point = [&](int i) { return center + rotation * Yaw(360.0f * i / segments) * kForward * radius; };
    for (int i = 0; i < segments; ++i) Line(point(i), point(i + 1), color);
}

void Sphere(Vec3 center, float radius, Color color) {
    for (const Quat rotation : {kNoRotation, Euler(90, 0, 0), Euler(0, 0, 90)}) Circle(center, radius, color, rotation);
}

void Box(Vec3 center, Vec3 size, Color color, Quat rotation) {
    const auto corner = [&](int bits) {
        // Each bit picks a side on one axis: 5 is binary 101, so x and z get +0.5 and y gets -0.5
        // of the size.
        return center + rotation * (size * (Vec3{bits & 1, bits >> 1 & 1, bits >> 2} - 0.5f));
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Starting only from corners whose bit is clear draws each of the 12 edges once.
            if ((bits & axis) == 0) Line(corner(bits), corner(bits | axis), color);
        }
    }
}

const std::vector<Segment>& Segments() { return OfThisFrame(); }

}  // namespace busline::DebugLines
