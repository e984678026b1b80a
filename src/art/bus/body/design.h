#pragma once

#include <optional>

#include "art/bus/body/shell.h"
#include "art/bus/bus.h"

namespace busline::art {

/// The measurements from which a bus is generated. Lengthways positions are z, heights are above the ground.
struct BusDesign {
    BusKind kind;
    Shell shell;
    std::optional<Shell> bonnet;

    float floor;
    float windscreenBottom;
    float windowTop;
    float windowRadius;
    float frontAxle;
    float rearAxle;
    float wheelRadius;
    std::array<float, 2> doorFronts;
    int windowsBetweenDoors;

    const char* routeNumber;
    const char* destination;
    const char* destinationSinhala;

    static constexpr float kDoorWidth = 0.9f;
    static constexpr float kDriverX = 0.64f;

    /// What carries the grill, head lamps and front bumper.
    const Shell& Face() const { return bonnet ? *bonnet : shell; }
    float ArchRadius() const { return wheelRadius + 0.1f; }
    float BumperHeight() const { return shell.shape.skirt + 0.14f; }
    /// The top of the dashboard at the middle of the windscreen.
    Vec3 Dash() const { return {0, windscreenBottom + 0.02f, shell.shape.front}; }
    Vec3 DriverEye() const { return Dash() + Vec3{kDriverX, 0.6f, -1.5f}; }

    /// Openings, in the shell's coordinates.
    Rect Windscreen() const;
    Rect RearWindow() const;
    Rect Doorway(int door) const;
    std::vector<Rect> SideWindows() const;
};

const BusDesign& DesignOf(BusKind kind);

}  // namespace busline::art
