/*
 * Stands shelters at the stops, and lamps, poles and lanterns along the streets. FurnishStreets
 * builds the three post props once, then works along a road's two lanes, lamps by one and wired
 * poles by the other, before lighting the junctions. Both sides get their places from PostPlaces
 * and remember the last post, so that Festoon can hang flags from it to the next.
 */
#include "art/city/masonry.h"
#include "art/city/streets/street_props.h"
#include "art/city/town_works.h"

namespace busline::art {
namespace {

/// Posts stand this far behind the kerb: out of reach of a bus's overhang, and before the footpath.
constexpr float kPostSetback = 0.85f;
constexpr float kLampSpacing = 29;
constexpr float kPoleSpacing = 27;

/// Places for posts along the left of a lane, facing the road.
std::vector<Pose> PostPlaces(const TownWorks& works, const Path& lane, float spacing) {
    const auto isInTheWay = [&](Vec3 place) {
        const auto isServed = [&](const Plot& forecourt) {
            return Distance(forecourt.pose.position, place) < forecourt.width * 0.8f;
        };
        return works.IsNearStop(place, 11) || std::ranges::any_of(works.art.forecourts, isServed) ||
               (works.layout.railwayZ && std::abs(place.z - *works.layout.railwayZ) < 9);
    };
    std::vector<Pose> places;
    for (const Pose& inLane : lane.Every(spacing)) {
        // kLaneOffset - kRoadHalfWidth is the kerb as seen from the middle of the lane, negative
        // for left. The turn points the prop's -z, where a street lamp has its arm, at the road.
        const Pose post = inLane * Pose{{kLaneOffset - kRoadHalfWidth - kPostSetback, 0, 0}, Yaw(-90)};
        // A post in the way is dropped, not moved, so the others keep their places and a gap is
        // left.
        if (!isInTheWay(post.position)) places.push_back({works.layout.OnLand(ToPlan(post.position)), post.rotation});
    }
    return places;
}

bool HasLanterns(DistrictStyle style) { return style == DistrictStyle::OldTown || style == DistrictStyle::Seaside; }

/// Flags hang along the kerb. Across the road they would be in the way of the cameras.
void Festoon(TownWorks& works, const Pose& from, const Pose& to) {
    constexpr Vec3 kHeight{0, 6.2f, 0};
    // On a straight road the limit of 43.5 m lets lamps 29 m apart pass, but not the 58 m left by
    // a dropped one.
    const bool isNeighbour = Distance(from.position, to.position) < 1.5f * kLampSpacing;
    if (!isNeighbour || works.layout.StyleAt(ToPlan(to.position)) != DistrictStyle::Bazaar) return;
    AddBunting(works.scenery.Around(to.position), from.position + kHeight, to.position + kHeight);
}

void StandLamps(TownWorks& works, const Path& lane, const Prop& lamp, const Prop& lantern) {
    std::optional<Pose> last;
    for (const Pose& place : PostPlaces(works, lane.Slice(14, lane.Length() - 4), kLampSpacing)) {
        const bool isLantern = HasLanterns(works.layout.StyleAt(ToPlan(place.position)));
        works.scenery.Place(isLantern ? lantern : lamp, place);
        if (last) Festoon(works, *last, place);
        // A lantern is not remembered, so that the next lamp hangs no flags from it.
        last = isLantern ? std::nullopt : std::optional(place);
    }
}

void StringPoles(TownWorks& works, const Path& lane, const Prop& pole, const Prop& lantern) {
    std::optional<Pose> last;
    for (const Pose& place : PostPlaces(works, lane, kPoleSpacing)) {
        const DistrictStyle style = works.layout.StyleAt(ToPlan(place.position));
        works.scenery.Place(HasLanterns(style) ? lantern : pole, place);
        if (HasLanterns(style)) {
            // A lantern ends the run of wire, and the next pole starts a new one.
            last.reset();
            continue;
        }
        Prop& around = works.scenery.Around(place.position);
        for (const Vec3 hook : kWireHooks) {
            // Wires have no limit on length, unlike flags, and so run on across a gap where a pole
            // was dropped.
            if (last) AddWire(around, last->TransformPoint(hook), place.TransformPoint(hook));
        }
        if (last) Festoon(works, *last, place);
        last = place;
    }
}

void LightJunction(TownWorks& works, const RoadNetwork::Junction& junction, const Prop& lamp) {
    for (const RoadNetwork::Arm& arm : junction.arms) {
        works.scenery.Place(lamp, arm.mouth * Pose{{kRoadHalfWidth + kPostSetback + 0.3f, 0, -4.5f}, Yaw(90)});
    }
}

}  // namespace

void BuildShelters(TownWorks& works) {
    for (size_t i = 0; i < works.network.stops.size(); ++i) {
        // Signs and stops share the index i, so they must keep the same order.
        works.scenery.Place(BusShelter(works.signs.Stop(i)), works.network.stops[i].platform * Pose{Vec3{0}, Yaw(180)});
    }
}

void FurnishStreets(TownWorks& works) {
    const Prop lamp = StreetLamp();
    const Prop lantern = Lantern();
    const Prop pole = UtilityPole();
    for (size_t road = 0; road < works.network.centerLines.size(); ++road) {
        // Relies on lanes being stored in pairs, in the order of the centre lines: road 3 has
        // lanes 6 and 7.
        StandLamps(works, works.network.lanes[2 * road].path, lamp, lantern);
        StringPoles(works, works.network.lanes[2 * road + 1].path, pole, lantern);
    }
    for (const RoadNetwork::Junction& junction : works.network.junctions) LightJunction(works, junction, lamp);
}

}  // namespace busline::art
