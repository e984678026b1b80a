#include "engine/render/passes/overlay_pass.h"

namespace busline {
namespace {

void Clip(const gl::Program& program, const OverlayClip& clip, IVec2 size) {
    const IVec2 low = glm::clamp(glm::round(clip.rect.min), Vec2{0}, Vec2{size});
    const IVec2 high = glm::clamp(glm::round(clip.rect.max), Vec2{low}, Vec2{size});
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);

    const Vec2 half = clip.rect.Size() * 0.5f;
    const float radius = std::min({clip.cornerRadius, half.x, half.y});
    program.Set(gl::Uniform::Clip, std::array{Vec4{clip.rect.Center(), half - radius}, Vec4{radius}});
}

}  // namespace

void DrawOverlay(gl::Gpu& gpu, const Overlay& overlay, IVec2 size) {
    if (overlay.indices.empty()) return;
    const gl::Geometry geometry(overlay);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    for (const Overlay::Batch& batch : overlay.batches) {
        const gl::Program& program = gpu.Use({.source = gl::Source::Overlay,
                                              .isTextured = batch.texture != nullptr,
                                              .isCutout = batch.clip && batch.clip->cornerRadius > 0});
        program.Set(gl::Uniform::PixelSize, Vec4{1.0f / Vec2{size}, 0, 0});
        gl::Switch(GL_SCISSOR_TEST, batch.clip.has_value());
        if (batch.clip) Clip(program, *batch.clip, size);
        if (batch.texture) gpu.Bind(batch.texture, gl::Unit::Main);
        geometry.Draw(batch.firstIndex, batch.indexCount);
        gpu.Count(static_cast<int>(batch.indexCount / 3));
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace busline
