#include "engine/render/texture.h"

namespace busline {

TexturePtr MakeRenderTexture(IVec2 size) {
    return MakeTexture(Bitmap(std::max(size.x, 1), std::max(size.y, 1), kBlack),
                       {.wrap = Wrap::Clamp, .mipmaps = false});
}

}  // namespace busline
