/*
 * Computes ground heights and distances to water from the layout alone, keeping no state.
 * GroundHeight blends a raised ridge past the bounds with a sunken bed under water, using the
 * distance functions below it. IsField judges whole plots by style, height, distance from water
 * and noise.
 */
#include "art/city/plan/terrain.h"

namespace busline::art {
namespace {

constexpr float kBelowRoads = 0.1f;
constexpr float kBankHalfWidth = 11;
constexpr float kRidgeHeight = 17;

}  // namespace

Rect GroundArea(const MapLayout& layout) {
    return {glm::floor((layout.bounds.min - kRidgeWidth) / kGroundStep) * kGroundStep,
            glm::ceil((layout.bounds.max + kRidgeWidth) / kGroundStep) * kGroundStep};
}

float GroundHeight(const MapLayout& layout, Vec2 place) {
    const float ridge = kRidgeHeight * SmoothStep(DistanceOutside(layout, place) / kRidgeWidth) *
                        (0.35f + 1.3f * PerlinNoise(place.x / 110, place.y / 110)) *
                        SmoothStep(DistanceFromSea(layout, place) / kRidgeWidth);
    const float land = layout.HeightAt(place) - kBelowRoads + ridge;
    // Chosen so that bed and land average out at the water level where the layout's height is 0
    // and there is no ridge: -1.7 and -0.1 give -0.9 at the water's edge, halfway through the
    // bank.
    const float bed = 2 * kWaterLevel + kBelowRoads;
    return Lerp(bed, land, InverseLerp(-kBankHalfWidth, kBankHalfWidth, DistanceFromWater(layout, place)));
}

float ShoreZ(const MapLayout& layout, float x) {
    return *layout.coastZ + 3 * std::sin(x / 47) + 1.2f * std::sin(x / 17);
}

float DistanceFromSea(const MapLayout& layout, Vec2 place) {
    return layout.coastZ ? place.y - ShoreZ(layout, place.x) : kFloatMax;
}

float DistanceFromWater(const MapLayout& layout, Vec2 place) {
    float distance = DistanceFromSea(layout, place);
    for (const MapLayout::Lake& lake : layout.lakes) {
        // Exact along the shorter radius, too small along the longer: with radii 20 and 10, a
        // place 30 out along x gets 0.5 * 10 = 5, not 10.
        const float outward = Length((place - lake.at) / lake.radii) - 1;
        distance = std::min(distance, outward * std::min(lake.radii.x, lake.radii.y));
    }
    return distance;
}

float DistanceOutside(const MapLayout& layout, Vec2 place) {
    return Distance(place, glm::clamp(place, layout.bounds.min, layout.bounds.max));
}

bool IsField(const MapLayout& layout, Vec2 place) {
    constexpr float kPlot = 2 * kGroundStep;
    // Snaps to the middle of a 16 m plot, so that a plot is field as a whole or not at all: an x
    // of 20 gives 24.
    const Vec2 plot = (glm::floor(place / kPlot) + 0.5f) * kPlot;
    return layout.StyleAt(plot) == DistrictStyle::Village && layout.bounds.Contains(plot) &&
           layout.HeightAt(plot) < 1 && DistanceFromWater(layout, plot) > 2 * kBeachWidth &&
           PerlinNoise(plot.x / 130 + 7, plot.y / 130 + 3) > 0.5f;
}

}  // namespace busline::art
