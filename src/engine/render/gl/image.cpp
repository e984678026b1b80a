#include "engine/render/gl/image.h"

#include <bit>
#include <span>

namespace busline::gl {
namespace {

/// Pictures go up in strips, so that a new glyph in an atlas costs one strip and not the whole page.
constexpr int kStripRows = 32;

void SetParameter(GLenum name, GLint value) { glTexParameteri(GL_TEXTURE_2D, name, value); }

void SetWrapAndFilter(Wrap wrap) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        SetParameter(axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    SetParameter(GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

template <class Picture>
auto Rows(const Picture& picture, int top, int count) {
    const auto width = static_cast<size_t>(picture.Width());
    return std::span(picture.Pixels()).subspan(top * width, count * width);
}

template <class Pixel>
size_t Fingerprint(std::span<const Pixel> pixels) {
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()});
}

/// Filtering straight alpha would draw the colour of clear texels into every outline.
Color32 Premultiplied(Color32 pixel) {
    const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 255) >> 8); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

Color32 Mean(Color32 a, Color32 b, Color32 c, Color32 d) {
    const auto mean = [](int w, int x, int y, int z) { return static_cast<uint8_t>((w + x + y + z + 2) / 4); };
    return {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b), mean(a.a, b.a, c.a, d.a)};
}

/// A row of the next level from two of this one: each texel is the mean of the four above it. An odd last column is
/// left out, as the driver leaves it; a single one is taken twice.
void HalveRow(const Color32* upper, const Color32* lower, int width, std::span<Color32> into) {
    for (int x = 0; x < std::ssize(into); ++x) {
        const int left = 2 * x;
        const int right = std::min(left + 1, width - 1);
        into[x] = Mean(upper[left], upper[right], lower[left], lower[right]);
    }
}

/// The same for every row; an odd last row is left out too.
std::vector<Color32> HalfSize(std::span<const Color32> level, IVec2 size, IVec2 half) {
    std::vector<Color32> smaller(static_cast<size_t>(half.x) * half.y);
    for (int y = 0; y < half.y; ++y) {
        HalveRow(&level[static_cast<size_t>(2 * y) * size.x],
                 &level[static_cast<size_t>(std::min(2 * y + 1, size.y - 1)) * size.x], size.x,
                 std::span(smaller).subspan(static_cast<size_t>(y) * half.x, half.x));
    }
    return smaller;
}

void UploadRows(const Bitmap& bitmap, int top, int count) {
    std::vector<Color32> bottomUp(Rows(bitmap, top, count).size());
    auto texel = bottomUp.begin();
    for (int y = top + count - 1; y >= top; --y) {
        texel = std::ranges::transform(Rows(bitmap, y, 1), texel, Premultiplied).out;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bitmap.Height() - top - count, bitmap.Width(), count, GL_RGBA,
                    GL_UNSIGNED_BYTE, bottomUp.data());
}

/// White is its own premultiplied colour, so coverage goes up as it is.
void UploadRows(const CoverageMap& coverage, int top, int count) {
    std::vector<uint8_t> bottomUp(Rows(coverage, top, count).size());
    auto texel = bottomUp.begin();
    for (int y = top + count - 1; y >= top; --y) texel = std::ranges::copy(Rows(coverage, y, 1), texel).out;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, coverage.Height() - top - count, coverage.Width(), count, GL_RED,
                    GL_UNSIGNED_BYTE, bottomUp.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

/// Whatever has been edited goes up again, a strip at a time.
template <class Picture>
void UploadEdited(const Picture& picture, std::vector<std::optional<size_t>>& fingerprints, bool isEdit) {
    for (int top = 0; top < picture.Height(); top += kStripRows) {
        const int count = std::min(kStripRows, picture.Height() - top);
        if (isEdit) {
            const size_t fingerprint = Fingerprint(Rows(picture, top, count));
            if (std::exchange(fingerprints[top / kStripRows], fingerprint) == fingerprint) continue;
        }
        UploadRows(picture, top, count);
    }
}

}  // namespace

Image::Image(IVec2 size, GLenum format) {
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    SetWrapAndFilter(Wrap::Clamp);
    if (format == GL_DEPTH_COMPONENT16) SetParameter(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Image::Image(const Texture& texture) {
    Allocate(texture);
    Upload(texture);
}

void Image::Follow(const Texture& texture) {
    if (revision == texture.Revision()) return;
    if (size != texture.Size()) *this = Image(texture);
    Upload(texture);
}

void Image::Allocate(const Texture& texture) {
    size = texture.Size();
    const IVec2 held = glm::max(size, 1);
    if (texture.Options().mipmaps) {
        lastMipLevel = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(held.x, held.y)))) - 1;
    }
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexStorage2D(GL_TEXTURE_2D, lastMipLevel + 1, texture.IsCoverage() ? GL_R8 : GL_RGBA8, held.x, held.y);
    SetWrapAndFilter(texture.Options().wrap);
    if (texture.IsCoverage()) {
        // Read as premultiplied white, as a picture of four channels would hold it.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            SetParameter(channel, GL_RED);
    }
    stripFingerprints.resize((size.y + kStripRows - 1) / kStripRows);
}

void Image::Upload(const Texture& texture) {
    revision = texture.Revision();
    if (texture.IsOnlyOnTheCard()) return;  // Only a new window asks again, and it gets the texture undefined.
    glBindTexture(GL_TEXTURE_2D, handle);
    if (texture.IsCoverage()) return UploadEdited(texture.Coverage(), stripFingerprints, revision > 0);
    if (revision == 0 && lastMipLevel > 0 && size.x > 0 && size.y > 0) return UploadWithMipmaps(texture.Pixels());
    UploadEdited(texture.Pixels(), stripFingerprints, revision > 0);
    if (lastMipLevel == 0) return;
    SetParameter(GL_TEXTURE_BASE_LEVEL, 0);
    glGenerateMipmap(GL_TEXTURE_2D);
    sampling.reset();
}

void Image::UploadWithMipmaps(const Bitmap& bitmap) {
    // The software rasteriser would draw each level, and compile shaders for that on the first pictures of the game.
    // Up a strip at a time, bottom row first and premultiplied, as the card holds the picture. Each strip gives the
    // rows of the next level that lie over it: a strip has an even number of rows, and an odd last row is left out.
    IVec2 levelSize = glm::max(size / 2, 1);
    std::vector<Color32> level(static_cast<size_t>(levelSize.x) * levelSize.y);
    std::vector<Color32> strip(static_cast<size_t>(std::min(kStripRows, size.y)) * size.x);
    const auto row = [&](int y) { return &strip[static_cast<size_t>(y) * size.x]; };
    for (int first = 0; first < size.y; first += kStripRows) {
        const int count = std::min(kStripRows, size.y - first);
        for (int y = 0; y < count; ++y)
            std::ranges::transform(Rows(bitmap, size.y - 1 - first - y, 1), row(y), Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, count, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
        for (int y = first / 2; y < levelSize.y && 2 * y < first + count; ++y) {
            HalveRow(row(2 * y - first), row(std::min(2 * y + 1, size.y - 1) - first), size.x,
                     std::span(level).subspan(static_cast<size_t>(y) * levelSize.x, levelSize.x));
        }
    }
    for (int mip = 1;; ++mip) {
        glTexSubImage2D(GL_TEXTURE_2D, mip, 0, 0, levelSize.x, levelSize.y, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        if (mip == lastMipLevel) break;
        const IVec2 half = glm::max(levelSize / 2, 1);
        level = HalfSize(level, levelSize, half);
        levelSize = half;
    }
    SetParameter(GL_TEXTURE_BASE_LEVEL, 0);
    sampling.reset();
}

void Image::Bind(Unit unit, Sampling wanted) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, handle);
    if (lastMipLevel <= 0 || sampling == wanted) return;
    sampling = wanted;
    SetParameter(GL_TEXTURE_MIN_FILTER, wanted.blendsMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    SetParameter(GL_TEXTURE_BASE_LEVEL, Clamp(wanted.minMipLevel, 0, lastMipLevel));
}

RenderTarget::RenderTarget(IVec2 size, const Image& color) : RenderTarget(size) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    Attach(GL_DEPTH_ATTACHMENT, depthBuffer, GL_DEPTH_COMPONENT24, 0);
}

RenderTarget::RenderTarget(IVec2 size, int samples, GLenum format) : RenderTarget(size) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    Attach(GL_COLOR_ATTACHMENT0, colorBuffer, format, std::min(samples, most));
    Attach(GL_DEPTH_ATTACHMENT, depthBuffer, GL_DEPTH_COMPONENT24, std::min(samples, most));
}

RenderTarget RenderTarget::ColorOnly(IVec2 size, const Image& color) {
    RenderTarget target(size);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    return target;
}

RenderTarget RenderTarget::DepthOnly(IVec2 size, const Image& depth) {
    RenderTarget target(size);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
    return target;
}

void RenderTarget::Attach(GLenum point, const RenderbufferHandle& buffer, GLenum format, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer);
}

bool RenderTarget::ResolveOntoScreen() const {
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, handle);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return glGetError() == GL_NO_ERROR;
}

GLenum RenderTarget::ScreenFormat() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint alphaBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, handle);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::ResolveInto(const RenderTarget& other, GLbitfield buffers) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, handle);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.handle);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, buffers, GL_NEAREST);
}

void RenderTarget::CopyToScreen() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, handle);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyFromScreen() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, handle);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace busline::gl
