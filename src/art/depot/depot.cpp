/*
 * Puts together the depot's scene: floor, hall and workshop come from their own functions, and
 * land, sea, visitors and plants are merged in round them. `Build` makes the three models of a
 * `DepotArt`, and `Depot` keeps the result in the cache. Positions are either written out or drawn
 * from a generator with a fixed seed, so the scene does not depend on a town's layout.
 */
#include "art/depot/depot.h"

#include "art/depot/pieces.h"
#include "art/nature/nature_materials.h"
#include "art/nature/plants.h"
#include "art/nature/water.h"
#include "art/people/people.h"
#include "art/tools/models.h"
#include "art/traffic/traffic.h"
#include "engine/core/resources.h"

namespace busline::art {
namespace {

constexpr float kHorizon = 400;
constexpr float kYard = 25;
constexpr float kShore = 42;  ///< The sea lies beyond this x.

/// The land leaves a hole for the hall's floor, so that no pixel is painted twice.
Model Land() {
    MeshBuilder mesh;
    // The corners run from low along z, then along x, which turns the face upwards.
    const auto field = [&](Color color, Vec2 low, Vec2 high) {
        mesh.Paint(color).Quad(FromPlan(low), {low.x, 0, high.y}, FromPlan(high), {high.x, 0, low.y});
    };
    constexpr Color kGrass = Hex(0x6FAE44), kSand = Hex(0xEFDCA8), kTarmac = Hex(0x62656E);
    // Seven rectangles meet edge to edge round the square hole of `kDepotReach`. Moving one edge
    // means moving its neighbour's too, or a gap or an overlap appears.
    field(kGrass, {-kHorizon, -kHorizon}, {kDepotReach, -kDepotReach});
    field(kGrass, {-kHorizon, -kDepotReach}, {-kYard, kDepotReach});
    field(kTarmac, {-kYard, -kDepotReach}, {-kDepotReach, kDepotReach});
    field(kTarmac, {-kHorizon, kDepotReach}, {kDepotReach, kYard + 5});
    field(kGrass, {-kHorizon, kYard + 5}, {kDepotReach, kHorizon});
    field(kGrass, {kDepotReach, -kHorizon}, {kYard, kHorizon});
    field(kSand, {kYard, -kHorizon}, {kShore, kHorizon});

    std::vector<std::vector<Vec3>> sea;
    // The first row lies on the sand's edge at the same height, so sea and land touch without
    // overlapping. The rows spread out with distance.
    for (const float x : {kShore, kShore + 12, kShore + 40, kHorizon}) {
        std::vector<Vec3>& row = sea.emplace_back();
        for (float z = kHorizon; z >= -kHorizon; z -= 50) row.emplace_back(x, 0, z);
    }
    // `sea[0]` is the shoreline, from which the surf reaches 7 m out to sea.
    return {{mesh.Build(), MattPaint()}, {WaterSheet(sea), WaterMaterial()}, Surf(sea[0], {7, 0, 0})};
}

Model Greenery() {
    // All plants share this one generator, so adding or removing one changes those planted after
    // it.
    Rng rng(11);
    Prop garden;
    const auto plant = [&](const Prop& prop, Vec2 place, float scale = 1) {
        garden.Add(prop, {FromPlan(place), Yaw(rng.Range(0, 360))}, scale);
    };
    for (float z = -62; z < 64; z += 7.5f)
        plant(CoconutPalm(rng), {rng.Range(kYard - 1, kShore - 7), z}, rng.Range(0.7f, 0.95f));
    for (float z = -16; z < 19; z += 7.6f)
        plant(Bush(rng, rng.Chance(0.5f) ? Hex(0xE8508C) : kLeafGreen), {kDepotReach + 1.6f, z});
    for (const float z : {-44.0f, -9.0f, 21.0f}) plant(Boulder(rng), {kShore + 1, z}, rng.Range(1, 1.8f));

    // Inland, a belt of trees closes the view from the road's end round to the back wall.
    for (float heading = 25; heading > -145; heading -= 7.5f) {
        // The headings run from 25 down to -140 degrees in 23 steps, each with a tree far out and
        // a lower plant nearer in.
        const Vec3 out = Yaw(heading) * kForward;
        const auto offRoad = [&](const Prop& prop, float distance, float scale) {
            const Vec2 place = ToPlan(out * distance);
            // Keeps the tarmac strip, which ends at `kYard` + 5, free with 2 m to spare on either
            // side. Here `place.y` is the world's z.
            if (place.y < kDepotReach - 2 || place.y > kYard + 7) plant(prop, place, scale);
        };
        offRoad(ShadeTree(rng, rng.Chance(0.2f) ? Hex(0xF0582E) : kLeafGreen).Distant(), rng.Range(50, 62),
                rng.Range(1, 1.4f));
        offRoad(rng.Chance(0.5f) ? CoconutPalm(rng) : BananaPlant(rng), rng.Range(36, 43), 1);
    }

    const SceneryMaterials materials = NatureMaterials();
    Model model;
    for (auto& [key, mesh] : garden.meshes) {
        // Drops the meshes for far viewing, which would otherwise be drawn along with the near
        // ones, since nothing here switches between them.
        if (key.second != Detail::Far && !mesh.IsEmpty()) Merge(model, {{mesh.Build(), materials[key.first]}});
    }
    return model;
}

Model Visitors() {
    Model visitors;
    const auto park = [&](TrafficKind kind, int color, Vec2 place, float yaw) {
        Merge(visitors, ParkedVehicle(kind, color), {FromPlan(place), Yaw(yaw)});
        // The shadow is a model of its own and needs the same pose as the vehicle.
        Merge(visitors, TrafficVehicle(kind, color).shadow, {FromPlan(place), Yaw(yaw)});
    };
    park(TrafficKind::ThreeWheeler, 4, {15.4f, -12.2f}, -50);
    park(TrafficKind::ThreeWheeler, 0, {8, 22.5f}, 70);
    park(TrafficKind::Lorry, 2, {-22.2f, -7}, 0);
    park(TrafficKind::Van, 3, {-22, 7.5f}, 180);
    park(TrafficKind::Hatchback, 7, {-9, 27.5f}, 90);

    const auto stand = [&](int look, Vec2 place, float yaw) {
        Merge(visitors, StandingPerson(look), {FromPlan(place), Yaw(yaw)});
        // A person's shadow is merged without the turn.
        Merge(visitors, Person(look).shadow, {FromPlan(place)});
    };
    stand(6, {7.4f, -16.6f}, -20);
    stand(0, {17, -4.6f}, -70);
    stand(1, {17.1f, -3.5f}, -120);
    stand(12, {-16.8f, -5}, 80);
    stand(5, {5.5f, 21.5f}, 190);
    return visitors;
}

DepotArt Build() {
    DepotArt depot{DepotFloor(), DepotHall(), DepotWorkshop()};
    // Land joins the floor, and everything that stands about joins the furnishing. The hall is
    // left alone so that its shadow can be switched off separately.
    Merge(depot.ground, Land());
    Merge(depot.furnishing, Visitors());
    Merge(depot.furnishing, Greenery());
    return depot;
}

}  // namespace

const DepotArt& Depot() {
    return *Cached("depot", [] { return std::make_shared<const DepotArt>(Build()); });
}

}  // namespace busline::art
