/*
 * Builds the triangles of rounded rectangles, sliced images and sectors straight into a `UiMesh`.
 * The rounded shapes share `AddBands`, which lays outlines at growing distances from the edge and
 * joins each to the one before; colours that fade between outlines give soft edges and shadows.
 * `CutMesh` and `KeepSector` work on a finished mesh and replace only its indices, so vertices no
 * longer used stay behind.
 */
#include "engine/ui/shapes.h"

#include <array>

namespace busline {
namespace {

constexpr int kMostCornerSteps = 24;

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t)};
}

/// At right angles, clockwise, to the ray at that angle from the top.
Vec2 ClockwiseOf(float degrees) { return {std::cos(degrees * kDegToRad), -std::sin(degrees * kDegToRad)}; }

}  // namespace

// Returns the number of vertices in one contour. It is the same for each contour, so the vertices
// of neighbouring contours pair up by index.
uint32_t RoundedRect::AddBands(UiMesh& mesh, std::initializer_list<Contour> contours) const {
    const Vec2 half = rect.Size() / 2.0f;
    const float corner = Clamp(radius, 0, std::min(half.x, half.y));
    // The steps grow with the root of the radius in pixels: a radius of 16 pixels gives 1.3 * 4 =
    // 5.2, so 6 steps a corner and 4 * 7 = 28 vertices a contour.
    const int steps = Clamp(CeilToInt(1.3f * std::sqrt(corner / pixel)), 2, kMostCornerSteps);
    const auto count = static_cast<uint32_t>(4 * (steps + 1));
    std::array<Vec2, kMostCornerSteps + 1> arc;
    for (int step = 0; step <= steps; ++step) {
        const float angle = kPi / 2 * static_cast<float>(step) / static_cast<float>(steps);
        arc[step] = {std::sin(angle), std::cos(angle)};
    }

    for (const Contour& contour : contours) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        // A contour further inside than the corner radius has no arc left; its corners fall
        // together into sharp ones and `core` does the shrinking.
        const float reach = std::max(corner + contour.distance, 0.0f);
        const Vec2 core = glm::max(half + contour.distance - reach, 0.0f);
        // Clockwise from the top.
        for (const Vec2 side : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
            for (int step = 0; step <= steps; ++step) {
                // The arc runs from the vertical to the horizontal, so every second corner takes
                // it backwards. Otherwise the outline would double back on itself there.
                const Vec2 direction = arc[side.x == side.y ? step : steps - step];
                mesh.AddVertex({rect.Center() + contour.offset + side * (core + direction * reach), contour.color});
            }
        }
        if (&contour == contours.begin()) continue;
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t next = (i + 1) % count;
            mesh.AddQuad(first - count + i, first - count + next, first + next, first + i);
        }
    }
    return count;
}

void RoundedRect::AddSolid(UiMesh& mesh) const {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    // The edge fades out over one pixel, centred on the true outline.
    const uint32_t count = AddBands(mesh, {{-pixel / 2, kWhite}, {pixel / 2, Grey(1, 0)}});
    const uint32_t last = first + count - 1;
    // Fills the inner contour with strips between vertices mirrored left to right. With 12
    // vertices the first quad joins 0, 1, 10 and 11, and the fifth and last joins 4, 5, 6 and 7.
    for (uint32_t i = 0; i + 1 < count / 2; ++i) mesh.AddQuad(first + i, first + i + 1, last - i - 1, last - i);
}

void RoundedRect::AddRing(UiMesh& mesh, float inner, float outer, Color color) const {
    // Keeps the ring at least a pixel thick, so the four contours stay in order. With pixel 1,
    // asking for 0 to 0.5 gives contours at -1, 0, 0 and 1.
    inner = std::min(inner, outer - pixel);
    const Color clear = color.WithAlpha(0);
    const float soft = pixel / 2;
    AddBands(mesh, {{inner - soft, clear}, {inner + soft, color}, {outer - soft, color}, {outer + soft, clear}});
}

void RoundedRect::AddShadow(UiMesh& mesh, float size) const {
    // Starts a pixel inside the shape and leaves the middle unfilled. The outer contours sink
    // further as they spread: at size 10 the last one reaches 6 above the shape and 14 below it.
    AddBands(mesh, {{-pixel, kWhite},
                    {size * 0.3f, Grey(1, 0.36f), {0, -size * 0.16f}},
                    {size * 0.6f, Grey(1, 0.1f), {0, -size * 0.3f}},
                    {size, Grey(1, 0), {0, -size * 0.4f}}});
}

void AddSliced(UiMesh& mesh, Rect rect, Vec4 border, Rect uv, Vec2 textureSize) {
    const Vec2 low{border.x, border.y};
    const Vec2 high{border.z, border.w};
    // Borders too large for the rectangle shrink to fit: two of 20 in a width of 30 are scaled by
    // 0.75 to 15 each, leaving no middle. The minimum of 1 avoids dividing by zero when there is
    // no border. The texture coordinates are not squeezed, so the corners shrink rather than being
    // cropped.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(low + high, 1.0f), 1.0f);
    const std::array points{rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    const std::array uvs{uv.min, uv.min + low / textureSize, uv.max - high / textureSize, uv.max};
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            mesh.AddRect({{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}}, kWhite,
                         {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
}

// Removes what lies on the side the normal points to; points on the line itself stay.
void CutMesh(UiMesh& mesh, Vec2 point, Vec2 normal) {
    const std::vector<uint32_t> whole = std::exchange(mesh.indices, {});
    const auto beyond = [&](uint32_t index) { return Dot(mesh.vertices[index].position - point, normal); };
    for (size_t triangle = 0; triangle + 2 < whole.size(); triangle += 3) {
        // Cutting a triangle by a line leaves at most four corners, which the fan below turns into
        // one or two triangles.
        std::array<uint32_t, 4> kept{};
        size_t count = 0;
        for (size_t corner = 0; corner < 3; ++corner) {
            const uint32_t from = whole[triangle + corner];
            const uint32_t to = whole[triangle + (corner + 1) % 3];
            if (beyond(from) <= 0) kept[count++] = from;
            if ((beyond(from) <= 0) == (beyond(to) <= 0)) continue;
            // The ends lie on different sides here, so the divisor cannot be zero. Distances of 2
            // and -6 give 2 / 8, a quarter of the way.
            const float t = beyond(from) / (beyond(from) - beyond(to));
            kept[count++] = mesh.AddVertex(Between(mesh.vertices[from], mesh.vertices[to], t));
        }
        for (size_t i = 2; i < count; ++i) mesh.AddTriangle(kept[0], kept[i - 1], kept[i]);
    }
}

// Angles are in degrees, clockwise from the top, and the sweep may be up to a full turn. A sweep
// of 270 from 0 is cut as 0 to 135 and 135 to 270.
void KeepSector(UiMesh& mesh, Vec2 center, float start, float sweep) {
    const std::vector<uint32_t> whole = mesh.indices;
    std::vector<uint32_t> kept;
    // In halves, since two cuts can leave no more than half a turn.
    for (const float from : {start, start + sweep / 2}) {
        // Each half starts from the whole mesh again. The indices kept from the first half stay
        // valid because cutting only appends vertices.
        mesh.indices = whole;
        CutMesh(mesh, center, -ClockwiseOf(from));
        CutMesh(mesh, center, ClockwiseOf(from + sweep / 2));
        kept.insert(kept.end(), mesh.indices.begin(), mesh.indices.end());
    }
    mesh.indices = std::move(kept);
}

}  // namespace busline
