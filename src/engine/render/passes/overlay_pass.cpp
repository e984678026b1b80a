/*
 * Draws interface triangles in pixel coordinates, either all of them or only those that reach into
 * given areas. For areas, `PickedFor` first copies the triangles needed into a smaller overlay
 * with one area for each batch, and `DrawBatches` then scissors each batch to its own. `QuadsOver`
 * and `DrawQuads` are a simpler pair for plain rectangles, without clips. Both ways of drawing
 * leave the depth test, culling and the scissor test off.
 */
#include "engine/render/passes/overlay_pass.h"

namespace busline {

// Edges go to the nearest whole pixel. The high corner is clamped to no less than the low one, so
// a rectangle outside the target or turned inside out gives an empty scissor, where a negative
// size would be a GL error. On a target 300 wide, 290 to 320 becomes 10 pixels from 290.
void Scissor(Rect rect, IVec2 size) {
    const IVec2 low = glm::clamp(glm::round(rect.min), Vec2{0}, Vec2{size});
    const IVec2 high = glm::clamp(glm::round(rect.max), Vec2{low}, Vec2{size});
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

std::vector<int> TextureRevisions(const Overlay& overlay) {
    std::vector<int> revisions;
    revisions.reserve(overlay.batches.size());
    for (const Overlay::Batch& batch : overlay.batches)
        revisions.push_back(batch.texture ? batch.texture->LookRevision() : 0);
    return revisions;
}

// Batches are matched by position alone, so another texture in the same place counts as edited if
// its revision differs. Batches past the end of the shorter list are not looked at.
bool AreTexturesEdited(std::span<const int> revisions, const Overlay& overlay) {
    for (size_t b = 0; b < overlay.batches.size() && b < revisions.size(); ++b) {
        const Overlay::Batch& batch = overlay.batches[b];
        if (batch.texture && batch.texture->LookRevision() != revisions[b]) return true;
    }
    return false;
}

namespace {

// Where the two do not meet, the result has its low edge past its high one, which `Scissor` turns
// into nothing.
Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
// Touching edges do not count: 0 to 10 and 10 to 20 stay apart.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Starts inside out so that the first point sets both corners; without indices it stays so and
// overlaps nothing.
Rect Extent(const Overlay& overlay, uint32_t firstIndex, uint32_t indexCount) {
    Rect extent{Vec2{kFloatMax}, Vec2{-kFloatMax}};
    for (uint32_t i = firstIndex; i < firstIndex + indexCount; ++i) {
        const Vec2 point = overlay.vertices[overlay.indices[i]].position;
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    }
    return extent;
}

/// The triangles of each batch that reach into each area, batch by batch as they were, each with its area. The areas
/// do not overlap, so the order among them does not matter.
std::pair<Overlay, std::vector<Rect>> PickedFor(const Overlay& overlay, std::span<const Rect> areas) {
    std::pair<Overlay, std::vector<Rect>> picked;
    auto& [triangles, areaOf] = picked;
    // Only the vertices of the picked triangles go to the card: each of the others would cost its upload.
    constexpr uint32_t kNotTaken = ~0u;
    std::vector<uint32_t> taken(overlay.vertices.size(), kNotTaken);
    // Copies a vertex on its first use and gives the same new index after that, so a quad of two
    // triangles sends four vertices, not six.
    const auto take = [&](uint32_t index) {
        if (taken[index] == kNotTaken) {
            taken[index] = static_cast<uint32_t>(triangles.vertices.size());
            triangles.vertices.push_back(overlay.vertices[index]);
        }
        return taken[index];
    };
    for (const Overlay::Batch& batch : overlay.batches) {
        const Rect extent = Extent(overlay, batch.firstIndex, batch.indexCount);
        for (const Rect& area : areas) {
            if (!Overlaps(extent, area)) continue;
            const auto first = static_cast<uint32_t>(triangles.indices.size());
            for (uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
                // Bounds are compared, not the triangle itself, so one that just misses the area
                // may be picked too; the scissor keeps it from showing. One that reaches into two
                // areas is copied for each.
                if (!Overlaps(Extent(overlay, i, 3), area)) continue;
                for (uint32_t corner = i; corner < i + 3; ++corner)
                    triangles.indices.push_back(take(overlay.indices[corner]));
            }
            const auto count = static_cast<uint32_t>(triangles.indices.size()) - first;
            if (count == 0) continue;
            // Both lists grow together, since `DrawBatches` looks up the area by the batch's
            // index.
            triangles.batches.push_back({batch.texture, batch.clip, first, count});
            areaOf.push_back(area);
        }
    }
    return picked;
}

// The scissor cuts the straight sides and may shrink to the area, but the uniform describes the
// whole clip, or rounded corners would move with the area. The radius is held to half the shorter
// side: a 100 by 40 clip with radius 30 gets 20, and an inner half size of 30 by 0.
void Clip(const gl::Program& program, const OverlayClip& clip, IVec2 size, const std::optional<Rect>& area) {
    Scissor(area ? Overlap(clip.rect, *area) : clip.rect, size);
    const Vec2 half = clip.rect.Size() * 0.5f;
    const float radius = std::min({clip.cornerRadius, half.x, half.y});
    program.Set(gl::Uniform::Clip, std::array{Vec4{clip.rect.Center(), half - radius}, Vec4{radius}});
}

/// Each batch inside its own area, if there are areas.
void DrawBatches(gl::Gpu& gpu, const Overlay& overlay, IVec2 size, std::span<const Rect> areaOf) {
    if (overlay.indices.empty()) return;
    const gl::Geometry geometry(overlay);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // A software rasteriser checks its whole state again after any change, even to what it already had.
    std::vector<const gl::Program*> sized;
    const Texture* bound = nullptr;
    for (size_t b = 0; b < overlay.batches.size(); ++b) {
        const Overlay::Batch& batch = overlay.batches[b];
        const gl::Program& program = gpu.Use({.source = gl::Source::Overlay,
                                              .isTextured = batch.texture != nullptr,
                                              .isCutout = batch.clip && batch.clip->cornerRadius > 0});
        // A uniform stays with its program, so each program needs the size once a call, however
        // often the batches switch.
        if (std::ranges::find(sized, &program) == sized.end()) {
            program.Set(gl::Uniform::PixelSize, Vec4{1.0f / Vec2{size}, 0, 0});
            sized.push_back(&program);
        }
        // Batches without a texture leave `bound` alone, so a plain one between two with the same
        // texture costs no second bind.
        if (batch.texture && std::exchange(bound, batch.texture.get()) != batch.texture.get()) {
            gpu.Bind(batch.texture, gl::Unit::Main);
        }
        gpu.Count(static_cast<int>(batch.indexCount / 3));
        const std::optional<Rect> area = areaOf.empty() ? std::nullopt : std::optional{areaOf[b]};
        gl::Switch(GL_SCISSOR_TEST, batch.clip || area);
        if (batch.clip) {
            Clip(program, *batch.clip, size, area);
        } else if (area) {
            Scissor(*area, size);
        }
        geometry.Draw(batch.firstIndex, batch.indexCount);
    }
    // Left on, it would also cut later clears and draws.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

Overlay QuadsOver(std::span<const Rect> areas, IVec2 size, Color color) {
    Overlay quads;
    for (const Rect& area : areas) {
        const auto first = static_cast<uint32_t>(quads.vertices.size());
        for (const Vec2 corner : {area.min, Vec2{area.min.x, area.max.y}, area.max, Vec2{area.max.x, area.min.y}}) {
            // On a 200 by 100 picture, the corner (50, 50) reads the texture at (0.25, 0.5).
            quads.vertices.push_back({corner, corner / Vec2{size}, Pack(color)});
        }
        for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) quads.indices.push_back(first + corner);
    }
    return quads;
}

void DrawQuads(gl::Gpu& gpu, const gl::Geometry& quads, size_t areaCount, IVec2 size, bool isTextured, bool isBlended) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    gl::Switch(GL_BLEND, isBlended);
    const gl::Program& program = gpu.Use({.source = gl::Source::Overlay, .isTextured = isTextured});
    program.Set(gl::Uniform::PixelSize, Vec4{1.0f / Vec2{size}, 0, 0});
    // `QuadsOver` makes six indices an area, so `areaCount` must match what it was given: 3 areas
    // are 18 indices and 6 triangles.
    const auto corners = static_cast<uint32_t>(areaCount * 6);
    quads.Draw(0, corners);
    gpu.Count(static_cast<int>(corners / 3));
}

void DrawOverlay(gl::Gpu& gpu, const Overlay& overlay, IVec2 size, std::span<const Rect> areas) {
    if (overlay.indices.empty()) return;
    // No areas means no limit, so a caller with nothing to redraw must not call at all.
    if (areas.empty()) return DrawBatches(gpu, overlay, size, {});
    // Triangles outside the scissor still cost a software rasteriser their vertices and their binning.
    const auto [picked, areaOf] = PickedFor(overlay, areas);
    DrawBatches(gpu, picked, size, areaOf);
}

}  // namespace busline
