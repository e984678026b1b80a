#include "engine/render/passes/still_picture.h"

#include <bit>
#include <cstdint>
#include <numeric>

#include "engine/core/find.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/passes/overlay_pass.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"

namespace busline {
namespace {

/// Pixels around a changed triangle that its smoothed edges may reach.
constexpr float kEdgeReach = 2;
/// Rectangles redrawn apart, beyond which one covers them all: each costs a pass over the whole interface.
constexpr size_t kMostAreas = 6;
/// Rectangles left around the opaque ones that hide part of the changes, beyond which they are all drawn whole.
constexpr size_t kMostTrimmedAreas = 16;

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// FNV-1a over the values, each taken as its bytes.
class Sum {
public:
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    Sum& Add(T value) {
        const auto bytes = std::bit_cast<std::array<unsigned char, sizeof(T)>>(value);
        for (const unsigned char byte : bytes) total = (total ^ byte) * 0x100000001b3ull;
        return *this;
    }
    /// Objects are told apart by their addresses.
    Sum& Add(const void* address) { return Add(std::bit_cast<std::uintptr_t>(address)); }
    Sum& Add(std::string_view text) {
        for (const char c : text) Add(c);
        return Add(text.size());
    }
    Sum& Add(Vec2 v) { return Add(v.x).Add(v.y); }
    Sum& Add(Color c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
    Sum& Add(const Mat4& m) {
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) Add(m[column][row]);
        }
        return *this;
    }
    Sum& Add(const TexturePtr& texture) {
        Add(texture.get());
        return texture ? Add(texture->LookRevision()) : *this;
    }
    Sum& Add(const Material& material) {
        Add(std::string_view(material.shader)).Add(material.color).Add(material.texture);
        Add(material.textureScale).Add(material.textureOffset).Add(material.emissionColor).Add(material.emissionMap);
        Add(material.gloss).Add(material.blend).Add(material.isDoubleSided).Add(material.decalLevel);
        for (const std::string& keyword : material.keywords) Add(std::string_view(keyword));
        return *this;
    }
    Sum& Add(const std::optional<Color>& color) { return color ? Add(true).Add(*color) : Add(false); }
    Sum& Add(const PropertyBlock& block) {
        Add(block.color).Add(block.emissionColor).Add(block.texture).Add(block.emissionMap);
        return block.textureOffset ? Add(*block.textureOffset) : Add(false);
    }
    Sum& Add(const Model& model) {
        for (const Surface& surface : model) Add(surface.mesh.get()).Add(surface.material.get()).Add(*surface.material);
        return *this;
    }

    uint64_t Total() const { return total; }

private:
    uint64_t total = 0xcbf29ce484222325ull;
};

/// What a frame draws that has no state worth summing: it is taken to move.
bool HasRestlessParts() {
    if (!DebugLines::Segments().empty()) return true;
    for (const Camera* camera : FindAll<Camera>()) {
        if (camera->IsEnabled() && camera->target) return true;
    }
    for (const ParticleSystem* system : FindAll<ParticleSystem>()) {
        if (system->IsEnabled() && !system->Particles().empty()) return true;
    }
    return false;
}

void AddCameras(Sum& sum) {
    for (const Camera* camera : FindAll<Camera>()) {
        if (!camera->IsEnabled()) continue;
        sum.Add(camera).Add(camera->Owner().WorldMatrix()).Add(camera->fieldOfView).Add(camera->isOrthographic);
        sum.Add(camera->orthographicSize).Add(camera->nearClip).Add(camera->farClip).Add(camera->cullingMask.Bits());
        for (const float distance : camera->layerCullDistances) sum.Add(distance);
        sum.Add(camera->drawsSky).Add(camera->drawsFog).Add(camera->allowsPostProcessing).Add(camera->background);
        sum.Add(camera->depth);
        if (const auto* sky = camera->Owner().Get<Skybox>(); sky && sky->IsEnabled() && sky->material) {
            sum.Add(*sky->material);
        }
    }
}

void AddAir(Sum& sum) {
    const RenderSettings& air = RenderSettings::Current();
    sum.Add(air.skybox.get());
    if (air.skybox) sum.Add(*air.skybox);
    sum.Add(air.skyBodies).Add(air.fog).Add(air.fogColor).Add(air.fogStart).Add(air.fogEnd);
    sum.Add(air.ambientSky).Add(air.ambientEquator).Add(air.ambientGround);

    const QualitySettings& quality = Quality::Settings();
    sum.Add(quality.shadows).Add(quality.shadowDistance).Add(quality.shadowMapSize).Add(quality.pixelLightCount);
    sum.Add(quality.antiAliasing).Add(quality.smoothsEdges).Add(quality.gradesColors).Add(quality.blendsMipmaps);
    sum.Add(quality.sharpensTextures).Add(quality.hasFineGloss).Add(quality.textureMipLimit);
    sum.Add(quality.detailDistanceScale);

    for (const Light* light : FindAll<Light>()) {
        if (!light->IsEnabled()) continue;
        sum.Add(light).Add(light->Owner().WorldMatrix()).Add(light->type).Add(light->color).Add(light->intensity);
        sum.Add(light->range).Add(light->spotAngle).Add(light->innerSpotAngle).Add(light->shadows);
        sum.Add(light->cullingMask.Bits());
    }
    for (const LensFlare* flare : FindAll<LensFlare>()) {
        if (!flare->IsEnabled()) continue;
        sum.Add(flare).Add(flare->Owner().WorldMatrix()).Add(flare->flare).Add(flare->color).Add(flare->brightness);
    }
}

void AddRenderers(Sum& sum) {
    for (const MeshRenderer* renderer : MeshRenderer::Enabled()) {
        const SceneObject& object = renderer->Owner();
        sum.Add(renderer).Add(object.WorldMatrix()).Add(object.GetLayer()).Add(renderer->GetModel());
        sum.Add(renderer->overrides).Add(renderer->castsShadows).Add(renderer->receivesShadows);
        sum.Add(renderer->minDistance).Add(renderer->maxDistance);
        for (const auto& [slot, block] : renderer->slotOverrides) sum.Add(slot).Add(block);
    }
}

Rect Extent(const Overlay& overlay, uint32_t firstIndex, uint32_t count) {
    Rect bounds{Vec2{kFloatMax}, Vec2{-kFloatMax}};
    for (uint32_t i = firstIndex; i < firstIndex + count; ++i) {
        const Vec2 point = overlay.vertices[overlay.indices[i]].position;
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

bool SameVertex(const OverlayVertex& a, const OverlayVertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

bool SameTriangle(const Overlay& before, const Overlay& after, uint32_t first) {
    for (uint32_t corner = first; corner < first + 3; ++corner) {
        if (before.indices[corner] != after.indices[corner] ||
            !SameVertex(before.vertices[before.indices[corner]], after.vertices[after.indices[corner]])) {
            return false;
        }
    }
    return true;
}

/// Whether the texels that a point of the texture blends from are all opaque. Only a texture that keeps its pixels
/// is asked, such as a page of glyphs whose white paints flat colours; such a page keeps only how much each pixel is
/// covered, which is its alpha.
bool IsOpaqueAt(const Texture& texture, Vec2 uv) {
    if (!texture.Options().keepsPixels || texture.IsOnlyOnTheCard()) return false;
    const bool isCoverage = texture.IsCoverage();
    const IVec2 size = isCoverage ? IVec2{texture.Coverage().Width(), texture.Coverage().Height()}
                                  : IVec2{texture.Pixels().Width(), texture.Pixels().Height()};
    if (size.x <= 0 || size.y <= 0) return false;
    const auto alphaAt = [&](IVec2 texel) {
        return isCoverage ? texture.Coverage().At(texel.x, texel.y) : texture.Pixels().At(texel.x, texel.y).a;
    };
    // Rows stand the other way up on the card; the texels on either side of the point, whichever way it rounds.
    const IVec2 middle{glm::floor(Vec2{uv.x, 1 - uv.y} * Vec2{size})};
    const bool repeats = texture.Options().wrap == Wrap::Repeat;
    for (int y = middle.y - 1; y <= middle.y + 1; ++y) {
        for (int x = middle.x - 1; x <= middle.x + 1; ++x) {
            const IVec2 texel =
                repeats ? (IVec2{x, y} % size + size) % size : glm::clamp(IVec2{x, y}, IVec2{0}, size - 1);
            if (alphaAt(texel) != 255) return false;
        }
    }
    return true;
}

/// The whole pixels that two triangles, from `first` on, paint over with opaque colour, if they make an upright
/// rectangle: whatever lies under them there does not show.
std::optional<Rect> OpaqueQuad(const Overlay& overlay, const Overlay::Batch& batch, uint32_t first) {
    if (batch.clip || first + 6 > batch.firstIndex + batch.indexCount) return std::nullopt;
    std::array<const OverlayVertex*, 6> corners{};
    for (uint32_t i = 0; i < 6; ++i) {
        corners[i] = &overlay.vertices[overlay.indices[first + i]];
        if (corners[i]->color.a != 255) return std::nullopt;
        if (batch.texture && corners[i]->uv != corners[0]->uv) return std::nullopt;
    }
    if (batch.texture && !IsOpaqueAt(*batch.texture, corners[0]->uv)) return std::nullopt;
    Rect bounds{Vec2{kFloatMax}, Vec2{-kFloatMax}};
    for (const OverlayVertex* corner : corners) {
        bounds = {glm::min(bounds.min, corner->position), glm::max(bounds.max, corner->position)};
    }
    // Every corner on a corner of the bounds, each triangle on three of them, and the two sharing a diagonal.
    std::array<int, 4> uses{};
    for (const OverlayVertex* corner : corners) {
        const glm::bvec2 isLow = glm::equal(corner->position, bounds.min);
        const glm::bvec2 isHigh = glm::equal(corner->position, bounds.max);
        if (!(isLow.x || isHigh.x) || !(isLow.y || isHigh.y)) return std::nullopt;
        ++uses[(isHigh.x ? 1 : 0) + (isHigh.y ? 2 : 0)];
    }
    const auto distinct = [&](uint32_t from) {
        return corners[from]->position != corners[from + 1]->position &&
               corners[from]->position != corners[from + 2]->position &&
               corners[from + 1]->position != corners[from + 2]->position;
    };
    // Shared corners are used twice; a diagonal pair is 0 and 3, or 1 and 2.
    const bool isDiagonal = (uses == std::array{2, 1, 1, 2}) || (uses == std::array{1, 2, 2, 1});
    if (!distinct(0) || !distinct(3) || !isDiagonal) return std::nullopt;
    // A pixel belongs to it when its centre lies inside.
    const Rect inside{glm::ceil(bounds.min), glm::floor(bounds.max)};
    if (inside.min.x >= inside.max.x || inside.min.y >= inside.max.y) return std::nullopt;
    return inside;
}

/// What of the area lies outside the hole, as rectangles that do not overlap.
void AddAround(std::vector<Rect>& pieces, const Rect& area, const Rect& hole) {
    if (!Overlaps(area, hole)) return pieces.push_back(area);
    const float low = std::max(area.min.y, hole.min.y);
    const float high = std::min(area.max.y, hole.max.y);
    if (hole.min.y > area.min.y) pieces.push_back({area.min, {area.max.x, hole.min.y}});
    if (hole.max.y < area.max.y) pieces.push_back({{area.min.x, hole.max.y}, area.max});
    if (hole.min.x > area.min.x) pieces.push_back({{area.min.x, low}, {hole.min.x, high}});
    if (hole.max.x < area.max.x) pieces.push_back({{hole.max.x, low}, {area.max.x, high}});
}

/// The areas without what an opaque rectangle hides that neither changed nor has anything changed drawn over it: its
/// pixels stay as they are, such as the middle of a button whose glow breathes around it.
std::vector<Rect> WithoutHidden(const Overlay& before, const Overlay& after, std::vector<Rect> areas,
                                const std::vector<std::pair<uint32_t, Rect>>& changes) {
    for (const Overlay::Batch& batch : after.batches) {
        const Overlay::Batch& was = before.batches[&batch - after.batches.data()];
        if (was.texture != batch.texture || was.clip != batch.clip) continue;
        for (uint32_t i = batch.firstIndex; i + 5 < batch.firstIndex + batch.indexCount; i += 3) {
            const std::optional<Rect> hole = OpaqueQuad(after, batch, i);
            if (!hole || std::ranges::none_of(areas, [&](const Rect& area) { return Overlaps(area, *hole); })) continue;
            if (!SameTriangle(before, after, i) || !SameTriangle(before, after, i + 3)) continue;
            const auto isOver = [&](const auto& change) { return change.first > i && Overlaps(change.second, *hole); };
            if (std::ranges::any_of(changes, isOver)) continue;
            std::vector<Rect> pieces;
            for (const Rect& area : areas) AddAround(pieces, area, *hole);
            if (pieces.size() > kMostTrimmedAreas) return areas;
            areas = std::move(pieces);
        }
    }
    return areas;
}

}  // namespace

std::optional<uint64_t> WorldFingerprint(IVec2 screenSize, uint64_t& views) {
    if (HasRestlessParts()) return std::nullopt;
    Sum sum;
    sum.Add(screenSize.x).Add(screenSize.y);
    AddCameras(sum);
    AddAir(sum);
    // While the view moves, as it does on most frames of a drive, the thousands of renderers need no summing.
    if (std::exchange(views, sum.Total()) != sum.Total()) return std::nullopt;
    AddRenderers(sum);
    return sum.Total();
}

std::vector<Rect> ChangedAreas(const Overlay& before, const Overlay& after, IVec2 screenSize, size_t mostAreas) {
    const Rect screen{{0, 0}, Vec2{screenSize}};
    if (before.coversScreen != after.coversScreen || before.batches.size() != after.batches.size() ||
        before.indices.size() != after.indices.size() || before.vertices.size() != after.vertices.size()) {
        return {screen};
    }
    std::vector<Rect> areas;
    /// Each changed triangle as far as it may reach, with the last index of what it was drawn with.
    std::vector<std::pair<uint32_t, Rect>> changes;
    const auto include = [&](Rect rect, uint32_t drawnAt) {
        rect = {glm::max(glm::floor(rect.min - kEdgeReach), screen.min),
                glm::min(glm::ceil(rect.max + kEdgeReach), screen.max)};
        if (rect.min.x >= rect.max.x || rect.min.y >= rect.max.y) return;
        changes.emplace_back(drawnAt, rect);
        // Whatever touches the new one joins it, until it stands apart from all the rest.
        for (auto other = areas.begin(); other != areas.end();) {
            if (Overlaps(*other, rect)) {
                rect = Union(rect, *other);
                areas.erase(other);
                other = areas.begin();
            } else {
                ++other;
            }
        }
        areas.push_back(rect);
        if (areas.size() > mostAreas) areas = {std::accumulate(areas.begin(), areas.end(), areas.front(), Union)};
    };
    for (size_t b = 0; b < after.batches.size(); ++b) {
        const Overlay::Batch& was = before.batches[b];
        const Overlay::Batch& is = after.batches[b];
        if (was.firstIndex != is.firstIndex || was.indexCount != is.indexCount) return {screen};
        if (was.texture != is.texture || was.clip != is.clip) {
            const uint32_t last = is.firstIndex + is.indexCount - 1;
            include(Extent(before, was.firstIndex, was.indexCount), last);
            include(Extent(after, is.firstIndex, is.indexCount), last);
            continue;
        }
        for (uint32_t i = is.firstIndex; i + 2 < is.firstIndex + is.indexCount; i += 3) {
            if (SameTriangle(before, after, i)) continue;
            include(Extent(before, i, 3), i);
            include(Extent(after, i, 3), i);
        }
    }
    if (areas.empty() || areas.front() == screen) return areas;
    return WithoutHidden(before, after, std::move(areas), changes);
}

std::vector<Rect> StillPicture::Changes(const Overlay& overlay) const {
    if (AreTexturesEdited(shownRevisions, overlay)) return {{{0, 0}, Vec2{Size()}}};
    return ChangedAreas(shown, overlay, Size(), kMostAreas);
}

StillPicture::Copy::Copy(IVec2 size) : image(size, GL_RGBA8), target(size, image) {}

StillPicture::StillPicture(IVec2 size, bool screenKeepsPicture) : world(size, GL_RGBA8), worldTarget(size, world) {
    if (!screenKeepsPicture) copy.emplace(size);
    // It is only ever put back pixel for pixel, where filtering gives the same colours at a software rasteriser's cost.
    glBindTexture(GL_TEXTURE_2D, world.Id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void StillPicture::BeginWorld() const { worldTarget.Bind(); }

void StillPicture::Compose(gl::Gpu& gpu, Overlay& overlay, const std::vector<Rect>& areas) {
    if (copy) {
        copy->target.Bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Size().x, Size().y);
    }
    PutWorldBack(gpu, areas);
    DrawOverlay(gpu, overlay, Size(), areas);
    Show();

    shownRevisions = TextureRevisions(overlay);
    // Swapped, not copied: the caller empties what it drew from, and its storage is used again.
    std::swap(shown, overlay);
}

void StillPicture::PutWorldBack(gl::Gpu& gpu, const std::vector<Rect>& areas) {
    // Drawn, not blitted: a software rasteriser waits for all its threads around every blit.
    // A glow that breathes changes the same areas frame after frame, which then need no new patches on the card.
    if (!patches || patchAreas != areas) {
        patches.emplace(QuadsOver(areas, Size()));
        patchAreas = areas;
    }
    world.Bind(gl::Unit::Main);
    DrawQuads(gpu, *patches, areas.size(), Size(), true, false);
}

void StillPicture::Show() const {
    if (copy) copy->target.CopyToScreen();
}

}  // namespace busline
