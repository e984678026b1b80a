/*
 * Builds the railway and its level crossings, if the layout has a railway. BuildRailway lays track
 * panels end to end along x at the line's z, claims the corridor as reserved land and closes both
 * ends with a tunnel mouth. The road network's crossings decide where a panel takes its road form
 * and where signals and warnings stand. The helpers make props around their own origin, and
 * BuildRailway puts them in the world.
 */
#include "art/city/masonry.h"
#include "art/city/town_works.h"
#include "art/traffic/signals.h"
#include "art/traffic/train.h"

namespace busline::art {
namespace {

constexpr float kTrackLength = 8;
constexpr float kCorridor = 12;
constexpr Color kWarningRed = Hex(0xE03028);

/// Runs along x. The rails lie all but level with the road, so that a crossing needs no ramp.
Prop TrackPanel(bool isOnRoad) {
    constexpr float kHalf = kTrackLength / 2;
    Prop track;
    for (const float z : {-kRailGauge / 2, kRailGauge / 2}) {
        AddBlock(Painted(track, Hex(0xE0E4EC)), {{-kHalf, z - 0.06f}, {kHalf, z + 0.06f}}, -0.05f, 0.08f);
    }
    if (isOnRoad) {
        AddFloor(track.Mesh(Finish::Markings).Paint(Hex(0x4A423C)), {{-kHalf, -1.5f}, {kHalf, 1.5f}}, 0.035f);
        return track;
    }
    AddFloor(Painted(track, Hex(0xC0B4A0)).Uv(StripUv(Strip::Stone, 0, 5)), {{-kHalf, -2.3f}, {kHalf, 2.3f}}, -0.04f);
    // Starts half a step in from the edge, so that the 0.8 m spacing carries on over the joint
    // between panels: ten sleepers run from -3.6 to 3.6.
    for (float x = 0.4f - kHalf; x < kHalf; x += 0.8f) {
        AddFloor(Trim(track, Hex(0x5C4434)), {{x - 0.15f, -1.35f}, {x + 0.15f, 1.35f}}, 0);
    }
    return track;
}

/// Warning cross, dark lamps and the foot of a barrier, facing the traffic that comes along +z.
Prop CrossingSignal() {
    Prop signal;
    AddRod(Painted(signal, kWhitewash), Vec3{0}, kUp * 4.2f, 0.08f);
    for (const float roll : {-35.0f, 35.0f}) {
        MeshBuilder& mesh = Painted(signal, kWarningRed);
        // The roll also sets the two boards 0.035 m apart in depth, so that they do not share a
        // plane where they cross.
        const auto at = mesh.At({0, 3.8f, -0.12f + roll / 2000}, Euler(0, 0, roll));
        // The white middle is slightly taller and thicker than the red board it covers, which
        // leaves red showing at the ends.
        mesh.Box(Vec3{0}, {1.9f, 0.3f, 0.03f}).Paint(kWhitewash).Box(Vec3{0}, {1.3f, 0.31f, 0.05f});
    }
    Trim(signal, kIron).Box({0, 2.7f, -0.1f}, {1.2f, 0.5f, 0.1f});
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 lamp = kCrossingLampPlace * Vec3{side, 1, 1};
        Trim(signal, Hex(0x701814)).Tube(lamp + kForward * 0.1f, lamp, 0.17f, 0.17f, 8);
    }
    AddBlock(Painted(signal, kBrass), Square(ToPlan(kCrossingBarrierPivot), 0.5f), 0, 1.2f);
    signal.AddSolid({0, 2, 0.6f}, {0.4f, 4, 1.6f});
    return signal;
}

Prop AdvanceWarning() {
    Prop sign;
    AddRod(Painted(sign, kWhitewash), Vec3{0}, kUp * 2.4f, 0.05f);
    AddEmblem(sign, {kUp * 2.95f}, 1.1f, Emblem::Railway);
    return sign;
}

/// Where the line goes into the ridge.
Prop TunnelMouth() {
    Prop mouth;
    const Rect plan{{-6.5f, -1}, {6.5f, 34}};
    for (const float bottom : {-0.5f, 3.75f})
        AddWalls(mouth, plan, {Strip::Stone, Hex(0xC0B098), bottom, bottom + 4.25f, 4});
    AddBlock(Painted(mouth, Hex(0x68903C)), Grown(plan, 0.3f), 8, 8.5f);
    // The dark opening lies 0.05 m in front of the wall at z = -1, or the two would flicker in one
    // plane.
    std::vector<Vec3> arch{{-2.8f, -0.2f, -1.05f}};
    for (float angle = 0; angle <= 180; angle += 30)
        arch.push_back(Vec3{0, 4, -1.05f} + Euler(0, 0, -angle) * kRight * -2.8f);
    arch.emplace_back(2.8f, -0.2f, -1.05f);
    Painted(mouth, Grey(0.04f)).Polygon(arch);
    return mouth;
}

}  // namespace

void BuildRailway(TownWorks& works) {
    if (!works.layout.railwayZ) return;
    const float z = *works.layout.railwayZ;
    const Rect& bounds = works.layout.bounds;
    const Prop open = TrackPanel(false);
    const Prop crossed = TrackPanel(true);
    for (float x = bounds.min.x; x < bounds.max.x + kTrackLength; x += kTrackLength) {
        // True where any part of the panel, which reaches 4 m to either side of x, lies within the
        // road's width.
        const auto isOnRoad = [&](const auto& crossing) {
            return std::abs(crossing.center.x - x) < kRoadHalfWidth + kTrackLength / 2;
        };
        works.scenery.Place(std::ranges::any_of(works.network.levelCrossings, isOnRoad) ? crossed : open,
                            {works.layout.OnLand({x, z})});
    }
    // Starts 28 m before the bounds and, being 56 m longer than they are, ends 28 m past them.
    works.land.Claim({{{bounds.min.x - kRidgeWidth / 2, 0, z}, Yaw(90)}, kCorridor, bounds.Size().x + kRidgeWidth},
                     Use::Reserved);
    // Turned so that the mouth's depth, along its own +z, runs out of the bounds at either end.
    works.scenery.Place(TunnelMouth(), {works.layout.OnLand({bounds.min.x, z}), Yaw(-90)});
    works.scenery.Place(TunnelMouth(), {works.layout.OnLand({bounds.max.x, z}), Yaw(90)});

    for (const RoadNetwork::LevelCrossing& crossing : works.network.levelCrossings) {
        // One pass for each direction of traffic, which meets the advance warning 32 m before the
        // crossing.
        for (const float yaw : {0.0f, 180.0f}) {
            const Pose approach{crossing.center, Yaw(yaw)};
            works.scenery.Place(CrossingSignal(), approach * Pose{kCrossingSignalPlace});
            works.scenery.Place(AdvanceWarning(), approach * Pose{{-kRoadHalfWidth - 0.9f, 0, -32}});
        }
    }
}

}  // namespace busline::art
