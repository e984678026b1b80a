/*
 * Draws a model into a bitmap in software. A Lens is fitted round the subject first; the Canvas
 * then projects and lights vertices through it and fills their triangles, testing them against a
 * buffer of reciprocal depths. Surfaces are drawn in passes by blend mode that share this buffer,
 * so the order of the passes matters. The canvas is kOversampling times the wanted size each way,
 * and shrinking it at the end smooths the edges.
 */
#include "art/tools/thumbnail.h"

#include <array>

#include "art/tools/models.h"

namespace busline::art {
namespace {

constexpr int kOversampling = 2;
constexpr float kFill = 0.94f;
constexpr float kDistance = 1.8f;  ///< In diagonals of the focus.
constexpr float kNearest = 0.05f;

/// A perspective camera whose lens and shift are fitted round its subject.
class Lens {
public:
    // The order matters: the eye needs `toView`, and the loop calls Project while `zoom` is still
    // 1 and `shift` 0, so `seen` is the subject's extent at unit zoom. The final zoom and shift
    // are derived from that.
    Lens(const Model& model, Vec2 size, const ThumbnailView& view) : toView(Inverse(Euler(view.pitch, view.yaw, 0))) {
        const Bounds focus = view.focus.IsEmpty() ? BoundsOf(model) : view.focus;
        eye = focus.Center() - Inverse(toView) * kForward * Length(focus.Size()) * kDistance;
        Bounds seen;
        for (const Surface& surface : model) {
            for (const Vertex& vertex : surface.mesh->Data().vertices) {
                // Points outside the focus are pulled onto its box, so the rest of the model
                // cannot widen the fit.
                seen.Include(Project(focus.ClosestPoint(vertex.position)));
            }
        }
        // The floor keeps a flat extent from dividing by zero. With 512 pixels and an extent of
        // 0.5, `fit` is 1024 and the zoom 0.94 * 1024 = 963, so the subject covers 481 pixels.
        const Vec2 fit = size / glm::max(Vec2{seen.Size()}, 1e-6f);
        zoom = kFill * std::min(fit.x, fit.y);
        shift = size / 2.0f - Vec2{seen.Center()} * zoom;
    }

    /// Pixels from the top left, and the reciprocal of the depth; that is 0 behind the camera.
    Vec3 Project(Vec3 point) const {
        const Vec3 local = toView * (point - eye);
        // A z of 0 marks the point as unusable: Fill drops a triangle with such a corner whole,
        // without cutting it at the near plane.
        if (local.z < kNearest) return Vec3{0};
        return {shift + Vec2{local.x, -local.y} * zoom / local.z, 1 / local.z};
    }

    /// The light comes from over the camera's shoulder, whatever the view.
    float LightOn(Vec3 normal) const {
        // The direction is in view space, where negative z points back at the camera. In a level
        // view a face turned straight up gets 0.62 + 0.1 + 0.45 * 0.6 = 0.99.
        return 0.62f + 0.1f * normal.y + 0.45f * std::max(0.0f, Dot(toView * normal, Vec3{-0.35f, 0.6f, -0.72f}));
    }

private:
    Quat toView;
    Vec3 eye{0};
    float zoom = 1;
    Vec2 shift{0};
};

Color Sample(const Texture& texture, Vec2 uv) {
    const Vec2 inside = texture.Options().wrap == Wrap::Repeat ? glm::fract(uv) : uv;
    // v runs upward but rows run downward, hence 1 - v. At v = 0 this gives the row just past the
    // last, which the clamp brings back.
    const IVec2 texel{Vec2{inside.x, 1 - inside.y} * Vec2{texture.Size()}};
    const IVec2 clamped = glm::clamp(texel, IVec2{0}, texture.Size() - 1);
    return Unpack(texture.Pixels().At(clamped.x, clamped.y));
}

struct Corner {
    Vec3 screen;
    Vec2 uv;
    Color color;
};

class Canvas {
public:
    // `nearness` takes its length from `pixels`, so it must stay declared after it. It starts at
    // 0, the reciprocal of an infinite depth, so the first thing drawn on a pixel passes the test.
    explicit Canvas(IVec2 size) : size(size), pixels(size.x, size.y), nearness(pixels.Pixels().size()) {}

    void Draw(const Surface& surface, const Lens& lens) {
        const Material& material = *surface.material;
        // Emission is taken to follow the texture, as it does on lit signs.
        const Color glow = material.keywords.contains(kEmissionKeyword) ? material.emissionColor.WithAlpha(0) : kClear;
        std::vector<Corner> corners;
        for (const Vertex& vertex : surface.mesh->Data().vertices) {
            const float light = material.shader == shaders::kLit ? lens.LightOn(vertex.normal) : 1;
            corners.push_back({lens.Project(vertex.position), vertex.uv,
                               (Unpack(vertex.color) * material.color).Shaded(light) + glow});
        }
        const std::vector<uint32_t>& indices = surface.mesh->Data().indices;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            Fill(corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]], material);
        }
    }

    Bitmap Shrunk() const {
        Bitmap result(size.x / kOversampling, size.y / kOversampling);
        constexpr int kSamples = kOversampling * kOversampling;
        for (int y = 0; y < result.Height(); ++y) {
            for (int x = 0; x < result.Width(); ++x) {
                Color sum = kClear;
                for (int i = 0; i < kSamples; ++i) {
                    // Colours are weighted by alpha, or clear samples would darken the edges. One
                    // opaque red sample among three clear ones comes out as full red at alpha 1 /
                    // 4. Where all four are clear, the test below avoids a division by 0.
                    const Color sample =
                        Unpack(pixels.At(x * kOversampling + i % kOversampling, y * kOversampling + i / kOversampling));
                    sum = sum + sample.Shaded(sample.a);
                }
                if (sum.a > 0) result.At(x, y) = Pack(sum.Shaded(1 / sum.a).WithAlpha(sum.a / kSamples));
            }
        }
        return result;
    }

private:
    // Twice the signed area of the triangle, positive when a, b, c run clockwise on screen, where
    // y points down.
    static float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

    void Fill(const Corner& a, const Corner& b, const Corner& c, const Material& material) {
        const Vec3 depths{a.screen.z, b.screen.z, c.screen.z};
        const float area = Turn(a.screen, b.screen, c.screen);
        if (depths.x * depths.y * depths.z == 0 || area == 0 || (area < 0 && !material.isDoubleSided)) return;

        const IVec2 low = glm::max(IVec2{glm::min(a.screen, glm::min(b.screen, c.screen))}, 0);
        const IVec2 high = glm::min(IVec2{glm::max(a.screen, glm::max(b.screen, c.screen))}, size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 p = Vec2(x, y) + 0.5f;
                Vec3 share{Turn(b.screen, c.screen, p), Turn(c.screen, a.screen, p), Turn(a.screen, b.screen, p)};
                // Dividing by `area` makes the shares positive inside for either winding. The
                // reciprocal of depth is linear on screen, as depth is not, so it corrects the
                // weights for perspective: halfway between depths 1 and 2 the shares are 0.5 and
                // 0.25, `near` is 0.75 and the weights become 2/3 and 1/3.
                share *= depths / area;
                const float near = share.x + share.y + share.z;
                float& nearest = nearness[static_cast<size_t>(y) * size.x + x];
                if (share.x < 0 || share.y < 0 || share.z < 0 || near < nearest) continue;

                share /= near;
                Color color = a.color * share.x + b.color * share.y + c.color * share.z;
                if (material.texture) {
                    color = color * Sample(*material.texture, a.uv * share.x + b.uv * share.y + c.uv * share.z);
                }
                // Alpha surfaces are tested against the depths but do not write their own, so
                // where they overlap they blend in drawing order. Cutout texels below half alpha
                // leave both colour and depth untouched.
                if (material.blend == Blend::Alpha) {
                    pixels.Blend(x, y, color);
                } else if (material.blend == Blend::Opaque || color.a >= 0.5f) {
                    pixels.At(x, y) = Pack(color.WithAlpha(1));
                    nearest = near;
                }
            }
        }
    }

    IVec2 size;
    Bitmap pixels;
    std::vector<float> nearness;
};

}  // namespace

Bitmap Thumbnail(const Model& model, IVec2 size, const ThumbnailView& view) {
    const Lens lens(model, size * kOversampling, view);
    Canvas canvas(size * kOversampling);
    // Alpha comes last because it blends over what is already there. Additive is not in the list,
    // so glows such as signal halos are left out of the picture.
    for (const Blend pass : {Blend::Opaque, Blend::Cutout, Blend::Alpha}) {
        for (const Surface& surface : model) {
            if (surface.material->blend == pass) canvas.Draw(surface, lens);
        }
    }
    return canvas.Shrunk();
}

}  // namespace busline::art
