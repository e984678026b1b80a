#include "engine/render/passes/overlay_pass.h"

namespace busline {
namespace {

void Scissor(Rect rect, IVec2 size) {
    const IVec2 low = glm::clamp(glm::round(rect.min), Vec2{0}, Vec2{size});
    const IVec2 high = glm::clamp(glm::round(rect.max), Vec2{low}, Vec2{size});
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Extent(const Overlay& overlay, const Overlay::Batch& batch) {
    Rect extent{Vec2{kFloatMax}, Vec2{-kFloatMax}};
    for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
        const Vec2 point = overlay.vertices[overlay.indices[i]].position;
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    }
    return extent;
}

void Clip(const gl::Program& program, const OverlayClip& clip, IVec2 size, const std::optional<Rect>& area) {
    Scissor(area ? Overlap(clip.rect, *area) : clip.rect, size);
    const Vec2 half = clip.rect.Size() * 0.5f;
    const float radius = std::min({clip.cornerRadius, half.x, half.y});
    program.Set(gl::Uniform::Clip, std::array{Vec4{clip.rect.Center(), half - radius}, Vec4{radius}});
}

}  // namespace

void DrawOverlay(gl::Gpu& gpu, const Overlay& overlay, IVec2 size, std::span<const Rect> areas) {
    if (overlay.indices.empty()) return;
    const gl::Geometry geometry(overlay);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    std::vector<Rect> touched;
    for (const Overlay::Batch& batch : overlay.batches) {
        // Triangles outside the scissor still cost a software rasteriser their vertices and their binning.
        touched.clear();
        if (!areas.empty()) {
            const Rect extent = Extent(overlay, batch);
            std::ranges::copy_if(areas, std::back_inserter(touched),
                                 [&](const Rect& area) { return Overlaps(extent, area); });
            if (touched.empty()) continue;
        }
        const gl::Program& program = gpu.Use({.source = gl::Source::Overlay,
                                              .isTextured = batch.texture != nullptr,
                                              .isCutout = batch.clip && batch.clip->cornerRadius > 0});
        program.Set(gl::Uniform::PixelSize, Vec4{1.0f / Vec2{size}, 0, 0});
        if (batch.texture) gpu.Bind(batch.texture, gl::Unit::Main);
        gpu.Count(static_cast<int>(batch.indexCount / 3));
        if (areas.empty()) {
            gl::Switch(GL_SCISSOR_TEST, batch.clip.has_value());
            if (batch.clip) Clip(program, *batch.clip, size, std::nullopt);
            geometry.Draw(batch.firstIndex, batch.indexCount);
            continue;
        }
        glEnable(GL_SCISSOR_TEST);
        for (const Rect& area : touched) {
            batch.clip ? Clip(program, *batch.clip, size, area) : Scissor(area, size);
            geometry.Draw(batch.firstIndex, batch.indexCount);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace busline
