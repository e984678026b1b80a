/*
 * Manages when a texture's pixels are in memory. They may be given, painted on first use or
 * painted ahead, and are let go of once they are no longer needed; a repaint function brings them
 * back. Paintings made ahead wait in a shared list that drops them if they stay unused too long.
 */
#include "engine/render/texture.h"

#include <mutex>
#include <vector>

namespace busline {
namespace {

/// The paintings made ahead that the graphics card has not taken yet, and the drawings that each has waited through.
/// A cache of the process, like the assets that hold them.
struct WaitingPaintings {
    struct Entry {
        // Weak, so that waiting keeps no texture alive.
        std::weak_ptr<Texture> texture;
        int drawings = 0;
    };

    // Guards the list only, not the pixels of the textures in it.
    std::mutex lock;
    std::vector<Entry> entries;
};

WaitingPaintings& Waiting() {
    static WaitingPaintings waiting;
    return waiting;
}

}  // namespace

// The size is read through `this->bitmap`, since the parameter of that name has been moved from by
// then.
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

Texture::Texture(CoverageMap coverage, Wrap wrap)
    : coverage(std::move(coverage)),
      isCoverage(true),
      options({.wrap = wrap, .mipmaps = false}),
      canLetGo(false),
      fixedSize(this->coverage.Width(), this->coverage.Height()),
      hasPixels(true) {}

// Paints on demand although it is const. Without a repaint function, pixels once let go of stay
// empty.
const Bitmap& Texture::Pixels() const {
    if (!hasPixels && repaint) {
        bitmap = repaint();
        hasPixels = true;
    }
    return bitmap;
}

// Tells whether there was anything to let go of. The size outlives the pixels in fixedSize.
bool Texture::LetGoOfPixels() {
    if (!canLetGo || !hasPixels) return false;
    hasPixels = false;
    bitmap = {};
    return true;
}

bool Texture::LetGoOfUnshownPaintings(int drawings) {
    WaitingPaintings& waiting = Waiting();
    const std::scoped_lock lock(waiting.lock);
    bool hasLetGo = false;
    std::erase_if(waiting.entries, [&](WaitingPaintings::Entry& entry) {
        const TexturePtr texture = entry.texture.lock();
        if (!texture || !texture->hasPixels) return true;  // Gone, or taken by the card, which lets go of it itself.
        // Each call counts as one drawing: with `drawings` at 2, the third call lets go.
        if (++entry.drawings <= drawings) return false;
        hasLetGo |= texture->LetGoOfPixels();
        return true;
    });
    return hasLetGo;
}

TexturePtr MakePaintedTexture(Bitmap painted, TextureOptions options, Repaint repaint) {
    auto texture = std::make_shared<Texture>(std::move(painted), options, std::move(repaint));
    WaitingPaintings& waiting = Waiting();
    const std::scoped_lock lock(waiting.lock);
    waiting.entries.push_back({texture});
    return texture;
}

TexturePtr MakeRenderTexture(IVec2 size) {
    // A side of 0 or less becomes 1.
    return MakeTexture(Bitmap(std::max(size.x, 1), std::max(size.y, 1), kBlack),
                       {.wrap = Wrap::Clamp, .mipmaps = false});
}

}  // namespace busline
