/*
 * Builds a fuel station as one prop, with its forecourt, canopy over two pump islands, small shop
 * and sign mast, and sets one down at each place the town's layout gives. The prop is made in a
 * frame whose front is at z = 0, and the plot's pose carries it into the town. That same pose then
 * places the parked cars and the record of the forecourt. All stations draw from the one town
 * generator, so their order affects how each turns out.
 */
#include "art/city/buildings/building_parts.h"
#include "art/city/textures/town_materials.h"
#include "art/city/town_works.h"

namespace busline::art {
namespace {

constexpr float kWidth = 46;
constexpr float kDepth = 24;
/// The pumps stand this far back, leaving a bus a clear run past them.
constexpr float kIslandZ = 11;
/// High enough for the follow camera to pass beneath.
constexpr float kHeadroom = 8.2f;
constexpr Color kLivery = Hex(0xE03C34);

void AddPumpIsland(Prop& station, float x) {
    AddBlock(Painted(station, kBrass), {{x - 2.4f, kIslandZ - 0.7f}, {x + 2.4f, kIslandZ + 0.7f}}, 0, 0.2f);
    // The column stands on the kerb and ends at the canopy's underside.
    AddBlock(Painted(station, kWhitewash), Square({x, kIslandZ}, 0.6f), 0.2f, kHeadroom);
    for (const float side : {-1.4f, 1.4f}) {
        AddBlock(Painted(station, kLivery), {{x + side - 0.5f, kIslandZ - 0.3f}, {x + side + 0.5f, kIslandZ + 0.3f}},
                 0.2f, 2.1f);
        AddEmblem(station, {{x + side, 1.55f, kIslandZ - 0.33f}}, 0.8f, Emblem::Pump);
    }
    // A single solid covers both pumps and the column. The kerb reaches 0.4 further at each end
    // and is left out of it.
    station.AddSolid({x, 2.5f, kIslandZ}, {4, 5, 0.8f});
}

void AddCanopy(Prop& station) {
    // Centred 0.15 above the headroom and 0.3 thick, the slab has its underside exactly at
    // kHeadroom; the livery band starts on its top.
    Painted(station, kWhitewash).Box({0, kHeadroom + 0.15f, 8.5f}, {22, 0.3f, 12});
    AddBlock(Painted(station, kLivery), {{-11, 2.5f}, {11, 14.5f}}, kHeadroom + 0.3f, kHeadroom + 1.3f);
    AddBoard(station, {{0, kHeadroom + 1.1f, 2.4f}}, 8, SignAtlas::FuelStation());
    for (const float x : {-6.0f, 6.0f}) {
        // The lamps hang 0.08 below the slab, so the clear height under them is 8.12.
        Painted(station, kWhite).Uv(EmblemUv(Emblem::Lamp)).Box({x, kHeadroom - 0.04f, 6.5f}, {3, 0.08f, 0.7f});
        AddPumpIsland(station, x);
    }
    station.AddPatch(Finish::Shadow, {1, 9.5f}, {16, 9}, Grey(0, 0.45f));
    station.AddPatch(Finish::LightPool, {0, 7}, {19, 12}, Hex(0xE0ECFF, 0.5f));
}

Prop FuelStation(Rng& rng) {
    constexpr size_t kBakeryAndTeaRoom = 2;
    Prop station;
    MeshBuilder& forecourt = station.Mesh(Finish::Asphalt).Uv({{0, 0}, Vec2{kWidth, kDepth} / kAsphaltTile});
    AddBlock(forecourt, {{-kWidth / 2, 0}, {kWidth / 2, kDepth}}, -0.5f, 0);
    MeshBuilder& paint = station.Mesh(Finish::Markings).Paint(Hex(0xF0C030));
    // The lines are raised 0.02 so that they don't lie in the plane of the asphalt.
    for (const float z : {3.5f, 9.5f}) AddFloor(paint, {{-9, z - 0.12f}, {9, z + 0.12f}}, 0.02f);
    AddCanopy(station);
    // A width of 12 gives RoundToInt(12 / 5.6) = 2 shop fronts, which take signs 2 and 3. The
    // shop's back lies on the back edge of the plot.
    station.Add(Shophouse({.width = 12, .depth = 6, .plaster = kWhitewash, .firstShop = kBakeryAndTeaRoom}, rng).prop,
                {{0, 0, kDepth - 6}});

    const Vec3 mast{kWidth / 2 - 1, 0, kIslandZ};
    AddRod(Painted(station, kWhitewash), mast, mast + kUp * 8.0f, 0.2f);
    // The emblem is turned to face along the street, and its centre is half its size above the
    // mast's top: 8 + 1.5.
    AddEmblem(station, {mast + kUp * 9.5f, Yaw(90)}, 3, Emblem::Pump);
    station.AddSolid(mast + kUp * 4.0f, {0.4f, 8, 0.4f});
    return station;
}

}  // namespace

void BuildFuelStations(TownWorks& works) {
    for (const Vec2 place : works.layout.fuelStations) {
        const Plot plot = works.PlotNear(place, kWidth, kDepth);
        works.scenery.Place(FuelStation(works.rng), plot.pose);
        // The shop reaches only to x = 6 on either side, so cars at 10 stand beside it and clear
        // of the pumps.
        works.Park(TrafficKind::Van, plot.pose * Pose{{-10, 0, kDepth - 4}, Yaw(8)});
        works.Park(TrafficKind::Hatchback, plot.pose * Pose{{10, 0, kDepth - 4}, Yaw(175)});
        works.land.Claim(plot.Grown(1), Use::Reserved);
        works.Occupy(plot);
        // The recorded strip starts 1.5 behind the front and is 11 - 1.5 = 9.5 deep, so it ends on
        // the line of the pumps.
        works.art.forecourts.push_back({plot.pose * Pose{{0, 0, 1.5f}}, kWidth * 0.6f, kIslandZ - 1.5f});
    }
}

}  // namespace busline::art
