#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace busline {

enum class Wrap { Repeat, Clamp };

struct TextureOptions {
    Wrap wrap = Wrap::Repeat;
    bool mipmaps = true;
    /// Off, the pixels live only on the graphics card once they are there, which keeps them for as long as the
    /// texture lives. It suits a large picture that dies with its scene and is never edited or read again.
    bool keepsPixels = true;
};

/// A picture to draw with. Texture coordinates run from (0, 0) at its bottom left to (1, 1) at its top right.
/// Any thread may make one; it reaches the graphics card when it is first drawn.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureOptions options = {}) : bitmap(std::move(bitmap)), options(options) {}

    int minMipLevel = 0;  ///< 1 draws it in the world at half its size at most, 2 at a quarter.

    IVec2 Size() const { return hasPixels ? IVec2{bitmap.Width(), bitmap.Height()} : sizeWithout; }
    /// Empty once they have gone to the graphics card, unless the options keep them.
    const Bitmap& Pixels() const { return bitmap; }
    bool HasPixels() const { return hasPixels; }
    /// Main thread only, once the graphics card has its own copy. Tells whether they went.
    bool LetGoOfPixels();
    const TextureOptions& Options() const { return options; }

    /// For a picture that changes. Main thread only.
    Bitmap& Edit() {
        ++revision;
        return bitmap;
    }
    int Revision() const { return revision; }

private:
    Bitmap bitmap;
    TextureOptions options;
    int revision = 0;
    bool hasPixels = true;
    IVec2 sizeWithout{0};
};

using TexturePtr = std::shared_ptr<Texture>;

inline TexturePtr MakeTexture(Bitmap bitmap, TextureOptions options = {}) {
    return std::make_shared<Texture>(std::move(bitmap), options);
}

/// A texture for a `Camera` to draw into.
TexturePtr MakeRenderTexture(IVec2 size);

}  // namespace busline
