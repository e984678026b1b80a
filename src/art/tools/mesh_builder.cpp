/*
 * Builds a triangle mesh shape by shape. Paint, Uv and At set the colour, texture part and
 * transform for what is added next, and AddVertex stores positions and normals already
 * transformed. Round and bevelled shapes make rings of points and leave the faces to Skin; flat
 * ones go through Quad and Polygon. SortIntoParts, Recut and Edit work on the stored data and
 * ignore the transform. Build or BuildWelded comes last and empties the data.
 */
#include "art/tools/mesh_builder.h"

#include <array>
#include <cstring>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace busline::art {
namespace {

/// `Normalized` would take the cross product of two short edges for zero.
Vec3 Direction(Vec3 v) { return v == Vec3{0} ? kUp : glm::normalize(v); }

// Twice the signed area, above zero when a, b, c turn clockwise with y up: (0, 0), (0, 1), (1, 1)
// gives 1. Zero means that they lie on one line or that two coincide.
float TurnOf(Vec2 a, Vec2 b, Vec2 c) { return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y); }

/// Cuts a clockwise outline into triangles, ear by ear.
std::vector<std::array<uint32_t, 3>> Triangulate(const std::vector<Vec2>& points) {
    std::vector<uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<uint32_t, 3>> triangles;
    // Counts the corners refused in a row: when a full round has found no ear, the loop ends with
    // the triangles it has instead of turning for ever. The modulo brings `at` back to the start
    // after the last corner, or when that one was erased.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= std::max<size_t>(left.size(), 1)) {
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
        const auto isInside = [&](uint32_t other) {
            const Vec2 p = points[other];
            return p != a && p != b && p != c && TurnOf(a, b, p) >= 0 && TurnOf(b, c, p) >= 0 && TurnOf(c, a, p) >= 0;
        };
        const float turn = TurnOf(a, b, c);
        // A corner on a straight line, or one that repeats its neighbour, goes without leaving a
        // triangle. A square gives the corners 3, 0, 1 and then 3, 1, 2.
        if (turn == 0 || (turn > 0 && std::ranges::none_of(left, isInside))) {
            if (turn > 0) triangles.push_back(ear);
            left.erase(left.begin() + static_cast<ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

MeshBuilder::Ring Circle(float radius, float height, int sides) {
    MeshBuilder::Ring ring;
    for (int i = 0; i < sides; ++i) {
        // The half step turns flat sides towards the axes: with four sides the corners lie at 45,
        // 135, 225 and 315 degrees.
        const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        ring.emplace_back(radius * std::cos(angle), height, radius * std::sin(angle));
    }
    return ring;
}

void CloseEnds(MeshBuilder& mesh, const MeshBuilder::Ring& bottom, const MeshBuilder::Ring& top) {
    // Rings run from +x towards +z, an order that faces down, so the top one is reversed to face
    // up. A ring shrunk to a point has no area, and Polygon adds nothing for it: a cone gets no
    // lid at its tip.
    mesh.Polygon(bottom).Polygon(MeshBuilder::Ring(top.rbegin(), top.rend()));
}

}  // namespace

MeshBuilder::Scope::Scope(MeshBuilder& builder, const Mat4& within) : builder(builder), before(builder.transform) {
    builder.transform *= within;
}

MeshBuilder& MeshBuilder::Paint(Color newColor) {
    color = newColor;
    return *this;
}

MeshBuilder& MeshBuilder::Uv(Rect rect) {
    uvRect = rect;
    return *this;
}

MeshBuilder::Scope MeshBuilder::At(Vec3 position, Quat rotation, Vec3 scale) {
    return {*this, ToMatrix({position, rotation}, scale)};
}

void MeshBuilder::Mirrored(const std::function<void()>& add) {
    add();
    // The callback runs twice and must build the same both times. The negative scale would turn
    // the faces inside out, which AddTriangle makes good.
    const Scope mirror = At(Vec3{0}, kNoRotation, {-1, 1, 1});
    add();
}

uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color vertexColor) {
    // Dividing by each axis's squared length keeps normals upright under uneven scale.
    const glm::mat3 axes{transform};
    // Under a scale of (2, 1, 1) a normal along (1, 1, 0) comes out along (0.5, 1, 0), tipped away
    // from the stretched axis. This holds while the axes stay at right angles.
    const Vec3 stretch{LengthSquared(axes[0]), LengthSquared(axes[1]), LengthSquared(axes[2])};
    data.vertices.push_back(
        {Vec3{transform * Vec4{position, 1}}, Direction(axes * (normal / stretch)), uv, Pack(vertexColor)});
    return static_cast<uint32_t>(data.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // A mirroring transform has a negative determinant and reverses the winding. Two mirrors
    // inside one another cancel out and need no swap.
    if (glm::determinant(glm::mat3{transform}) < 0) std::swap(b, c);
    data.indices.insert(data.indices.end(), {a, b, c});
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Direction(Cross(b - a, c - a));
    const uint32_t first = AddVertex(a, normal, InUvRect({0, 0}), color);
    AddVertex(b, normal, InUvRect({0.5f, 1}), color);
    AddVertex(c, normal, InUvRect({1, 0}), color);
    AddTriangle(first, first + 1, first + 2);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 normal = Direction(Cross(c - a, d - b));
    const uint32_t first = AddVertex(a, normal, InUvRect({0, 0}), color);
    AddVertex(b, normal, InUvRect({0, 1}), color);
    AddVertex(c, normal, InUvRect({1, 1}), color);
    AddVertex(d, normal, InUvRect({1, 0}), color);
    // Leaves out a half without area, so a quad with two equal neighbours becomes one triangle.
    // Its four vertices are stored even so.
    if (a != b && b != c) AddTriangle(first, first + 1, first + 2);
    if (c != d && d != a) AddTriangle(first, first + 2, first + 3);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(std::span<const Vec3> outline) {
    Vec3 area{0};
    // Adds up to twice the area, along the normal. Parts that turn the other way count negative,
    // so the sum also holds for outlines that are not convex.
    for (size_t i = 2; i < outline.size(); ++i) area += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    if (area == Vec3{0}) return *this;

    const Vec3 normal = Direction(area);
    // Turns the outline into the xy plane with its front towards -z, where it runs clockwise as
    // Triangulate requires. For a face that looks nearly straight up or down, kUp would be
    // parallel to the view, so kForward replaces it.
    const Quat toFlat = Inverse(LookRotation(-normal, std::abs(normal.y) > 0.99f ? kForward : kUp));
    std::vector<Vec2> flat;
    Bounds extent;
    for (const Vec3 corner : outline) {
        extent.Include(toFlat * corner);
        flat.emplace_back(toFlat * corner);
    }

    const auto first = static_cast<uint32_t>(VertexCount());
    for (size_t i = 0; i < outline.size(); ++i) {
        AddVertex(outline[i], normal, InUvRect((flat[i] - Vec2{extent.min}) / Vec2{extent.Size()}), color);
    }
    for (const auto [a, b, c] : Triangulate(flat)) AddTriangle(first + a, first + b, first + c);
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) {
    const auto at = [&](float x, float y, float z) { return center + size * Vec3{x, y, z} * 0.5f; };
    Quad(at(-1, -1, -1), at(-1, 1, -1), at(1, 1, -1), at(1, -1, -1));
    Quad(at(1, -1, -1), at(1, 1, -1), at(1, 1, 1), at(1, -1, 1));
    Quad(at(1, -1, 1), at(1, 1, 1), at(-1, 1, 1), at(-1, -1, 1));
    Quad(at(-1, -1, 1), at(-1, 1, 1), at(-1, 1, -1), at(-1, -1, -1));
    Quad(at(-1, 1, -1), at(-1, 1, 1), at(1, 1, 1), at(1, 1, -1));
    return Quad(at(-1, -1, 1), at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1));
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 center, Vec3 size, float bevel) {
    const Vec3 outer = size * 0.5f;
    const Vec3 inner = glm::max(outer - bevel, Vec3{0});
    const auto ring = [&](float y, Vec3 reach) {
        return Ring{{-inner.x, y, -reach.z}, {inner.x, y, -reach.z}, {reach.x, y, -inner.z}, {reach.x, y, inner.z},
                    {inner.x, y, reach.z},   {-inner.x, y, reach.z}, {-reach.x, y, inner.z}, {-reach.x, y, -inner.z}};
    };
    // For size 2 and bevel 0.2 the outer rows reach 0.8 at heights of -1 and 1, the middle ones 1
    // at -0.8 and 0.8. In the outer rows the eight corners coincide in pairs, so Skin makes
    // triangles at the box's corners and Triangulate drops the repeats.
    const std::array rows{ring(-outer.y, inner), ring(-inner.y, outer), ring(inner.y, outer), ring(outer.y, inner)};
    const Scope scope = At(center);
    CloseEnds(Skin(rows, true, Shading::Flat), rows.front(), rows.back());
    return *this;
}

MeshBuilder& MeshBuilder::Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Shading shading) {
    const std::array rows{Circle(fromRadius, 0, sides), Circle(toRadius, Distance(from, to), sides)};
    const Scope scope = At(from, LookRotation(to - from) * Euler(90, 0, 0));
    CloseEnds(Skin(rows, true, shading), rows.front(), rows.back());
    return *this;
}

MeshBuilder& MeshBuilder::Pipe(const Ring& path, float radius, int sides) {
    std::vector<Ring> rows;
    Vec3 across = LookRotation(path.at(1) - path[0]) * kUp;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = i > 0 ? Direction(path[i] - path[i - 1]) : Vec3{0};
        // An end takes the direction of its one stretch, a bend the sum of both: a turn from x to
        // y sets its ring at 45 degrees.
        const Vec3 after = i + 1 < path.size() ? Direction(path[i + 1] - path[i]) : Vec3{0};
        // Each ring takes its bearings from the last, so that the pipe does not twist.
        const Quat heading = LookRotation(before + after, across);
        across = heading * kUp;
        rows.push_back(Circle(radius, 0, sides));
        for (Vec3& point : rows.back()) point = path[i] + heading * Euler(90, 0, 0) * point;
    }
    return Skin(rows, true, Shading::Smooth);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides, Shading shading) {
    const int bands = std::max(2, (sides + 1) / 2);
    std::vector<Vec2> profile{{0, -1}};
    for (int i = 1; i < bands; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(bands);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    // Written out because a computed sin(kPi) is not exactly zero, while Skin knows a pole by its
    // points being equal.
    profile.emplace_back(0, 1);
    const Scope scope = At(center, kNoRotation, radii);
    return Lathe(profile, sides, shading);
}

MeshBuilder& MeshBuilder::Lathe(std::span<const Vec2> profile, int sides, Shading shading) {
    std::vector<Ring> rows;
    // The profile gives radius and height, and has to run upwards for the faces to look outwards.
    for (const Vec2 point : profile) rows.push_back(Circle(point.x, point.y, sides));
    return Skin(rows, true, shading);
}

MeshBuilder& MeshBuilder::Prism(std::span<const Vec2> plan, float bottom, float top) {
    Ring lid;
    for (size_t i = 0; i < plan.size(); ++i) {
        const Vec2 right = plan[i];
        const Vec2 left = plan[(i + 1) % plan.size()];
        Quad(FromPlan(left, bottom), FromPlan(left, top), FromPlan(right, top), FromPlan(right, bottom));
        lid.push_back(FromPlan(right, top));
    }
    return Polygon(lid);
}

MeshBuilder& MeshBuilder::Skin(std::span<const Ring> rows, bool closesRows, Shading shading) {
    if (rows.size() < 2 || rows.front().size() < 2) return *this;
    const int lastRow = static_cast<int>(rows.size()) - 1;
    const int count = static_cast<int>(rows.front().size());
    // A closed row has one column more than points: with eight, column 8 is point 0 again, so that
    // the texture runs to its far edge there and not back to the start.
    const int lastColumn = closesRows ? count : count - 1;
    const auto at = [&](int column, int row) {
        // Lets normals ask beyond the grid: closed columns wrap, -1 to 7 of eight, and the rest
        // stop at the edge. The rows must be as long as the first, whose count serves for all.
        return rows[Clamp(row, 0, lastRow)][closesRows ? (column + count) % count : Clamp(column, 0, lastColumn)];
    };
    const auto uvAt = [&](int column, int row) { return InUvRect(Vec2(column, row) / Vec2(lastColumn, lastRow)); };
    const auto faceArea = [&](int x, int y) { return Cross(at(x + 1, y + 1) - at(x, y), at(x + 1, y) - at(x, y + 1)); };

    const auto first = static_cast<uint32_t>(VertexCount());
    for (int y = 0; shading == Shading::Smooth && y <= lastRow; ++y) {
        for (int x = 0; x <= lastColumn; ++x) {
            // Larger faces weigh more, as their cross products are longer. A face beyond an open
            // edge is clamped flat and adds zero, and both columns at a closed seam get the same
            // normal, so no crease shows.
            const Vec3 normal = faceArea(x - 1, y - 1) + faceArea(x, y - 1) + faceArea(x - 1, y) + faceArea(x, y);
            AddVertex(at(x, y), Direction(normal), uvAt(x, y), color);
        }
    }
    for (int y = 0; y < lastRow; ++y) {
        for (int x = 0; x < lastColumn; ++x) {
            const std::array<IVec2, 4> corners{{{x, y}, {x, y + 1}, {x + 1, y + 1}, {x + 1, y}}};
            std::array<uint32_t, 4> index{};
            std::ranges::transform(corners, index.begin(), [&](IVec2 c) {
                // Smooth faces share the vertices stored above row by row: with eight closed
                // points, column 2 of row 1 is first + 11. Flat ones get four of their own.
                if (shading == Shading::Smooth) return first + c.y * (lastColumn + 1) + c.x;
                return AddVertex(at(c.x, c.y), Direction(faceArea(x, y)), uvAt(c.x, c.y), color);
            });
            // A row that has shrunk to a point leaves triangles, not quads.
            if (at(x, y + 1) != at(x + 1, y + 1)) AddTriangle(index[0], index[1], index[2]);
            if (at(x, y) != at(x + 1, y)) AddTriangle(index[0], index[2], index[3]);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Append(const MeshData& other) {
    const auto first = static_cast<uint32_t>(VertexCount());
    for (const Vertex& v : other.vertices) AddVertex(v.position, v.normal, v.uv, Unpack(v.color) * color);
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        AddTriangle(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
    }
    return *this;
}

void MeshBuilder::SortIntoParts(const std::function<int(Vec3)>& partOf) {
    const std::vector<uint32_t>& indices = data.indices;
    std::vector<std::pair<int, size_t>> triangles;  // Its part, and where its indices start.
    for (size_t at = 0; at + 3 <= indices.size(); at += 3) {
        Vec3 middle{0};
        for (size_t corner = at; corner < at + 3; ++corner) middle += data.vertices[indices[corner]].position / 3.0f;
        triangles.emplace_back(partOf(middle), at);
    }
    std::ranges::sort(triangles);
    std::vector<uint32_t> sorted;
    sorted.reserve(indices.size());
    data.partStarts.clear();
    for (size_t i = 0; i < triangles.size(); ++i) {
        const auto [part, at] = triangles[i];
        // The first part starts at 0 and is not listed, and a part without triangles has no entry:
        // parts 0, 0, 2 give {6}. These are offsets into the indices, so sort after the last shape
        // or Recut.
        if (i > 0 && part != triangles[i - 1].first) data.partStarts.push_back(static_cast<uint32_t>(sorted.size()));
        sorted.insert(sorted.end(), indices.begin() + static_cast<ptrdiff_t>(at),
                      indices.begin() + static_cast<ptrdiff_t>(at + 3));
    }
    data.indices = std::move(sorted);
}

void MeshBuilder::Recut(const Cut& cut) {
    std::vector<uint32_t> kept;
    kept.reserve(data.indices.size());
    std::vector<Vertex> pieces;
    bool isCut = false;
    for (size_t at = 0; at + 3 <= data.indices.size(); at += 3) {
        const std::array<Vertex, 3> corners{data.vertices[data.indices[at]], data.vertices[data.indices[at + 1]],
                                            data.vertices[data.indices[at + 2]]};
        pieces.clear();
        // True keeps the triangle. False puts the pieces in its place, three corners to a
        // triangle, or removes it if there are none.
        if (cut(at / 3, corners, pieces)) {
            kept.insert(kept.end(), data.indices.begin() + static_cast<ptrdiff_t>(at),
                        data.indices.begin() + static_cast<ptrdiff_t>(at + 3));
            continue;
        }
        isCut = true;
        for (const Vertex& corner : pieces) {
            kept.push_back(static_cast<uint32_t>(data.vertices.size()));
            data.vertices.push_back(corner);
        }
    }
    data.indices = std::move(kept);
    if (!isCut) return;
    // The corners that only triangles cut away had are dropped, the rest keep their order.
    constexpr uint32_t kUnused = ~0u;
    std::vector<uint32_t> moved(data.vertices.size(), kUnused);
    for (const uint32_t index : data.indices) moved[index] = 0;
    uint32_t next = 0;
    for (size_t i = 0; i < moved.size(); ++i) {
        if (moved[i] == kUnused) continue;
        moved[i] = next;
        // `next` never passes `i`, so this overwrites nothing still needed. With 0, 2 and 4 in use
        // out of five, they become 0, 1 and 2; vertex numbers noted before the cut no longer hold.
        data.vertices[next++] = data.vertices[i];
    }
    data.vertices.resize(next);
    for (uint32_t& index : data.indices) index = moved[index];
}

void MeshBuilder::Edit(size_t first, const std::function<void(Vertex&)>& change) {
    // Reaches from `first`, at most the vertex count, to the end, so note VertexCount() before
    // adding what is to be changed.
    for (Vertex& vertex : std::span(data.vertices).subspan(first)) change(vertex);
}

MeshPtr MeshBuilder::BuildWelded() {
    // Vertices are told apart byte for byte, which padding would leave to chance.
    static_assert(sizeof(Vertex) == sizeof(Vec3) + sizeof(PackedNormal) + sizeof(Vec2) + sizeof(Color32));
    using Bytes = std::array<std::byte, sizeof(Vertex)>;
    struct Hash {
        size_t operator()(const Bytes& bytes) const {
            return std::hash<std::string_view>{}({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        }
    };
    std::unordered_map<Bytes, uint32_t, Hash> indexOf;
    std::vector<Vertex> welded;
    std::vector<uint32_t> renumbered(data.vertices.size());
    for (size_t i = 0; i < data.vertices.size(); ++i) {
        Bytes bytes;
        std::memcpy(bytes.data(), &data.vertices[i], bytes.size());
        // Position, normal, uv and colour must all match, so hard edges and texture seams stay.
        // Vertices A, B, A are numbered 0, 1, 0.
        const auto [at, isNew] = indexOf.try_emplace(bytes, static_cast<uint32_t>(welded.size()));
        if (isNew) welded.push_back(data.vertices[i]);
        renumbered[i] = at->second;
    }
    // The indices keep their number and order, so partStarts still fits.
    for (uint32_t& index : data.indices) index = renumbered[index];
    data.vertices = std::move(welded);
    return Build();
}

MeshPtr MeshBuilder::Build() {
    data.vertices.shrink_to_fit();
    data.indices.shrink_to_fit();
    // Leaves the data empty for another mesh, while colour, uv rectangle and transform stay as
    // they are.
    return std::make_shared<const Mesh>(std::exchange(data, {}));
}

}  // namespace busline::art
