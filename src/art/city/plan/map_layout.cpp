/*
 * Turns the JSON text of a town into a `MapLayout`, and answers how high its ground lies and which
 * district holds a place. `Load` only adds the reading of the file to `Parse`, which takes the
 * head of the document itself and leaves the rest to two readers. Values come through
 * `LayoutField`, so a bad one throws with the name of its field.
 */
#include "art/city/plan/map_layout.h"

#include <array>

#include "art/city/plan/layout_field.h"
#include "engine/core/resources.h"

namespace busline::art {
namespace {

// Kept in the order of `DistrictStyle`, because the index of the name found is cast to the style:
// `oldTown` at 2 becomes `OldTown`.
constexpr std::array<std::string_view, 7> kStyleNames{"downtown", "bazaar",  "oldTown", "suburb",
                                                      "works",    "seaside", "village"};
// Bound to the order of `LandmarkKind` in the same way.
constexpr std::array<std::string_view, 8> kLandmarkNames{"clockTower", "temple",     "market", "station",
                                                         "townHall",   "lighthouse", "fort",   "park"};

// Order matters: a road finds its junctions, and the chain its stops, among those already read.
void ReadRoads(const LayoutField& file, MapLayout& layout) {
    for (const LayoutField& junction : file["junctions"].List()) {
        const bool hasLights = !junction["lights"].json.IsNull() && junction["lights"].As<bool>();
        layout.junctions.push_back({junction["id"].Text(), junction["at"].Place(), hasLights});
    }
    for (const LayoutField& road : file["roads"].List()) {
        layout.roads.push_back({road["from"].IndexIn(layout.junctions, &MapLayout::Junction::id),
                                road["to"].IndexIn(layout.junctions, &MapLayout::Junction::id)});
        for (const LayoutField& bend : road["bends"].List()) layout.roads.back().bends.push_back(bend.Place());
    }
    // `List` takes a missing list for an empty one, so a town without roads has to be refused
    // here.
    if (layout.roads.empty()) RefuseLayout("missing or mistyped", "roads");
    for (const LayoutField& stop : file["stops"].List()) {
        layout.stops.push_back({stop["id"].Text(), stop["name"].Name(), stop["at"].Place()});
    }
    for (const LayoutField& id : file["chain"].List()) {
        layout.chain.push_back(layout.stops[id.IndexIn(layout.stops, &MapLayout::Stop::id)].id);
    }
    layout.spawn = file["spawn"].Place();
    layout.railwayZ = file["railwayZ"].OptionalNumber();
}

void ReadScenery(const LayoutField& file, MapLayout& layout) {
    for (const LayoutField& hill : file["hills"].List()) {
        layout.hills.push_back({hill["at"].Place(), hill["radius"].Number(), hill["height"].Number()});
    }
    for (const LayoutField& lake : file["lakes"].List())
        layout.lakes.push_back({lake["at"].Place(), lake["radii"].Place()});
    for (const LayoutField& station : file["fuelStations"].List()) layout.fuelStations.push_back(station.Place());
    for (const LayoutField& district : file["districts"].List()) {
        layout.districts.push_back({static_cast<DistrictStyle>(district["style"].IndexIn(kStyleNames)),
                                    district["at"].Place(), district["radius"].Number()});
    }
    for (const LayoutField& landmark : file["landmarks"].List()) {
        layout.landmarks.push_back({static_cast<LandmarkKind>(landmark["kind"].IndexIn(kLandmarkNames)),
                                    landmark["name"].Name(), landmark["at"].Place()});
    }
    for (const LayoutField& piece : file["pieces"].List()) {
        layout.pieces.push_back(
            {piece["key"].Text(), piece["area"].Area(), piece["loadZone"].Area(), piece["unloadZone"].Area()});
    }
    layout.coastZ = file["coastZ"].OptionalNumber();
}

}  // namespace

MapLayout MapLayout::Parse(std::string_view json) {
    const Json document = ParseLayoutFile(json);
    const LayoutField file{document, "the file"};
    // The seed does not go through `Number`, so the limit of 2000 does not apply to it; a negative
    // seed wraps round to a large unsigned one.
    MapLayout layout{.name = file["name"].Name(),
                     .seed = static_cast<uint64_t>(file["seed"].As<int64_t>()),
                     .bounds = file["bounds"].Area()};
    ReadRoads(file, layout);
    ReadScenery(file, layout);
    return layout;
}

MapLayout MapLayout::Load(std::string_view fileName) {
    const std::optional<std::string> json = Resources::Read(fmt::format("maps/{}.json", fileName));
    if (!json) RefuseLayout("no such file", fileName);
    return Parse(*json);
}

// Overlapping hills add up. Each rises from 0 at its rim to its full height at the centre: 50 m
// from the middle of a hill of radius 100, half its height counts.
float MapLayout::HeightAt(Vec2 place) const {
    float height = 0;
    for (const Hill& hill : hills)
        height += hill.height * SmoothStep(InverseLerp(hill.radius, 0, Distance(place, hill.at)));
    return height;
}

// A small district inside a larger one has to come first in the file, or the larger one hides it.
DistrictStyle MapLayout::StyleAt(Vec2 place) const {
    for (const District& district : districts) {
        if (Distance(place, district.at) <= district.radius) return district.style;
    }
    return DistrictStyle::Village;
}

}  // namespace busline::art
