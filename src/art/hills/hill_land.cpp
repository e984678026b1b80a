/*
 * Works out the height of the land on a grid, with the distance to road and water at each point. A
 * smooth surface is fitted through the spot heights and points of the road, and relief is added to
 * it; then the lakes, the river and last the road are cut in. Queries between grid points blend
 * the three corners of a triangle, and slopes are taken from those blended heights.
 */
#include "art/hills/hill_land.h"

namespace busline::art {
namespace {

constexpr float kRimWidth = 130;
constexpr float kRimHeight = 52;
constexpr float kBankSlope = 0.3f;
constexpr float kBankWidth = 24;
constexpr float kWaterDepth = 1.6f;
/// The grid is coarse, so the ground is kept down well past the road's edge lest it show through.
constexpr float kCutHalfWidth = 10.5f;
constexpr float kFillHalfWidth = 7.5f;
constexpr float kEarthworkWidth = 11;
// Keeps the ground under the road's own surface.
constexpr float kBelowRoad = 0.22f;

/// A smooth surface through scattered points: a sum of rounded cones, one on each.
class FittedSurface {
public:
    // Finds one weight for each point by solving a square system of equations: row i says that all
    // the cones, summed at point i, give its height. The work grows with the cube of the number of
    // points.
    explicit FittedSurface(std::vector<Vec3> through) : points(std::move(through)) {
        const size_t count = points.size();
        std::vector<std::vector<double>> rows(count);
        for (size_t i = 0; i < count; ++i) {
            for (const Vec3 other : points) rows[i].push_back(Cone(ToPlan(points[i] - other)));
            // Without this, two points at one place would give equal rows and no solution. Heights
            // of 10 and 12 there give about 11.07. In return the surface misses each point by 0.2
            // times its weight.
            rows[i][i] -= kSlack;
            rows[i].push_back(points[i].y);
        }
        for (size_t i = 0; i < count; ++i) Eliminate(rows, i);
        // Elimination has cleared each column in all rows but its own, so a single division is
        // left.
        for (size_t i = 0; i < count; ++i) weights.push_back(static_cast<float>(rows[i].back() / rows[i][i]));
    }

    float HeightAt(Vec2 place) const {
        float height = 0;
        for (size_t i = 0; i < points.size(); ++i) height += weights[i] * Cone(place - ToPlan(points[i]));
        return height;
    }

private:
    static constexpr float kRounding = 16;
    /// Lets two points at one place disagree.
    static constexpr double kSlack = 0.2;

    // Rounded at the tip and nearly straight farther out: 16 at the point itself, 34 at 30 m.
    static float Cone(Vec2 offset) { return std::sqrt(LengthSquared(offset) + kRounding * kRounding); }

    static void Eliminate(std::vector<std::vector<double>>& rows, size_t column) {
        const auto pivot = rows.begin() + static_cast<ptrdiff_t>(column);
        // Takes the largest value left in the column as the divisor, which keeps rounding errors
        // small and avoids dividing by a zero on the diagonal.
        std::iter_swap(pivot, std::ranges::max_element(pivot, rows.end(), {},
                                                       [&](const auto& row) { return std::abs(row[column]); }));
        for (std::vector<double>& row : rows) {
            if (&row == &*pivot) continue;
            const double factor = row[column] / (*pivot)[column];
            for (size_t i = column; i < row.size(); ++i) row[i] -= factor * (*pivot)[i];
        }
    }

    std::vector<Vec3> points;
    std::vector<float> weights;
};

FittedSurface FitSurface(const HillLayout& layout, const HillRoad& road) {
    std::vector<Vec3> points = layout.spotHeights;
    // The road joins the spot heights, so the land already runs near its level and needs little
    // cutting.
    for (const Pose& pose : road.center.Every(45)) points.push_back(pose.position);
    return FittedSurface(std::move(points));
}

/// Knolls, which die away towards the road, and the mountains at the edge.
float Relief(const HillLayout& layout, Vec2 place, float fromRoad) {
    const auto noise = [&](float size) { return PerlinNoise(place.x / size + 31, place.y / size + 17) - 0.5f; };
    // Distance to the nearest side of the bounds. The mountains start 130 m in; at 65 m the rim is
    // a half, or 26 m before the noise.
    const Vec2 toEdge = glm::min(place - layout.bounds.min, layout.bounds.max - place);
    const float rim = SmoothStep(1 - std::min(toEdge.x, toEdge.y) / kRimWidth);
    return (20 * noise(85) + 6 * noise(33)) * SmoothStep(fromRoad / 55) +
           kRimHeight * rim * (1 + 1.3f * noise(150) + 0.4f * noise(55));
}

void CutWater(HillLand::Sample& sample, float level, float fromBank) {
    // The bank falls 0.3 m a metre into the water, to 1.6 m at most. The river, 5 m from bank to
    // middle, gets only 1.5 m deep.
    const float bank = level + std::max(-kWaterDepth, fromBank * kBankSlope);
    // In the water the bank counts alone; from 24 m out the land is as it was.
    sample.height = Lerp(bank, sample.height, SmoothStep(fromBank / kBankWidth));
    sample.fromWater = std::min(sample.fromWater, fromBank);
}

void CutRoad(HillLand::Sample& sample, float roadHeight) {
    const float bed = roadHeight - kBelowRoad;
    const bool isFill = sample.height < bed;
    // Full out to 7.5 m where the ground is raised and 10.5 m where it is cut, then fading to
    // nothing over 11 m more.
    float share = SmoothStep(1 - (sample.fromRoad - (isFill ? kFillHalfWidth : kCutHalfWidth)) / kEarthworkWidth);
    // Raised ground gives way near water, with none within 2 m of the bank, or it would dam the
    // stream under a bridge.
    if (isFill) share *= SmoothStep(InverseLerp(2, HillLand::kBridgeReach - 3, sample.fromWater));
    sample.height = Lerp(sample.height, bed, share);
}

}  // namespace

// Sides are rounded up to whole steps, with one more point to close the last square: 100 m takes
// 16 squares and 17 points.
HillLand::HillLand(const HillLayout& layout, const HillRoad& road)
    : river(layout.river), origin(layout.bounds.min), points(IVec2{glm::ceil(layout.bounds.Size() / kStep)} + 1) {
    const FittedSurface surface = FitSurface(layout, road);
    // Row by row along x, the order in which `At` looks samples up.
    for (int index = 0; index < points.x * points.y; ++index) {
        const Vec2 place = PlaceOf({index % points.x, index / points.x});
        const Vec3 onRoad = road.center.PointAt(road.center.Nearest(FromPlan(place)));
        const Vec3 onRiver = river.PointAt(river.Nearest(FromPlan(place)));
        Sample sample{.fromRoad = Distance(place, ToPlan(onRoad)), .fromWater = kFloatMax};
        sample.height = surface.HeightAt(place) + Relief(layout, place, sample.fromRoad);
        // Waters come before the road, because `CutRoad` reads the finished `fromWater` and its
        // bed must have the last word.
        for (const HillLayout::Lake& lake : layout.lakes)
            CutWater(sample, lake.center.y, Distance(place, ToPlan(lake.center)) - lake.radius);
        // Inside a lake the river has no banks.
        if (const float fromBank = Distance(place, ToPlan(onRiver)) - kRiverHalfWidth;
            sample.fromWater > 0 || fromBank < 0)
            CutWater(sample, onRiver.y, fromBank);
        CutRoad(sample, onRoad.y);
        samples.push_back(sample);
    }
}

const HillLand::Sample& HillLand::At(IVec2 point) const {
    point = glm::clamp(point, IVec2{0}, points - 1);
    return samples[static_cast<size_t>(point.y) * points.x + point.x];
}

HillLand::Sample HillLand::At(Vec2 place) const {
    const Vec2 inGrid = (place - origin) / kStep;
    // Floor, not truncation, so that `within` stays in 0..1 for places before the origin too.
    const IVec2 square{glm::floor(inGrid)};
    const Vec2 within = inGrid - Vec2{square};
    // Past the diagonal the blend starts from the opposite corner. At (0.75, 0.75) the shares are
    // 0.25 each, so that corner counts a half and the other two a quarter.
    const bool isFarHalf = within.x + within.y > 1;
    const Sample& corner = At(square + (isFarHalf ? 1 : 0));
    const Sample& east = At(square + IVec2{1, 0});
    const Sample& north = At(square + IVec2{0, 1});
    const Vec2 share = isFarHalf ? Vec2{1 - within.y, 1 - within.x} : within;
    const auto blend = [&](float Sample::* value) {
        return corner.*value + (east.*value - corner.*value) * share.x + (north.*value - corner.*value) * share.y;
    };
    return {blend(&Sample::height), blend(&Sample::fromRoad), blend(&Sample::fromWater)};
}

Vec2 HillLand::SlopeAt(Vec2 place) const {
    // Measured across two steps, 12.5 m, which evens out the creases between triangles: a rise of
    // 2.5 m gives 0.2.
    const auto rise = [&](Vec2 step) { return At(place + step).height - At(place - step).height; };
    return Vec2{rise({kStep, 0}), rise({0, kStep})} / (2 * kStep);
}

}  // namespace busline::art
