#include "art/scenery/scenery.h"

namespace busline::art {
namespace {

/// The road's and the pavement's triangles are what the wheels roll on, and keep the order in which they were laid.
bool IsRolledOn(Finish finish) { return finish == Finish::Asphalt || finish == Finish::Paving; }

/// The piece of the cell that a point lies in.
std::function<int(Vec3)> PiecesOf(const SceneryCell& cell) {
    constexpr float kPieceSize = SceneryCell::kSize / SceneryCell::kPiecesAlong;
    const Vec2 corner = Vec2{cell.index} * SceneryCell::kSize;
    return [corner](Vec3 point) {
        const IVec2 piece =
            glm::clamp(IVec2{glm::floor((ToPlan(point) - corner) / kPieceSize)}, 0, SceneryCell::kPiecesAlong - 1);
        return piece.y * SceneryCell::kPiecesAlong + piece.x;
    };
}

/// How far off a body's sides a wall may lie and still be taken as lying on them, in metres.
constexpr float kOnSide = 0.005f;
/// How far in front of a wall a body must go on for the wall to face into it.
constexpr float kFacingProbe = 0.05f;

using Polygon = std::vector<Vertex>;

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    Vertex between{LerpUnclamped(from.position, to.position, t), from.normal, LerpUnclamped(from.uv, to.uv, t),
                   from.color};
    if (to.normal != from.normal) {
        between.normal = glm::normalize(LerpUnclamped(Vec3{from.normal}, Vec3{to.normal}, t));
    }
    if (to.color != from.color) between.color = Pack(LerpUnclamped(Unpack(from.color), Unpack(to.color), t));
    return between;
}

/// Cuts a convex polygon in two along a plane, given how far above the plane each point is: what lies beneath it and
/// what lies above. Each keeps the polygon's winding; one that the plane does not cut is left whole on its side.
std::pair<Polygon, Polygon> Split(const Polygon& polygon, const std::function<float(Vec3)>& heightOf) {
    std::vector<float> heights;
    for (const Vertex& corner : polygon) heights.push_back(heightOf(corner.position));
    const auto [lowest, highest] = std::ranges::minmax(heights);
    if (highest <= 0) return {polygon, {}};
    if (lowest >= 0) return {{}, polygon};
    std::pair<Polygon, Polygon> halves;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const size_t next = (i + 1) % polygon.size();
        const float here = heights[i];
        const float there = heights[next];
        if (here <= 0) halves.first.push_back(polygon[i]);
        if (here >= 0) halves.second.push_back(polygon[i]);
        if ((here < 0 && there > 0) || (here > 0 && there < 0)) {
            const Vertex crossing = Between(polygon[i], polygon[next], here / (here - there));
            halves.first.push_back(crossing);
            halves.second.push_back(crossing);
        }
    }
    return halves;
}

Vec3 Middle(const Polygon& polygon) {
    Vec3 sum{0};
    for (const Vertex& corner : polygon) sum += corner.position;
    return sum / static_cast<float>(polygon.size());
}

/// What of the polygon lies outside the solid, in convex pieces, if the rest lies within it or on its sides facing
/// in; nothing if the polygon is to be kept as it is. `front` is the way that the polygon faces.
std::optional<std::vector<Polygon>> OutsideOf(const Solid& solid, const Polygon& polygon, Vec3 front) {
    const Quat toLocal = glm::inverse(solid.pose.rotation);
    const Vec3 half = solid.size / 2.0f;
    const auto local = [&](Vec3 point) { return toLocal * (point - solid.pose.position); };
    Vec3 low{kFloatMax};
    Vec3 high{-kFloatMax};
    for (const Vertex& corner : polygon) {
        low = glm::min(low, local(corner.position));
        high = glm::max(high, local(corner.position));
    }
    if (glm::any(glm::greaterThanEqual(low, half + kOnSide)) || glm::any(glm::lessThanEqual(high, -half - kOnSide))) {
        return std::nullopt;
    }
    std::vector<Polygon> outside;
    Polygon inside = polygon;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            auto [within, beyond] =
                Split(inside, [&](Vec3 point) { return side * local(point)[axis] - half[axis] - kOnSide; });
            if (within.size() < 3) return std::nullopt;
            if (beyond.size() >= 3) outside.push_back(std::move(beyond));
            inside = std::move(within);
        }
    }
    // A wall on a side of the solid that faces out, as a sign on a front does, is seen.
    const Vec3 probe = glm::abs(local(Middle(inside) + front * kFacingProbe));
    if (glm::any(glm::greaterThanEqual(probe, half))) return std::nullopt;
    return outside;
}

/// Each square of a grid of squares of `side` metres that the plan's rectangle from `low` to `high` reaches into.
void ForEachSquare(Vec2 low, Vec2 high, float side, const std::function<void(std::pair<int, int>)>& visit) {
    for (int x = FloorToInt(low.x / side); x <= FloorToInt(high.x / side); ++x) {
        for (int z = FloorToInt(low.y / side); z <= FloorToInt(high.y / side); ++z) visit({x, z});
    }
}

/// What is left of a triangle facing `front` once each solid has cut away what lies within it, as triangles; nothing
/// if none of them reaches it.
std::optional<std::vector<Vertex>> LeftOutsideAll(const std::array<Vertex, 3>& corners, Vec3 front,
                                                  std::span<const Solid* const> solids) {
    std::vector<Polygon> left{{corners.begin(), corners.end()}};
    bool isCut = false;
    for (const Solid* solid : solids) {
        std::vector<Polygon> next;
        for (const Polygon& piece : left) {
            if (auto outside = OutsideOf(*solid, piece, front)) {
                isCut = true;
                std::ranges::move(*outside, std::back_inserter(next));
            } else {
                next.push_back(piece);
            }
        }
        left = std::move(next);
    }
    if (!isCut) return std::nullopt;
    std::vector<Vertex> triangles;
    for (const Polygon& piece : left) {
        for (size_t i = 1; i + 1 < piece.size(); ++i)
            triangles.insert(triangles.end(), {piece[0], piece[i], piece[i + 1]});
    }
    return triangles;
}

std::pair<int, int> SquareOf(Vec3 point) {
    return {FloorToInt(point.x / SceneryCell::kSize), FloorToInt(point.z / SceneryCell::kSize)};
}

}  // namespace

Prop& Scenery::Around(Vec3 point) { return cells[SquareOf(point)]; }

void Scenery::Place(const Prop& prop, const Pose& pose, float scale) {
    const Square square = SquareOf(pose.position);
    Prop& cell = cells[square];
    const size_t owner = placedCount++;
    const size_t firstSolid = cell.solids.size();
    std::vector<Laid>& walls = laid[square];
    for (const auto& [key, mesh] : prop.meshes) {
        if (key.first != Finish::Walls) continue;
        const size_t first = cell.Mesh(Finish::Walls, key.second).Data().indices.size() / 3;
        walls.push_back({key.second, first, first + mesh.Data().indices.size() / 3, owner});
    }
    cell.Add(prop, pose, scale);
    for (size_t i = firstSolid; i < cell.solids.size(); ++i) {
        if (cell.solids[i].isOpaque) bodies.push_back({cell.solids[i], owner});
    }
}

void Scenery::CutAwayHidden(const Square& square, Prop& prop, const std::map<Square, std::vector<size_t>>& near) const {
    const auto found = laid.find(square);
    const std::vector<Laid> none;
    const std::vector<Laid>& owners = found == laid.end() ? none : found->second;
    for (auto& [key, mesh] : prop.meshes) {
        if (key.first != Finish::Walls) continue;
        auto owner = owners.begin();
        std::vector<size_t> candidates;
        std::vector<const Solid*> solids;
        mesh.Recut([&](size_t triangle, const std::array<Vertex, 3>& corners, std::vector<Vertex>& pieces) {
            while (owner != owners.end() && (owner->detail != key.second || owner->endTriangle <= triangle)) ++owner;
            const bool isOwned = owner != owners.end() && owner->firstTriangle <= triangle;
            Vec2 low{kFloatMax};
            Vec2 high{-kFloatMax};
            for (const Vertex& corner : corners) {
                low = glm::min(low, ToPlan(corner.position));
                high = glm::max(high, ToPlan(corner.position));
            }
            candidates.clear();
            ForEachSquare(low, high, kBodyGrid, [&](Square square) {
                const auto there = near.find(square);
                if (there == near.end()) return;
                for (const size_t body : there->second) {
                    if (!isOwned || bodies[body].owner != owner->owner) candidates.push_back(body);
                }
            });
            if (candidates.empty()) return true;
            std::ranges::sort(candidates);
            const auto [repeats, end] = std::ranges::unique(candidates);
            candidates.erase(repeats, end);

            const Vec3 across =
                Cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
            if (across == Vec3{0}) return true;
            solids.clear();
            for (const size_t body : candidates) solids.push_back(&bodies[body].solid);
            std::optional<std::vector<Vertex>> left = LeftOutsideAll(corners, glm::normalize(across), solids);
            if (!left) return true;
            pieces = std::move(*left);
            return false;
        });
    }
}

std::vector<SceneryCell> Scenery::Build(Corners corners) {
    std::map<Square, std::vector<size_t>> near;
    for (size_t i = 0; i < bodies.size(); ++i) {
        const Solid& solid = bodies[i].solid;
        const glm::mat3 axes = glm::mat3_cast(solid.pose.rotation);
        const Vec3 reach =
            glm::mat3{glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])} * (solid.size / 2.0f) + kOnSide;
        const Vec2 low = ToPlan(solid.pose.position - reach);
        const Vec2 high = ToPlan(solid.pose.position + reach);
        ForEachSquare(low, high, kBodyGrid, [&](Square square) { near[square].push_back(i); });
    }
    std::vector<SceneryCell> built;
    for (auto& [index, prop] : cells) {
        CutAwayHidden(index, prop, near);
        SceneryCell& cell = built.emplace_back(SceneryCell{{index.first, index.second}, {}, std::move(prop.solids)});
        for (auto& [key, mesh] : prop.meshes) {
            const auto [finish, detail] = key;
            if (finish == Finish::Shadow || finish == Finish::LightPool) {
                mesh.Edit(0, [&](Vertex& vertex) { vertex.position.y = patchHeight(ToPlan(vertex.position)); });
            }
            if (mesh.IsEmpty()) continue;
            if (!IsRolledOn(finish)) mesh.SortIntoParts(PiecesOf(cell));
            cell.batches.push_back({finish, detail, corners == Corners::Welded ? mesh.BuildWelded() : mesh.Build()});
        }
    }
    cells.clear();
    laid.clear();
    bodies.clear();
    return built;
}

}  // namespace busline::art
