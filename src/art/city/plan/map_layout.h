#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace busline::art {

/// A name as the boards show it.
struct PlaceName {
    std::string english;
    std::string sinhala;
};

enum class DistrictStyle { Downtown, Bazaar, OldTown, Suburb, Works, Seaside, Village };
enum class LandmarkKind { ClockTower, Temple, Market, Station, TownHall, Lighthouse, Fort, Park };

/// A town as its file under `resources/maps` describes it; docs/maps.md explains the file. Places are (x, z) in
/// metres. Whatever stands by a road is given by a rough point on its side of that road, and snaps to the kerb.
struct MapLayout {
    struct Junction {
        std::string id;
        Vec2 at{0};
        bool hasLights = false;
    };
    struct Road {
        int from = 0;  ///< Indices into `junctions`.
        int to = 0;
        std::vector<Vec2> bends;
    };
    struct Hill {
        Vec2 at{0};
        float radius = 0;
        float height = 0;
    };
    struct Lake {
        Vec2 at{0};
        Vec2 radii{0};
    };
    struct Stop {
        std::string id;
        PlaceName name;
        Vec2 at{0};
    };
    struct District {
        DistrictStyle style = DistrictStyle::Village;
        Vec2 at{0};
        float radius = 0;
    };
    struct Landmark {
        LandmarkKind kind = LandmarkKind::Park;
        PlaceName name;
        Vec2 at{0};
    };
    /// Scenery that is left out of the map's scene, to be loaded on its own.
    struct Piece {
        std::string key;
        Rect area;
        Rect loadZone;    ///< Every road to the piece crosses it, before the piece is in sight.
        Rect unloadZone;  ///< The same, further out.
    };

    PlaceName name;
    uint64_t seed = 0;
    Rect bounds;  ///< Where a vehicle can go.
    std::vector<Junction> junctions;
    std::vector<Road> roads;
    std::vector<Hill> hills;
    std::vector<Lake> lakes;
    std::vector<Stop> stops;
    std::vector<std::string> chain;  ///< Stop ids: route i runs from entry i to entry i + 1.
    std::vector<Vec2> fuelStations;
    std::vector<District> districts;
    std::vector<Landmark> landmarks;
    std::vector<Piece> pieces;
    std::optional<float> railwayZ;  ///< The line runs along x, right across the map.
    std::optional<float> coastZ;    ///< The sea lies south of it.
    Vec2 spawn{0};

    /// Throws `std::runtime_error`, saying what is wrong, for a malformed file.
    static MapLayout Parse(std::string_view json);
    /// `Load("map1")` reads resources/maps/map1.json.
    static MapLayout Load(std::string_view fileName);

    /// The level of the roads, and of the land wherever there is no water.
    float HeightAt(Vec2 place) const;
    Vec3 OnLand(Vec2 place) const { return FromPlan(place, HeightAt(place)); }
    /// That of the first district that holds the place; outside them all lie villages.
    DistrictStyle StyleAt(Vec2 place) const;
};

}  // namespace busline::art
