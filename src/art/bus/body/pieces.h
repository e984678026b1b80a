#pragma once

#include "art/bus/body/design.h"

/// The steps that build a bus. Each fills in its own members of the art.
namespace busline::art {

inline constexpr Color kRubber = Hex(0x1B1D22);
inline constexpr Color kChassis = Hex(0x121317);
inline constexpr Color kChrome = Hex(0xD5DCE3);
inline constexpr Color kSteel = Hex(0x7F8892);
inline constexpr Color kHandrail = Hex(0xF5C324);

/// Body, roof, glass, doors and lining.
void BuildBodywork(const BusDesign& design, BusArt& bus);
void BuildWheels(const BusDesign& design, BusArt& bus);
void BuildLamps(const BusDesign& design, BusArt& bus);
/// Destination boards, number plates, dials and the surfaces for decals.
void BuildSigns(const BusDesign& design, BusArt& bus);
/// The rack with its load and ladder, or a coach's air conditioner.
void BuildRoofGear(const BusDesign& design, BusArt& bus);
/// Floor, seats and handrails.
void BuildSaloon(const BusDesign& design, BusArt& bus);
/// Dashboard, driver, steering wheel and wipers.
void BuildCab(const BusDesign& design, BusArt& bus);

/// A painted reflection of road and sky, facing backward.
void AddMirrorGlass(MeshBuilder& mesh, Vec3 center, Vec2 size);

/// The middle of the instrument panel, with z pointing at the driver.
Pose InstrumentPanel(const BusDesign& design);
/// On the floor under the middle of each bench.
std::vector<Vec3> BenchPlaces(const BusDesign& design);
inline constexpr float kBenchWidth = 0.84f;

}  // namespace busline::art
