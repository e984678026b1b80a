#pragma once

#include "art/city/plan/map_layout.h"
#include "engine/core/random.h"
#include "engine/render/bitmap.h"

namespace busline::art {

/// Every board is this many times as wide as it is high.
inline constexpr float kSignAspect = 4;

/// Where the lettered boards of a town lie in their one texture. Each shows both scripts.
class SignAtlas {
public:
    explicit SignAtlas(const MapLayout& layout);

    /// Texture coordinates.
    static Rect AnyShop(Rng& rng);
    static Rect AnyAdvert(Rng& rng);
    static Rect AnyFactory(Rng& rng);
    static Rect FuelStation();
    Rect Stop(size_t index) const;
    Rect Landmark(size_t index) const;

    Bitmap Paint() const;

private:
    const MapLayout& layout;
};

}  // namespace busline::art
