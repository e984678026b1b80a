/*
 * Paints bitmaps on the processor, pixel by pixel or from SVG text. The filled shapes share one
 * routine that turns a signed distance into coverage, so a new shape needs only a distance
 * function and a box around it. The noise is a sum of lattices that wrap at the texture's edge,
 * and mottling multiplies it into a finished bitmap.
 */
#include "art/tools/painter.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/resources.h"

namespace busline::art {
namespace {

// Takes the pixel's middle and turns y over, since rows count down from the top while v counts up.
// In a 4 by 4 bitmap, pixel (0, 0) gives (0.125, 0.875).
Vec2 UvOf(const Bitmap& bitmap, int x, int y) {
    return (Vec2(x, bitmap.Height() - 1 - y) + 0.5f) / Vec2(bitmap.Width(), bitmap.Height());
}

/// Paints the shape whose signed distance is `outside`, with a soft edge one pixel wide.
template <class Distance>
void FillShape(Bitmap& bitmap, Rect around, Color color, Distance outside) {
    // The box is widened to leave room for the soft edge, then cut to the bitmap, so shapes may
    // hang over its sides.
    const IVec2 low = glm::max(IVec2{around.min} - 1, 0);
    const IVec2 high = glm::min(IVec2{around.max} + 2, IVec2{bitmap.Width(), bitmap.Height()});
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            // A pixel whose middle lies on the outline gets half the color's alpha; half a pixel
            // further in it gets all, half a pixel further out none.
            bitmap.Blend(x, y, color.WithAlpha(color.a * Clamp01(0.5f - outside(Vec2(x, y) + 0.5f))));
        }
    }
}

float LatticeValue(int x, int y, int period, uint32_t seed) {
    // The second remainder brings negative cells into range: with a period of 4, -1 becomes 3.
    // Each coordinate has 16 bits of the seed below, so periods up to 65536 keep the cells apart.
    const auto wrapped = [period](int i) { return static_cast<uint64_t>((i % period + period) % period); };
    return Rng(wrapped(x) | wrapped(y) << 16 | uint64_t{seed} << 32).Value();
}

}  // namespace

Bitmap Shade(int width, int height, const std::function<Color(Vec2)>& shade) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.At(x, y) = Pack(shade(UvOf(bitmap, x, y)));
    }
    return bitmap;
}

void FillRect(Bitmap& bitmap, Rect rect, Color color, float cornerRadius) {
    FillShape(bitmap, rect, color, [&](Vec2 point) {
        // Measures from a box shrunk by the corner radius, which is then taken off the distance
        // again; that rounds the corners. Inside the box the larger, negative component serves as
        // the distance.
        const Vec2 past = glm::abs(point - rect.Center()) - rect.Size() * 0.5f + cornerRadius;
        return Length(glm::max(past, 0.0f)) + std::min(std::max(past.x, past.y), 0.0f) - cornerRadius;
    });
}

void FillCircle(Bitmap& bitmap, Vec2 center, float radius, Color color) {
    // With the radius at half the side, the shrunk box is a single point and the rounded square
    // becomes a circle.
    FillRect(bitmap, {center - radius, center + radius}, color, radius);
}

void DrawLine(Bitmap& bitmap, Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = to - from;
    FillShape(bitmap, {glm::min(from, to) - width, glm::max(from, to) + width}, color, [&](Vec2 point) {
        // Gives the place along the line, 0 at `from` and 1 at `to`. The lower bound avoids
        // dividing by zero when both ends coincide, which paints a dot.
        const float t = Dot(point - from, along) / std::max(LengthSquared(along), 1e-6f);
        return Distance(point, Lerp(from, to, t)) - width / 2;
    });
}

Bitmap Svg(int width, int height, std::string_view elements) {
    const std::string document =
        fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' viewBox='0 0 {0} {1}'>{2}</svg>",
                    width, height, elements);
    std::optional<Bitmap> bitmap = Bitmap::FromSvg(document, width, height);
    // Reached when the elements do not form a drawing that can be read, so a typing error in them
    // shows up at once.
    if (!bitmap) throw std::runtime_error("an SVG drawing cannot be rasterised");
    return std::move(*bitmap);
}

std::string SvgColor(Color color) {
    // The alpha is left out of the text, so opacity has to be given as an SVG attribute of its
    // own.
    const Color32 bytes = Pack(color);
    return fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

float TiledNoise(Vec2 uv, int cells, int octaves, uint32_t seed) {
    float sum = 0;
    float total = 0;
    float weight = 1;
    // Each octave has twice the cells and half the weight of the last. Its period is its own cell
    // count, so it tiles by itself: with 4 cells, the right neighbour of cell 3 is cell 0. Both
    // `cells` and `octaves` must be at least 1.
    for (int octave = 0; octave < octaves; ++octave, cells *= 2, weight /= 2) {
        const Vec2 point = uv * static_cast<float>(cells);
        const IVec2 cell{glm::floor(point)};
        const Vec2 inside = point - Vec2{cell};
        const auto row = [&](int y) {
            return Lerp(LatticeValue(cell.x, y, cells, seed + octave),
                        LatticeValue(cell.x + 1, y, cells, seed + octave), SmoothStep(inside.x));
        };
        sum += weight * Lerp(row(cell.y), row(cell.y + 1), SmoothStep(inside.y));
        total += weight;
    }
    // Brings the sum back to the range of one octave; three octaves weigh 1.75 together.
    return sum / total;
}

void Mottle(Bitmap& bitmap, float amount, int cells, int octaves, uint32_t seed) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const float noise = TiledNoise(UvOf(bitmap, x, y), cells, octaves, seed);
            // Noise of 0.5 leaves a pixel as it is. With an amount of 0.2, noise of 0.75 gives a
            // factor of 1.1.
            bitmap.At(x, y) = Pack(Unpack(bitmap.At(x, y)).Shaded(1 + amount * (2 * noise - 1)));
        }
    }
}

TexturePtr SoftSpot() {
    return Cached("soft spot", [] {
        // The fade reaches zero about 0.488 from the middle, just short of the edge at 0.5, so the
        // sides that clamping stretches outwards are clear.
        const auto spot = [](Vec2 uv) { return kWhite.WithAlpha(SmoothStep(1 - 2.05f * Distance(uv, Vec2{0.5f}))); };
        return MakeTexture(Shade(64, 64, spot), {.wrap = Wrap::Clamp});
    });
}

}  // namespace busline::art
