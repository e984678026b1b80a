#pragma once

#include <array>
#include <vector>

#include "art/tools/wheel_art.h"

namespace busline::art {

enum class BusKind {
    Route,  ///< The flat-fronted town bus with a roof rack, and the player's first.
    Nose,   ///< A short old-timer with its engine under a bonnet.
    Coach,  ///< A tall, long, streamlined tourer.
};

inline constexpr std::array kBusKinds{BusKind::Route, BusKind::Nose, BusKind::Coach};

/// Modelled about its upright hinge, shut at no rotation.
struct DoorLeafArt {
    Model model;
    Vec3 hinge{0};
    float openYaw = 0;
};

/// A model for a child of an object at `mount`. The child turns; the mount stays.
struct PivotArt {
    Model model;
    Pose mount;
};

/// One bus. Its origin is on the ground under its middle, with z forward; the driver sits on the right.
/// Whatever has no pivot of its own is modelled in that frame.
struct BusArt {
    Model body;      ///< One slot, wearing the first skin: the texture that a skin replaces.
    Model roof;      ///< Likewise.
    Model trim;      ///< Frames, rack, ladder, destination boards, underside.
    Model interior;  ///< Seats, lining and cab.
    Model glass;     ///< Casts no shadow.
    Model shadow;    ///< The contact shadow, just above the ground.

    /// Front left, front right, rear left, rear right.
    std::array<WheelArt, 4> wheels;
    /// The two leaves that open by -90, then the two that open by 90. Slot 0 wears the body's texture.
    std::array<DoorLeafArt, 4> doors;
    Vec3 doorStep{0};  ///< On the ground just outside the front door.

    PivotArt steeringWheel;  ///< Turns about its y axis; positive steers right.
    /// Left, right. They turn about their x axis: parked at -90, upright at -180, and on the glass as far as -220.
    std::array<PivotArt, 2> wipers;
    Vec3 driverEye{0};
    Model windscreenOverlay;  ///< One clear slot of raindrops, for scrolling and fading in.

    /// One slot each, dark until its emission colour is set. The emission keyword is on.
    Model headLamps;
    Model tailLamps;  ///< Tail and brake.
    Model reverseLamps;
    Model leftIndicators;
    Model rightIndicators;
    std::array<Vec3, 2> headLampPositions{};  ///< Left, right.
    std::array<Vec3, 2> tailLampPositions{};
    Vec3 exhaust{0};

    /// One slot each, whose texture a decal replaces.
    Model rearSticker;
    Model namePlate;

    /// The bumpers, grill, mirrors and mud flaps that it is sold with, in the order of `kPartCategories`.
    std::vector<Model> stockParts;

    int seatCount = 0;    ///< For passengers.
    Bounds collisionBox;  ///< The body, without wheels, mirrors or rack.
};

/// Made once and kept. Any thread may ask.
const BusArt& Bus(BusKind kind);

/// A variant for each of `kPartCategories`.
using PartChoice = std::array<int, 4>;

/// The whole bus standing still as one model, without its shadow: for pictures and for buses that are only scenery.
Model ParkedBus(BusKind kind, int skin = 0, const PartChoice& parts = {});

}  // namespace busline::art
