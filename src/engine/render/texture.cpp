#include "engine/render/texture.h"

namespace busline {

Texture::Texture(Bitmap bitmap, TextureOptions options)
    : bitmap(std::move(bitmap)),
      options(options),
      canLetGo(!options.keepsPixels),
      fixedSize(this->bitmap.Width(), this->bitmap.Height()),
      hasPixels(true) {}

Texture::Texture(IVec2 size, TextureOptions options, Repaint repaint)
    : options(options), repaint(std::move(repaint)), canLetGo(true), fixedSize(size), hasPixels(false) {}

Texture::Texture(Bitmap painted, TextureOptions options, Repaint repaint)
    : bitmap(std::move(painted)),
      options(options),
      repaint(std::move(repaint)),
      canLetGo(true),
      fixedSize(bitmap.Width(), bitmap.Height()),
      hasPixels(true) {}

const Bitmap& Texture::Pixels() const {
    if (!hasPixels && repaint) {
        bitmap = repaint();
        hasPixels = true;
    }
    return bitmap;
}

bool Texture::LetGoOfPixels() {
    if (!canLetGo || !hasPixels) return false;
    hasPixels = false;
    bitmap = {};
    return true;
}

TexturePtr MakeRenderTexture(IVec2 size) {
    return MakeTexture(Bitmap(std::max(size.x, 1), std::max(size.y, 1), kBlack),
                       {.wrap = Wrap::Clamp, .mipmaps = false});
}

}  // namespace busline
