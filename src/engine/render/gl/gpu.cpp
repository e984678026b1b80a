#include "engine/render/gl/gpu.h"

#include "engine/core/heap.h"
#include "engine/core/strings.h"

namespace busline::gl {

namespace {

/// The software rasteriser sets triangles up on this thread, and fills them on its own only after a flush. Flushing
/// as the frame goes lets the two overlap, and the smaller the last batch, the sooner the frame is filled; much more
/// often, waking those threads costs more than it gains.
constexpr int kTrianglesPerFlush = 5'000;
/// A frame that has time to spare wakes them a third as often, in the city at the lowest quality about once before its
/// end. Leaving them asleep until the end saves no more, and leaves so little time that a frame may be late.
constexpr int kTrianglesPerUnhurriedFlush = 15'000;
/// The streets that the bus has left behind are not kept twice; a mesh is quickly sent again.
constexpr int kDrawingsAMeshIsKept = 300;
/// A picture painted ahead for a screen that is shown at once; one that is not is painted again when it is.
constexpr int kDrawingsAPaintingWaits = 60;

}  // namespace

Gpu::Gpu() : isSoftware(Contains(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe")) {}

Gpu::~Gpu() { DropSpareNames(); }

const Program& Gpu::Use(const Variant& variant) {
    const Program& program = programs.try_emplace(variant, variant).first->second;
    if (std::exchange(inUse, &program) != &program) program.Use();
    return program;
}

void Gpu::Bind(const TexturePtr& texture, Unit unit, Sampling sampling) {
    // An upload binds the image too, and must not push another off its unit.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    Image& image = images.Of(texture, *texture);
    image.Follow(*texture);
    image.Bind(unit, sampling);
    hasLetGoOfPixels |= texture->LetGoOfPixels();
}

void Gpu::DrawInto(const TexturePtr& texture) {
    targets.Of(texture, texture->Size(), images.Of(texture, *texture)).Bind();
}

Heading Gpu::SortFor(const MeshPtr& mesh, Vec3 direction) {
    const Heading heading = NearestHeading(direction);
    meshes.Of(mesh, mesh->Data()).SortFor(heading, *mesh);
    return heading;
}

void Gpu::Draw(const MeshPtr& mesh, PartMask parts, std::optional<std::pair<float, float>> depths) {
    const Geometry& geometry = meshes.Of(mesh, mesh->Data());
    if (parts == kAllParts && !depths) {
        geometry.Draw();
        return Count(mesh->TriangleCount());
    }
    const auto [triangles, draws] = geometry.Draw(*mesh, parts, depths);
    Count(triangles, draws);
}

void Gpu::Count(int triangles, int draws) {
    stats.triangles += triangles;
    stats.drawCalls += draws;
    trianglesQueued += triangles;
    if (!isSoftware || trianglesQueued < (isUnhurried ? kTrianglesPerUnhurriedFlush : kTrianglesPerFlush)) return;
    trianglesQueued = 0;
    glFlush();
}

void Gpu::DropUnused() {
    hasLetGoOfPixels |= Texture::LetGoOfUnshownPaintings(kDrawingsAPaintingWaits);
    // A picture is painted on a worker, whose heap keeps what is freed unless asked to give it back.
    if (std::exchange(hasLetGoOfPixels, false)) Heap::HandBackFreed();
    targets.DropUnused();
    meshes.DropIdle(kDrawingsAMeshIsKept);
    stats.meshes = meshes.DropUnused();
    stats.textures = images.DropUnused();
}

void Gpu::DropIdleTextures() {
    // What a camera has drawn exists nowhere else.
    if (targets.IsEmpty()) images.DropIdle(1, [](const Texture& texture) { return !texture.IsOnlyOnTheCard(); });
}

}  // namespace busline::gl
