#pragma once

#include <functional>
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

/// Paints the same pixels again, at the same size.
using Repaint = std::function<Bitmap()>;

/// A picture to draw with. Texture coordinates run from (0, 0) at its bottom left to (1, 1) at its top right.
/// Any thread may make one; it reaches the graphics card when it is first drawn.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureOptions options = {});
    /// Painted when its pixels are first asked for, and again whenever they are asked for after the graphics card has
    /// had them. It suits a large picture that lives long and may wait long to be shown, and it is never edited.
    Texture(IVec2 size, TextureOptions options, Repaint repaint);
    /// The same, with its first painting done already: it lets go of it once the graphics card has it. Made through
    /// `MakePaintedTexture`, it also lets go of a painting that the card is slow to take.
    Texture(Bitmap painted, TextureOptions options, Repaint repaint);
    /// White, covering as much as the map says. It keeps its pixels, has no mipmaps and is edited with `EditCoverage`.
    Texture(CoverageMap coverage, Wrap wrap);

    int minMipLevel = 0;  ///< 1 draws it in the world at half its size at most, 2 at a quarter.

    /// Any thread may ask, also of a texture whose pixels have gone.
    IVec2 Size() const {
        if (isCoverage) return {coverage.Width(), coverage.Height()};
        return canLetGo ? fixedSize : IVec2{bitmap.Width(), bitmap.Height()};
    }
    /// Empty once they have gone to the graphics card, unless they can be painted again. Main thread only then.
    const Bitmap& Pixels() const;
    /// When its pixels have gone for good, the graphics card's copy is the only one.
    bool IsOnlyOnTheCard() const { return !hasPixels && !repaint; }
    /// Main thread only, once the graphics card has its own copy. Tells whether they went.
    bool LetGoOfPixels();
    const TextureOptions& Options() const { return options; }
    /// Ends a drawing. A first painting made by `MakePaintedTexture` that has waited through more than so many drawings
    /// without the graphics card taking it is let go, so that a screen made but never shown holds no pixels. It is
    /// painted again if it is ever shown. Main thread only. Tells whether any went.
    static bool LetGoOfUnshownPaintings(int drawings);

    bool IsCoverage() const { return isCoverage; }
    /// Of a texture made from a `CoverageMap`, which keeps it.
    const CoverageMap& Coverage() const { return coverage; }

    /// For a picture that changes. Main thread only.
    Bitmap& Edit() {
        ++revision;
        ++lookRevision;
        return bitmap;
    }
    CoverageMap& EditCoverage() {
        ++revision;
        ++lookRevision;
        return coverage;
    }
    /// The same, for pixels that nothing has been drawn from yet, such as the room that a new glyph takes: whatever
    /// was drawn with the texture before looks as it did.
    CoverageMap& AddToCoverage() {
        ++revision;
        return coverage;
    }
    /// Counts every edit: the graphics card's copy follows it.
    int Revision() const { return revision; }
    /// Counts the edits that may change what has been drawn with the texture already.
    int LookRevision() const { return lookRevision; }

private:
    mutable Bitmap bitmap;
    CoverageMap coverage;
    bool isCoverage = false;
    TextureOptions options;
    Repaint repaint;
    bool canLetGo;
    IVec2 fixedSize;
    int revision = 0;
    int lookRevision = 0;
    mutable bool hasPixels;
};

using TexturePtr = std::shared_ptr<Texture>;

inline TexturePtr MakeTexture(Bitmap bitmap, TextureOptions options = {}) {
    return std::make_shared<Texture>(std::move(bitmap), options);
}
inline TexturePtr MakeTexture(IVec2 size, TextureOptions options, Repaint repaint) {
    return std::make_shared<Texture>(size, options, std::move(repaint));
}
/// A picture painted ahead of being shown, which can be painted again. Any thread may make one.
TexturePtr MakePaintedTexture(Bitmap painted, TextureOptions options, Repaint repaint);

/// A texture for a `Camera` to draw into.
TexturePtr MakeRenderTexture(IVec2 size);

}  // namespace busline
