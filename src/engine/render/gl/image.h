#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/handle.h"
#include "engine/render/texture.h"

namespace busline::gl {

/// The texture units, by what the shaders read from them.
enum class Unit { Main, Emission, Shadow };

/// How a texture with mipmaps is read. Never anisotropically: that cripples a software rasteriser.
struct Sampling {
    bool blendsMipmaps = false;
    int minMipLevel = 0;

    bool operator==(const Sampling&) const = default;
};

/// A texture on the graphics card, bottom row first and with its colour multiplied by its alpha.
class Image {
public:
    /// Blank, to be drawn into.
    Image(IVec2 size, GLenum format);
    explicit Image(const Texture& texture);

    /// Takes the texture's pixels again if they have been edited.
    void Follow(const Texture& texture);
    void Bind(Unit unit, Sampling wanted = {});
    GLuint Id() const { return handle; }

private:
    void Allocate(const Texture& texture);
    void Upload(const Texture& texture);
    void UploadWithMipmaps(const Bitmap& bitmap);

    TextureHandle handle;
    IVec2 size{0};
    int revision = 0;
    std::vector<std::optional<size_t>> stripFingerprints;  ///< Only taken of a texture that has been edited.
    int lastMipLevel = 0;
    std::optional<Sampling> sampling;
};

/// Somewhere other than the screen to draw.
class RenderTarget {
public:
    /// Draws colours into the image, with a depth buffer of its own.
    RenderTarget(IVec2 size, const Image& color);
    /// With so many samples a pixel, to be resolved into another target.
    RenderTarget(IVec2 size, int samples, GLenum format = GL_RGBA8);
    static RenderTarget DepthOnly(IVec2 size, const Image& depth);
    /// Colours alone, for a target that only ever takes resolved samples.
    static RenderTarget ColorOnly(IVec2 size, const Image& color);

    void Bind() const;
    /// Copies colours, or whatever else is asked for, into a target of the same size; only inside the scissor while
    /// it is on.
    void ResolveInto(const RenderTarget& other, GLbitfield buffers = GL_COLOR_BUFFER_BIT) const;
    /// Into the window's own picture, which must have the target's format. False where the driver refuses.
    bool ResolveOntoScreen() const;
    /// The format of the window's own picture, which a target needs in order to be resolved onto it.
    static GLenum ScreenFormat();
    /// Copies the colours onto the screen, which must be as large, and leaves the screen bound.
    void CopyToScreen() const;
    /// Copies the screen's colours in, where it is as large.
    void CopyFromScreen() const;
    IVec2 Size() const { return size; }

private:
    explicit RenderTarget(IVec2 size) : size(size) { Bind(); }
    void Attach(GLenum point, const RenderbufferHandle& buffer, GLenum format, int samples) const;

    IVec2 size;
    FramebufferHandle handle;
    RenderbufferHandle colorBuffer;
    RenderbufferHandle depthBuffer;
};

}  // namespace busline::gl
