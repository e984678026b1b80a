#include "engine/render/gl/image.h"

#include <bit>

namespace busline::gl {
namespace {

void SetParameter(GLenum name, GLint value) { glTexParameteri(GL_TEXTURE_2D, name, value); }

void SetWrapAndFilter(Wrap wrap) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        SetParameter(axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    SetParameter(GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

/// Filtering straight alpha would draw the colour of clear texels into every outline.
std::vector<Color32> PremultipliedBottomUp(const Bitmap& bitmap) {
    std::vector<Color32> texels(bitmap.Pixels().size());
    auto texel = texels.begin();
    for (int y = bitmap.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Color32 pixel = bitmap.At(x, y);
            const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 255) >> 8); };
            *texel++ = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
    return texels;
}

}  // namespace

Image::Image(IVec2 size, GLenum format) {
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    SetWrapAndFilter(Wrap::Clamp);
    if (format == GL_DEPTH_COMPONENT16) SetParameter(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Image::Image(const Texture& texture) {
    Upload(texture);
    SetWrapAndFilter(texture.Options().wrap);
}

void Image::Follow(const Texture& texture) {
    if (revision != texture.Revision()) Upload(texture);
}

void Image::Upload(const Texture& texture) {
    const IVec2 size = texture.Size();
    revision = texture.Revision();
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 PremultipliedBottomUp(texture.Pixels()).data());
    if (!texture.Options().mipmaps) return;
    SetParameter(GL_TEXTURE_BASE_LEVEL, 0);
    glGenerateMipmap(GL_TEXTURE_2D);
    lastMipLevel = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)))) - 1;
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

RenderTarget::RenderTarget(IVec2 size, int samples) : RenderTarget(size) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    Attach(GL_COLOR_ATTACHMENT0, colorBuffer, GL_RGBA8, std::min(samples, most));
    Attach(GL_DEPTH_ATTACHMENT, depthBuffer, GL_DEPTH_COMPONENT24, std::min(samples, most));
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

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, handle);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::ResolveInto(const RenderTarget& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, handle);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.handle);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace busline::gl
