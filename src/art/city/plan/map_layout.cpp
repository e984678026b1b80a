#include "art/city/plan/map_layout.h"

#include <array>
#include <stdexcept>

#include "engine/core/resources.h"
#include "engine/net/json.h"

namespace busline::art {
namespace {

constexpr std::array<std::string_view, 7> kStyleNames{"downtown", "bazaar",  "oldTown", "suburb",
                                                      "works",    "seaside", "village"};
constexpr std::array<std::string_view, 8> kLandmarkNames{"clockTower", "temple",     "market", "station",
                                                         "townHall",   "lighthouse", "fort",   "park"};
/// Far beyond any town; it keeps a damaged file from asking for endless ground.
constexpr float kLargestNumber = 2000;

[[noreturn]] void Refuse(std::string_view problem, std::string_view what) {
    throw std::runtime_error(fmt::format("map layout: {} '{}'", problem, what));
}

/// A value of the file, with the name to blame when it is not what it should be.
struct Field {
    const Json& json;
    std::string_view name;

    Field operator[](std::string_view member) const { return {json[member], member}; }

    template <class T>
    const T& As() const {
        if (!json.As<T>()) Refuse("missing or mistyped", name);
        return *json.As<T>();
    }

    std::string Text() const { return As<std::string>(); }
    PlaceName Name() const { return {(*this)["en"].Text(), (*this)["si"].Text()}; }

    float Number() const {
        const double number = json.As<int64_t>() ? static_cast<double>(As<int64_t>()) : As<double>();
        if (std::abs(number) > kLargestNumber) Refuse("out of range", name);
        return static_cast<float>(number);
    }

    std::optional<float> OptionalNumber() const { return json.IsNull() ? std::nullopt : std::optional(Number()); }

    /// A list that is left out is empty.
    std::vector<Field> List() const {
        std::vector<Field> elements;
        if (json.IsNull()) return elements;
        for (const Json& element : As<Json::Array>()) elements.push_back({element, name});
        return elements;
    }

    std::vector<Field> Pair() const {
        if (As<Json::Array>().size() != 2) Refuse("not a pair", name);
        return List();
    }

    Vec2 Place() const { return {Pair()[0].Number(), Pair()[1].Number()}; }

    Rect Area() const {
        const Rect area{Pair()[0].Place(), Pair()[1].Place()};
        if (area.Size().x <= 0 || area.Size().y <= 0) Refuse("empty area", name);
        return area;
    }

    template <class Items, class Projection = std::identity>
    int IndexIn(const Items& items, Projection nameOf = {}) const {
        const auto found = std::ranges::find(items, Text(), nameOf);
        if (found == items.end()) Refuse("unknown name", Text());
        return static_cast<int>(found - items.begin());
    }
};

void ReadRoads(const Field& file, MapLayout& layout) {
    for (const Field& junction : file["junctions"].List()) {
        const bool hasLights = !junction["lights"].json.IsNull() && junction["lights"].As<bool>();
        layout.junctions.push_back({junction["id"].Text(), junction["at"].Place(), hasLights});
    }
    for (const Field& road : file["roads"].List()) {
        layout.roads.push_back({road["from"].IndexIn(layout.junctions, &MapLayout::Junction::id),
                                road["to"].IndexIn(layout.junctions, &MapLayout::Junction::id)});
        for (const Field& bend : road["bends"].List()) layout.roads.back().bends.push_back(bend.Place());
    }
    if (layout.roads.empty()) Refuse("missing or mistyped", "roads");
    for (const Field& stop : file["stops"].List()) {
        layout.stops.push_back({stop["id"].Text(), stop["name"].Name(), stop["at"].Place()});
    }
    for (const Field& id : file["chain"].List()) {
        layout.chain.push_back(layout.stops[id.IndexIn(layout.stops, &MapLayout::Stop::id)].id);
    }
    layout.spawn = file["spawn"].Place();
    layout.railwayZ = file["railwayZ"].OptionalNumber();
}

void ReadScenery(const Field& file, MapLayout& layout) {
    for (const Field& hill : file["hills"].List()) {
        layout.hills.push_back({hill["at"].Place(), hill["radius"].Number(), hill["height"].Number()});
    }
    for (const Field& lake : file["lakes"].List()) layout.lakes.push_back({lake["at"].Place(), lake["radii"].Place()});
    for (const Field& station : file["fuelStations"].List()) layout.fuelStations.push_back(station.Place());
    for (const Field& district : file["districts"].List()) {
        layout.districts.push_back({static_cast<DistrictStyle>(district["style"].IndexIn(kStyleNames)),
                                    district["at"].Place(), district["radius"].Number()});
    }
    for (const Field& landmark : file["landmarks"].List()) {
        layout.landmarks.push_back({static_cast<LandmarkKind>(landmark["kind"].IndexIn(kLandmarkNames)),
                                    landmark["name"].Name(), landmark["at"].Place()});
    }
    for (const Field& piece : file["pieces"].List()) {
        layout.pieces.push_back(
            {piece["key"].Text(), piece["area"].Area(), piece["loadZone"].Area(), piece["unloadZone"].Area()});
    }
    layout.coastZ = file["coastZ"].OptionalNumber();
}

}  // namespace

MapLayout MapLayout::Parse(std::string_view json) {
    std::string error;
    const std::optional<Json> document = Json::Parse(json, &error);
    if (!document) Refuse("not JSON", error);

    const Field file{*document, "the file"};
    MapLayout layout{.name = file["name"].Name(),
                     .seed = static_cast<uint64_t>(file["seed"].As<int64_t>()),
                     .bounds = file["bounds"].Area()};
    ReadRoads(file, layout);
    ReadScenery(file, layout);
    return layout;
}

MapLayout MapLayout::Load(std::string_view fileName) {
    const std::optional<std::string> json = Resources::Read(fmt::format("maps/{}.json", fileName));
    if (!json) Refuse("no such file", fileName);
    return Parse(*json);
}

float MapLayout::HeightAt(Vec2 place) const {
    float height = 0;
    for (const Hill& hill : hills)
        height += hill.height * SmoothStep(InverseLerp(hill.radius, 0, Distance(place, hill.at)));
    return height;
}

DistrictStyle MapLayout::StyleAt(Vec2 place) const {
    for (const District& district : districts) {
        if (Distance(place, district.at) <= district.radius) return district.style;
    }
    return DistrictStyle::Village;
}

}  // namespace busline::art
