/*
 * Paints the ground-floor shop fronts, each two tiles wide, with one function for each trade.
 * `PaintShopFront` lays a back wall, lets the trade paint its wares between the piers, copies the
 * result to the night lights and then adds the shade and the sill. The trades share helpers for
 * shelves, counters and glass, and draw from back to front, since later shapes cover earlier ones.
 * Random choices come from the tile's own generator, so adding or removing a draw changes what
 * follows in that front.
 */
#include <array>

#include "art/city/textures/atlas_tile.h"

namespace busline::art {
namespace {

constexpr std::array kGoods{Hex(0xE5484D), Hex(0xF3CB47), Hex(0x33A0E8), Hex(0x3CB45A),
                            Hex(0xF08A30), Hex(0xF4F0E4), Hex(0xD860A8), Hex(0x7858C8)};
constexpr Color kWood = Hex(0x7A4E2C);
/// The opening between the piers.
constexpr float kLeft = 12, kWidth = 232, kTop = 14, kHeight = 108;

// Boards lie at 42, 61, 80, 99 and 118. Goods are at most 15 high, so they stay clear of the board
// above, which ends 16 pixels over the next one.
void Shelves(AtlasTile& tile, float x, float width) {
    for (float shelf = 42; shelf < 120; shelf += 19) {
        for (float at = x + 2; at < x + width - 10;) {
            const Vec2 size{tile.rng.Range(5, 10), tile.rng.Range(9, 15)};
            const Color color = tile.rng.Pick(kGoods);
            // Goods stand in pairs of one size and colour. The check is repeated for the second,
            // because a pair may reach the end of the shelf; goods are at most 10 wide, so none
            // passes it.
            for (int i = 0; i < 2 && at < x + width - 10; ++i, at += size.x + 1) {
                tile.Fill(at, shelf - size.y, size.x, size.y, color, 1);
            }
        }
        tile.Fill(x, shelf, width, 3, Hex(0xC8A878));
    }
}

void Counter(AtlasTile& tile, float x, float width, Color color) {
    tile.Fill(x, 90, width, 32, color);
    tile.Fill(x + 5, 98, width - 10, 19, color.Shaded(0.8f));
    tile.Fill(x - 2, 87, width + 4, 5, Hex(0xEEE8DC));
}

// Goes over the finished interior, as its pane is a thin tint. Trades that don't call it look open
// to the street.
void Glazing(AtlasTile& tile, Color frame) {
    tile.Fill(kLeft, kTop, kWidth, kHeight, Hex(0xA8D8F0, 0.22f));
    // Posts stand at 12, 70, 128, 186 and 244. The last closes the opening and has no pane to its
    // right, so it gets no streak of light.
    for (float x = kLeft; x <= kLeft + kWidth; x += kWidth / 4) {
        tile.Fill(x - 2, kTop, 4, kHeight, frame);
        if (x < kWidth) tile.Line({x + 12, 84}, {x + 42, 36}, 7, Grey(1, 0.14f));
    }
    tile.Fill(kLeft, 30, kWidth, 3, frame);
    tile.Fill(kLeft, 115, kWidth, 7, frame);
}

void Grocer(AtlasTile& tile) {
    Shelves(tile, kLeft, 150);
    tile.Fill(170, 34, 36, 88, Hex(0x2A2018));
    tile.Fill(212, 48, 30, 74, Hex(0xD83838), 2);
    tile.Fill(216, 60, 22, 52, Hex(0xBCE0EC));
    // Painted after the shelves so that it stands in front of them and hides their lower goods.
    Counter(tile, 24, 90, Hex(0x2C78B8));
}

void Fruiterer(AtlasTile& tile) {
    for (float x = 28; x < 240; x += 25) {
        const Color bunch = tile.rng.Chance(0.7f) ? Hex(0xF4D23C) : Hex(0x8CC03C);
        tile.Line({x, 16}, {x, 36}, 1.5f, Hex(0xC8B890));
        for (int i = 0; i < 12; ++i) {
            tile.Disc({x + tile.rng.Range(-6, 6), tile.rng.Range(36, 58)}, 4, bunch.Shaded(tile.rng.Range(0.8f, 1)));
        }
    }
    // Six crates across and two down, below the hanging bunches, whose discs end at 62.
    PaintFruit(tile, {{kLeft, 74}, {kLeft + kWidth, 122}}, kWidth / 6);
}

void Draper(AtlasTile& tile) {
    tile.Fill(kLeft, kTop, kWidth, kHeight, Hex(0xC8B098));
    for (float x = 20; x < 226; x += 29) {
        const Color cloth = tile.rng.Pick(kGoods);
        tile.Disc({x + 11, 44}, 5, Hex(0x6A4A38));
        tile.Fill(x + 3, 50, 16, 24, cloth, 4);
        tile.Fill(x, 70, 22, 42, cloth, 4);
        tile.Line({x + 5, 53}, {x + 18, 88}, 4, Hex(0xF8DC80));
    }
    Glazing(tile, Hex(0x30343C));
}

void TeaRoom(AtlasTile& tile) {
    tile.Fill(kLeft, kTop, kWidth, kHeight, Hex(0x5C8C78));
    for (float x = 140; x < 230; x += 52) {
        tile.Fill(x, 40, 38, 28, Hex(0xF4ECD0));
        tile.Disc({x + 19, 54}, 9, Hex(0xD88838));
        tile.Fill(x - 2, 94, 42, 4, Hex(0xE84840));
        tile.Fill(x + 17, 98, 4, 24, Hex(0x30282A));
    }
    tile.Fill(22, 50, 96, 38, Hex(0xF8ECC0));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 7; ++column) tile.Fill(26 + column * 13, 54 + row * 11, 11, 7, Hex(0xC87828), 3);
    }
    Counter(tile, 22, 96, kWood);
}

void Chemist(AtlasTile& tile) {
    tile.Fill(kLeft, kTop, kWidth, kHeight, Hex(0xC8DCD8));
    Shelves(tile, kLeft, 114);
    // Both bars of the cross have their middle at (214, 68).
    tile.Fill(207, 48, 14, 40, Hex(0x20A858));
    tile.Fill(194, 61, 40, 14, Hex(0x20A858));
    Glazing(tile, Hex(0xF0F0F0));
}

void Ironmonger(AtlasTile& tile) {
    Shelves(tile, 150, 94);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 5; ++column)
            tile.Fill(20 + column * 22, 36 + row * 22, 17, 16, tile.rng.Pick(kGoods), 4);
    }
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Three is odd, so the parity changes from row to row as well as along a row, which
            // gives a chequered stack.
            const bool isDark = (row * 3 + column) % 2 == 0;
            tile.Fill(18 + column * 38, 84 + static_cast<float>(row) * 9.5f, 34, 9, Grey(isDark ? 0.1f : 0.15f), 4);
        }
    }
}

/// A counter, chairs and framed pictures: it serves for any trade that has no wares to show.
void Office(AtlasTile& tile) {
    tile.Fill(kLeft, kTop, kWidth, kHeight, Hex(0xC8A888));
    for (float x = 26; x < 230; x += 58) {
        tile.Fill(x, 42, 30, 34, kWood);
        tile.Fill(x + 3, 45, 24, 28, Lerp(tile.rng.Pick(kGoods), kWhite, 0.5f));
        // The counter fills the left side up to 118, so chairs stand under the last two pictures
        // alone, at 142 and 200.
        if (x < 130) continue;
        tile.Fill(x + 4, 86, 22, 22, Hex(0xA83038), 5);
        tile.Fill(x + 13, 108, 4, 12, Hex(0x30282A));
    }
    Counter(tile, 22, 96, Hex(0x3C6C90));
    Glazing(tile, kWood);
}

void Gadgets(AtlasTile& tile) {
    tile.Fill(kLeft, kTop, kWidth, kHeight, Hex(0x40508C));
    for (int i = 0; i < 12; ++i) {
        const int column = i % 6;
        const int row = i / 6;
        tile.Fill(20 + column * 38, 38 + row * 25, 28, 20, Grey(0.08f), 2);
        tile.Fill(22 + column * 38, 40 + row * 25, 24, 16, tile.rng.Pick(kGoods));
    }
    Counter(tile, 24, 130, Hex(0xE8A020));
    Glazing(tile, Hex(0xC83038));
}

}  // namespace

// Fills the area with two rows of crates. A crate must be more than 10 wide and 13 high, or the
// ranges for the fruit turn round.
void PaintFruit(AtlasTile& tile, Rect area, float crateWidth) {
    constexpr std::array kFruit{Hex(0xF09020), Hex(0xE03C30), Hex(0x78B838), Hex(0xF4D23C), Hex(0x8A4888)};
    const float crateHeight = area.Size().y / 2;
    // The spare pixel stops a rounding error in the sums from starting one more crate at the far
    // edge.
    for (float y = area.min.y; y < area.max.y - 1; y += crateHeight) {
        for (float x = area.min.x; x < area.max.x - 1; x += crateWidth) {
            const Color fruit = tile.rng.Pick(kFruit);
            tile.Fill(x, y, crateWidth, crateHeight, kWood);
            tile.Fill(x + 2, y + 1, crateWidth - 4, crateHeight - 6, fruit.Shaded(0.5f));
            // The number of fruits follows the crate's area: 38.7 by 24 pixels gives 36 of them.
            for (int i = 0; i < crateWidth * crateHeight / 26; ++i) {
                // The lowest fruit ends 5.4 pixels above the crate's bottom, which leaves the
                // front board in view.
                const Vec2 at{x + tile.rng.Range(5, crateWidth - 5), y + tile.rng.Range(4, crateHeight - 9)};
                tile.Disc(at, 3.6f, fruit.Shaded(tile.rng.Range(0.8f, 1.1f)));
            }
        }
    }
}

// The tile must be in an even column, as the painting runs on into the tile to its right. `index`
// runs from 0 to below `kShopFrontCount`, and the table's order must match `Trade`, because
// `ShopFrontUv` finds a front by that number.
void PaintShopFront(AtlasTile& tile, int index) {
    constexpr std::array<void (*)(AtlasTile&), kShopFrontCount> kTrades{Grocer,  Fruiterer,  Draper, TeaRoom,
                                                                        Chemist, Ironmonger, Office, Gadgets};
    tile.Fill(kLeft, kTop, kWidth, kHeight, Hex(0x54402E));
    kTrades[index](tile);
    // The tint keeps more red than blue, for a warm light. It comes before the shade and the sill
    // so that neither is copied into the night picture.
    tile.LightUp(kLeft, kTop, kWidth, kHeight, {0.84f, 0.72f, 0.5f});
    tile.ShadeBelow(0, 0, 2 * kTilePixels, 56, 0.5f);
    tile.Fill(0, 122, 2 * kTilePixels, 6, Hex(0x8C8478));
}

}  // namespace busline::art
