/*
 * Turns a few measurements into curved walls and a roof that other code can place things on. The
 * constructor walks the left half of the plan and stores knots in order of s, and `KnotAt` blends
 * between them and mirrors the result for the right half. `At` and `NormalAt` carry that up to a
 * height, and the mesh methods build on those two. Sheets, frames, rails and roof take their
 * columns from `Bends`, so they fold where the wall does.
 */
#include "art/bus/body/shell.h"

#include <ranges>

namespace busline::art {
namespace {

constexpr int kCornerSteps = 4;

Vec2 OnCircle(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

/// Joins a grid of vertices, added column by column from the bottom up, into faces.
void JoinColumns(MeshBuilder& mesh, size_t first, uint32_t rows) {
    // The grid must be the last thing in the mesh, as its end is read from the vertex count. With
    // `first` 0, 2 rows and 6 vertices, `left` takes 0 and 2 and stops at 4, the last column.
    for (auto left = static_cast<uint32_t>(first); left + rows < mesh.VertexCount(); left += rows) {
        for (uint32_t at = left; at + 1 < left + rows; ++at) {
            mesh.AddTriangle(at, at + 1, at + rows + 1);
            mesh.AddTriangle(at, at + rows + 1, at + rows);
        }
    }
}

}  // namespace

Shell::Shell(const ShellShape& shape) : shape(shape) {
    const auto add = [&](Vec2 position, Vec2 normal, float rakeShare) {
        const float s = outline.empty() ? 0 : outline.back().s + Distance(outline.back().position, position);
        outline.push_back({s, position, Normalized(normal), rakeShare});
    };
    const float flat = shape.halfWidth - shape.cornerRadius;
    const Vec2 frontPivot{-flat, shape.front - shape.bow - shape.cornerRadius};
    const Vec2 rearPivot{-flat, shape.rear + shape.cornerRadius};

    add({0, shape.front}, {0, 1}, 1);
    // The bow is a parabola: a quarter of its depth is lost halfway out and all of it at `flat`,
    // where the corner starts.
    add({-flat / 2, shape.front - shape.bow / 4}, {-shape.bow / flat, 1}, 1);
    for (int i = 0; i <= kCornerSteps; ++i) {
        const Vec2 out = OnCircle(90 + 90.0f * static_cast<float>(i) / kCornerSteps);
        add(frontPivot + out * shape.cornerRadius, i == 0 ? Vec2{-2 * shape.bow / flat, 1} : out, 1);
    }
    // Must be taken before the next knot, because `AlongSide` measures the straight side from
    // here.
    frontCornerEnd = outline.back().s;
    add({-shape.halfWidth, frontPivot.y - shape.rakeRun}, {-1, 0}, 0);
    for (int i = 0; i <= kCornerSteps; ++i) {
        const Vec2 out = OnCircle(180 + 90.0f * static_cast<float>(i) / kCornerSteps);
        add(rearPivot + out * shape.cornerRadius, out, 0);
    }
    add({0, shape.rear}, {0, -1}, 0);
}

Shell::Knot Shell::KnotAt(float s) const {
    // Wraps s into one turn centred on the front. With half way at 10, an s of 12 has passed the
    // rear's middle and becomes -8, on the right.
    const float signedS = Repeat(s + HalfWay(), 2 * HalfWay()) - HalfWay();
    // Leaving the first and last knots out of the search gives `next` a knot before it and keeps
    // it off the end.
    const auto next = std::ranges::lower_bound(outline.begin() + 1, outline.end() - 1, std::abs(signedS), {}, &Knot::s);
    const Knot& last = *(next - 1);
    const float t = InverseLerp(last.s, next->s, std::abs(signedS));
    const Vec2 side{Sign(signedS), 1};
    return {s, Lerp(last.position, next->position, t) * side, Normalized(Lerp(last.normal, next->normal, t)) * side,
            Lerp(last.rakeShare, next->rakeShare, t)};
}

Vec3 Shell::At(Vec2 place, float lift) const {
    const Knot knot = KnotAt(place.x);
    const float rise = std::max(0.0f, (place.y - shape.belt) / (shape.eave - shape.belt));
    // Scaling x leaves the middle of front and rear in place. With a half width of 1.25 and a lean
    // of 0.1, the side comes in to 1.15 at the eave.
    const Vec2 leant{knot.position.x * (1 - rise * shape.lean / shape.halfWidth),
                     knot.position.y - rise * shape.rake * knot.rakeShare};
    return FromPlan(leant + knot.normal * lift, place.y);
}

Vec3 Shell::NormalAt(Vec2 place) const {
    const Vec3 level = FromPlan(KnotAt(place.x).normal);
    // The slope is sampled just above the place, so right at the belt the normal is that of the
    // leaning part.
    const Vec3 up = Normalized(At(place + Vec2{0, 0.01f}) - At(place));
    return Normalized(ProjectOnPlane(level, up));
}

std::vector<float> Shell::Bends(float from, float to) const {
    constexpr float kApart = 0.002f;
    std::vector<float> bends{from, to};
    for (const Knot& knot : outline) {
        // The third image serves areas on the rear that run past half way. With half way at 10, a
        // knot at 9 also bends the wall at 11.
        for (const float s : {knot.s, -knot.s, 2 * HalfWay() - knot.s}) {
            if (s > from + kApart && s < to - kApart) bends.push_back(s);
        }
    }
    std::ranges::sort(bends);
    // The images of the two middle knots coincide and would give columns of no width. `from` and
    // `to` both survive if they are at least `kApart` from each other.
    bends.erase(std::ranges::unique(bends, [](float a, float b) { return b - a < kApart; }).begin(), bends.end());
    return bends;
}

void Shell::AddPatch(MeshBuilder& mesh, Rect area, float lift, float cornerRadius) const {
    std::vector<float> columns = Bends(area.min.x, area.max.x);
    if (cornerRadius > 0) {
        for (const float in : {0.3f * cornerRadius, cornerRadius}) {
            columns.insert(columns.end(), {area.min.x + in, area.max.x - in});
        }
        std::ranges::sort(columns);
    }
    // Each column needs the same number of vertices, so the belt gets a row only if it clears the
    // rounded corners.
    const bool crossesBelt = area.min.y + cornerRadius < shape.belt && shape.belt < area.max.y - cornerRadius;
    const size_t first = mesh.VertexCount();
    for (const float s : columns) {
        // How far the column stands inside a corner, and so how much the circle cuts off both its
        // ends. For a radius of 0.04, columns 0, 0.012 and 0.04 in from the edge lose 0.04, about
        // 0.011 and 0.
        const float into = std::max(0.0f, cornerRadius - std::min(s - area.min.x, area.max.x - s));
        const float cut = cornerRadius - std::sqrt(std::max(0.0f, cornerRadius * cornerRadius - into * into));
        const auto add = [&](float y) {
            const Vec2 uv = mesh.uvRect.min + mesh.uvRect.Size() * (Vec2{s, y} - area.min) / area.Size();
            mesh.AddVertex(At({s, y}, lift), NormalAt({s, y}), uv, mesh.color);
        };
        add(area.min.y + cut);
        if (crossesBelt) add(shape.belt);
        add(area.max.y - cut);
    }
    JoinColumns(mesh, first, crossesBelt ? 3 : 2);
}

// With only two columns the strip is straight between them, so it suits a stretch without bends.
// If `area` crosses the belt, both bottoms must lie below it to keep the vertices in order.
void Shell::AddStrip(MeshBuilder& mesh, Rect area, Vec2 bottoms, float lift) const {
    const bool crossesBelt = area.min.y < shape.belt && shape.belt < area.max.y;
    const size_t first = mesh.VertexCount();
    for (const Vec2 foot : {Vec2{area.min.x, bottoms[0]}, Vec2{area.max.x, bottoms[1]}}) {
        const auto add = [&](Vec2 place) { mesh.AddVertex(At(place, lift), NormalAt(place), place, mesh.color); };
        add(foot);
        if (crossesBelt) add({foot.x, shape.belt});
        add({foot.x, area.max.y});
    }
    JoinColumns(mesh, first, crossesBelt ? 3 : 2);
}

// The number of points depends on `bendsOf` and not on `area`, so loops of different sizes made
// with one `bendsOf` match point for point and can be skinned together.
std::vector<Vec2> Shell::RoundedLoop(Rect area, float radius, Rect bendsOf) const {
    const Rect pivots = Grown(area, -radius);
    const std::vector<float> bends = Bends(bendsOf.min.x, bendsOf.max.x);
    const auto between = std::span(bends).subspan(1, bends.size() - 2);
    const bool crossesBelt = bendsOf.min.y < shape.belt && shape.belt < bendsOf.max.y;

    std::vector<Vec2> loop;
    const auto corner = [&](Vec2 pivot, float start) {
        for (const float turn : {0.0f, 45.0f, 90.0f}) loop.push_back(pivot + OnCircle(start + turn) * radius);
    };
    corner(pivots.min, 180);
    for (const float s : between) loop.emplace_back(s, area.min.y);
    corner({pivots.max.x, pivots.min.y}, 270);
    if (crossesBelt) loop.emplace_back(area.max.x, shape.belt);
    corner(pivots.max, 0);
    for (const float s : between | std::views::reverse) loop.emplace_back(s, area.max.y);
    corner({pivots.min.x, pivots.max.y}, 90);
    if (crossesBelt) loop.emplace_back(area.min.x, shape.belt);
    return loop;
}

void Shell::AddFrame(MeshBuilder& mesh, Rect opening, float width, float cornerRadius) const {
    const auto ring = [&](Rect area, float radius, float lift) {
        MeshBuilder::Ring points;
        for (const Vec2 place : RoundedLoop(area, radius, Grown(opening, -cornerRadius))) {
            points.push_back(At(place, lift));
        }
        return points;
    };
    const Rect outer = Grown(opening, width);
    const float outerRadius = std::min(cornerRadius + width, 3.2f * width);
    const std::array rings{ring(outer, outerRadius, 0.008f), ring(Grown(opening, -0.012f), cornerRadius, 0.004f),
                           ring(outer, width, -kThickness - 0.02f)};
    mesh.Skin(std::span(rings).first(2), true, Shading::Smooth).Skin(std::span(rings).last(2), true, Shading::Smooth);
}

void Shell::AddRail(MeshBuilder& mesh, Rect area, float depth) const {
    const float chamfer = std::min(depth, area.Size().y * 0.3f);
    const std::array<Vec2, 4> section{
        {{0, area.min.y}, {depth, area.min.y + chamfer}, {depth, area.max.y - chamfer}, {0, area.max.y}}};
    std::array<MeshBuilder::Ring, 4> rows;
    MeshBuilder::Ring start;
    MeshBuilder::Ring end;
    for (size_t i = 0; i < rows.size(); ++i) {
        for (const float s : Bends(area.min.x, area.max.x)) rows[i].push_back(At({s, section[i].y}, section[i].x));
        // Built backwards, so that the two end faces wind in opposite ways and both look outwards.
        start.insert(start.begin(), rows[i].front());
        end.push_back(rows[i].back());
    }
    mesh.Skin(rows, false, Shading::Smooth).Polygon(start).Polygon(end);
}

std::vector<MeshBuilder::Ring> Shell::RoofRings(float lift) const {
    // How much of the eave's width is left, how far the ends have drawn in (in roof heights), and the rise.
    constexpr std::array<Vec3, 5> kCamber{
        {{1, 0, 0}, {0.96f, 0.18f, 0.42f}, {0.85f, 0.65f, 0.74f}, {0.58f, 1.6f, 0.93f}, {0, 2.8f, 1}}};
    const float height = shape.top - shape.eave;
    const float middle = (shape.front + shape.rear) / 2;
    std::vector<MeshBuilder::Ring> rings;
    for (const Vec3 step : kCamber) {
        MeshBuilder::Ring& ring = rings.emplace_back();
        for (const float s : Bends(-HalfWay(), HalfWay())) {
            const Vec3 eave = At({s, shape.eave}, lift);
            // With a roof height of 0.4 and a half length of 4, the last step draws each end in by
            // 1.12 and leaves 0.72 of the length.
            const float length = 1 - step.y * height / (shape.front - middle);
            ring.emplace_back(eave.x * step.x, eave.y + step.z * (height + lift), middle + (eave.z - middle) * length);
        }
        // Both ends of the range are the middle of the rear, so the last point repeats the first.
        ring.pop_back();
    }
    return rings;
}

MeshData InsideOut(MeshData mesh) {
    for (Vertex& vertex : mesh.vertices) vertex.normal = -Vec3(vertex.normal);
    // Reversing the whole list also turns round each triangle: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
    std::ranges::reverse(mesh.indices);
    return mesh;
}

}  // namespace busline::art
