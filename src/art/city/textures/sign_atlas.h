#pragma once

#include "art/city/plan/map_layout.h"
#include "art/city/textures/wall_atlas.h"
#include "engine/core/random.h"
#include "engine/render/bitmap.h"

namespace busline::art {

/// Every board is this many times as wide as it is high.
inline constexpr float kSignAspect = 4;

/// Where the lettered boards of a town lie in their one texture. Each shows both scripts.
class SignAtlas {
public:
    struct Shop {
        Rect board;
        Trade trade;
    };

    explicit SignAtlas(const MapLayout& layout);

    /// Any number will do: the list goes round.
    static Shop NthShop(size_t number);
    /// Texture coordinates.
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
