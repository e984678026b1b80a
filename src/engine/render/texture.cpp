#include "engine/render/texture.h"

namespace busline {

bool Texture::LetGoOfPixels() {
    if (options.keepsPixels || !hasPixels) return false;
    sizeWithout = Size();
    hasPixels = false;
    bitmap = {};
    return true;
}

TexturePtr MakeRenderTexture(IVec2 size) {
    return MakeTexture(Bitmap(std::max(size.x, 1), std::max(size.y, 1), kBlack),
                       {.wrap = Wrap::Clamp, .mipmaps = false});
}

}  // namespace busline
