/*
 * Paints the wall atlas, a day picture and a half-size picture of the night lights, and tells
 * where its parts lie in texture coordinates. `PaintWallAtlas` covers the day picture with
 * plaster, then runs one painter per strip on each of its eight tiles. Painters work from back to
 * front and vary by column or by the tile's generator. The order of the painters, of `Strip`,
 * `Emblem` and `Trade`, and the sums in the `...Uv` functions must agree, or walls would show the
 * wrong picture.
 */
#include "art/city/textures/wall_atlas.h"

#include <array>

#include "art/city/textures/atlas_tile.h"
#include "art/tools/painter.h"

namespace busline::art {
namespace {

constexpr float kTile = kTilePixels;
constexpr Color kGlass = Hex(0x3A5C7C);
constexpr Color kTeak = Hex(0x74462A);
constexpr std::array kCurtains{Hex(0xF4E4C0), Hex(0xE89078), Hex(0x98D0C8), Hex(0xF0C860)};
constexpr std::array kRoomLights{Hex(0xFFC870), Hex(0xFFD898), Hex(0xF0A850), Hex(0xB8D8E0)};

// `lights` is the number of panes side by side. Curtains and night light are drawn by separate
// chances, so a window may have both, one or neither.
void Pane(AtlasTile& tile, float x, float y, float width, float height, int lights, Color frame) {
    tile.Fill(x - 3, y - 3, width + 6, height + 6, frame);
    tile.Fill(x, y, width, height, kGlass);
    tile.Fill(x, y, width, height * 0.45f, Hex(0x88B8DC, 0.45f));
    if (tile.rng.Chance(0.6f))
        tile.Fill(x, y, width * tile.rng.Range(0.2f, 0.4f), height, tile.rng.Pick(kCurtains).Shaded(0.8f));
    if (tile.rng.Chance(0.55f)) tile.Shine(x, y, width, height, tile.rng.Pick(kRoomLights).Shaded(0.85f));
    tile.ShadeBelow(x, y, width, 9, 0.55f);
    // Bars are also painted black among the lights, so that they stand dark against a lit room.
    const auto bar = [&](float left, float top, float wide, float high) {
        tile.Fill(left, top, wide, high, frame);
        tile.Shine(left, top, wide, high, kBlack);
    };
    // A window 76 wide at 26 with three lights gets bars centred at about 51.3 and 76.7.
    for (int i = 1; i < lights; ++i) bar(x + width * i / lights - 1.5f, y, 3, height);
    bar(x, y + height * 0.28f, width, 2.5f);
}

void Ledge(AtlasTile& tile, float x, float y, float width) {
    // The shadow starts at the ledge's lower edge and falls on what is already there, so draw the
    // wall or window first.
    tile.ShadeBelow(x + 1, y + 5, width - 2, 10, 0.4f);
    tile.Fill(x, y, width, 5, kWhite);
}

void Louvres(AtlasTile& tile, float x, float y, float width, float height, Color color) {
    tile.Fill(x, y, width, height, color);
    for (float slat = y + 4; slat < y + height - 4; slat += 5) tile.Fill(x + 3, slat, width - 6, 2, Grey(0, 0.35f));
}

void Windows(AtlasTile& tile) {
    Pane(tile, 26, 38, 76, 52, 3, kWhite);
    Ledge(tile, 18, 27, 92);
    Ledge(tile, 21, 93, 86);
}

void Shutters(AtlasTile& tile) {
    constexpr Color kPaint = Hex(0x3C7C74);
    Pane(tile, 44, 32, 40, 62, 2, kWhite);
    // In columns 2 and 6 both shutters move in by 22 and meet at 64, which hides the window.
    const float shut = tile.column % 4 == 2 ? 22 : 0;
    // `Pane` may have lit the room, and closed shutters must not glow.
    if (shut > 0) tile.Shine(40, 28, 48, 70, kBlack);
    Louvres(tile, 20 + shut, 29, 22, 68, kPaint);
    Louvres(tile, 86 - shut, 29, 22, 68, kPaint);
    Ledge(tile, 34, 98, 60);
}

void Arches(AtlasTile& tile) {
    tile.Disc({64, 48}, 30, kWhite);
    tile.Disc({64, 48}, 23, kGlass);
    for (const float angle : {-45.0f, 0.0f, 45.0f}) {
        // Pixels count downwards, so taking the direction away from the middle sends the spokes up
        // into the arch.
        tile.Line({64, 48}, Vec2{64, 48} - ToPlan(Yaw(angle) * kForward) * 24.0f, 2, kWhite);
    }
    // Covers the lower half of the discs, leaving a half-round light above the window.
    tile.Fill(34, 48, 60, 56, kWhite);
    Pane(tile, 42, 51, 44, 50, 2, Hex(0xEFE8DC));
    Ledge(tile, 30, 104, 68);
    // Each strip meets the one on the next tile's edge, and together they make a pilaster 16 wide.
    for (const float x : {0.0f, 120.0f}) tile.Fill(x, 0, 8, kTile, kWhite);
    tile.Fill(8, 0, 2, kTile, Grey(0, 0.18f));
}

void BalconyDoors(AtlasTile& tile) {
    Pane(tile, 20, 32, 42, 90, 2, kTeak);
    tile.Fill(20, 96, 42, 26, kTeak);
    // The wooden lower part of the door covers glass that may have been lit, so its light is wiped
    // too.
    tile.Shine(20, 96, 42, 26, kBlack);
    Pane(tile, 76, 32, 34, 48, 2, kTeak);
}

void GlassBands(AtlasTile& tile) {
    Pane(tile, 3, 28, 122, 66, 3, Hex(0xC8D0D8));
    // Runs the full width, over the frames at the tile's edges, so that the band of glass goes on
    // from tile to tile.
    tile.Fill(0, 28, kTile, 66, Hex(0x40B0D8, 0.3f));
    Ledge(tile, 0, 98, kTile);
}

void Cottage(AtlasTile& tile) {
    tile.Fill(0, 110, kTile, 18, Hex(0x98685A));
    for (float x = 44; x < 84; x += 11) tile.Fill(x, 18, 7, 7, Grey(0.3f));
    // Columns 1, 4 and 7 have a door; the others have a window.
    if (tile.column % 3 != 1) {
        Pane(tile, 36, 42, 56, 46, 3, kTeak);
        Ledge(tile, 30, 91, 68);
        return;
    }
    tile.Fill(38, 34, 52, 94, kWhite);
    tile.Fill(42, 38, 44, 90, kTeak);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column)
            tile.Fill(46 + column * 20, 44 + row * 41, 16, 35, kTeak.Shaded(0.72f));
    }
}

void Arcade(AtlasTile& tile) {
    // The radius is half the width, which makes the top a half circle around (64, 66). The next
    // fill squares off the lower corners.
    tile.Fill(12, 14, 104, 114, kWhite, 52);
    tile.Fill(12, 66, 104, 62, kWhite);
    tile.Disc({64, 66}, 45, Hex(0x60544C));
    tile.Fill(19, 66, 90, 62, Hex(0x9C8068));
    tile.ShadeBelow(19, 66, 90, 36, 0.42f);
    for (float y = 22; y < kTile; y += 2) {
        // Half the width of the arch at this row: at y = 22 it is the root of 2025 - 1936, about
        // 9.4. The loop starts below the top of the circle at 21, so the root is never of a
        // negative number.
        const float half = y < 66 ? std::sqrt(45 * 45 - (66 - y) * (66 - y)) : 45;
        // Two rows of the day picture are one row of lights. The glow fades downwards, from a
        // shade of about 0.97 at the top to 0.36 at the bottom.
        tile.Shine(64 - half, y, 2 * half, 2, Hex(0xB07838).Shaded(1.1f - y / 170));
    }
    // Comes after the glow so that its bars and lit panes show against it. Even columns get a
    // door, odd ones a window.
    Pane(tile, 44, 62, 40, tile.column % 2 == 0 ? 62 : 38, 2, kTeak);

    for (const float x : {0.0f, 106.0f}) Ledge(tile, x, 62, 22);
}

void Plaster(AtlasTile& tile) {
    for (int i = 0; i < 5; ++i) {
        // The furthest left edge plus the greatest width is 112 + 16 = 128, so no streak leaves
        // the tile.
        tile.ShadeBelow(tile.rng.Range(0, 112), 0, tile.rng.Range(4, 16), tile.rng.Range(20, 80), 0.09f);
    }
}

void Railing(AtlasTile& tile) {
    tile.Fill(0, 0, kTile, kTile, kWhite);
    // The dark gaps and the white bars between them are both 8 wide, and the rhythm holds across
    // the edge of the tile.
    for (float x = 5; x < kTile; x += 16) tile.Fill(x, 24, 8, 82, Hex(0x485058), 4);
}

void RoofTiles(AtlasTile& tile) {
    for (float y = 0; y < kTile; y += 16) {
        for (float x = 0; x < kTile; x += 8) {
            tile.Fill(x, y, 8, 16, Grey(tile.rng.Range(0.76f, 1)));
            tile.Fill(x, y, 2, 16, Grey(0, 0.22f));
        }
        // Drawn after the whole row, so that the row above seems to overlap it.
        tile.ShadeBelow(0, y, kTile, 5, 0.45f);
    }
}

void Sheet(AtlasTile& tile) {
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column)
            tile.Fill(column * 32, row * 64, 32, 64, Grey(tile.rng.Range(0.82f, 0.98f)));
    }
    for (int i = 0; i < 4; ++i) {
        tile.Fill(tile.rng.Range(0, 110), tile.rng.Range(0, 90), 14, 36, Hex(0xA85C30, 0.16f), 6);
    }
    // Ribs are 8 apart and a sheet is 32 wide, so they keep step from sheet to sheet and from tile
    // to tile.
    for (float x = 0; x < kTile; x += 8) tile.Fill(x, 0, 3, kTile, Grey(0, 0.18f));
    tile.ShadeBelow(0, 64, kTile, 4, 0.3f);
}

void Stone(AtlasTile& tile) {
    tile.Fill(0, 0, kTile, kTile, Grey(0.56f));
    for (float y = 0; y < kTile; y += 16) {
        for (float x = 0, width = 0; x < kTile; x += width) {
            // A stone that starts past 88 takes the rest of the row. The last one is thus between
            // 8 and 40 wide, never a sliver.
            width = x > 88 ? kTile - x : tile.rng.Range(18, 32);
            tile.Fill(x + 1, y + 1, width - 2, 14, Grey(tile.rng.Range(0.72f, 1)), 3);
        }
    }
}

void Awning(AtlasTile& tile) {
    constexpr std::array<std::array<uint32_t, 2>, kAwningCount> kCloths{{{0xE04038, 0xFFF6E8},
                                                                         {0x2080D0, 0xFFF6E8},
                                                                         {0x28A058, 0xFFF6E8},
                                                                         {0xF8C030, 0xE86828},
                                                                         {0x18A0A0, 0x148888},
                                                                         {0xF08828, 0xFFF6E8},
                                                                         {0xB82848, 0x9C203C},
                                                                         {0x2858B0, 0xF8D040}}};
    // An even number of stripes ends on the second colour, so the pattern goes on when the same
    // cloth repeats.
    for (int i = 0; i < 16; ++i) tile.Fill(i * 8, 0, 8, kTile, Hex(kCloths[tile.column][i % 2]));
}

void ClockFace(AtlasTile& tile) {
    constexpr Vec2 kMiddle{64};
    constexpr Color kInk = Hex(0x202838);
    const auto toward = [&](float hour, float reach) {
        // An hour is 30 degrees. Twelve is turned by 180 because pixels count downwards, which
        // puts it at the top.
        return kMiddle + ToPlan(Yaw(180 - hour * 30) * kForward) * reach;
    };
    tile.Disc(kMiddle, 60, kInk);
    tile.Disc(kMiddle, 54, Hex(0xFFFAE8));
    for (float hour = 0; hour < 12; ++hour) tile.Line(toward(hour, 42), toward(hour, 50), 4, kInk);
    // The short hand stands a fifth of the way from 10 to 11, to go with the long hand at 2: about
    // ten past ten.
    tile.Line(kMiddle, toward(10.2f, 28), 6, kInk);
    tile.Line(kMiddle, toward(2, 40), 4, kInk);
}

void RoadSign(AtlasTile& tile, std::string_view icon, Color ground, Color ink) {
    tile.Fill(0, 0, kTile, kTile, ink);
    tile.Fill(7, 7, 114, 114, ground, 10);
    tile.Icon(icon, {{16, 16}, {112, 112}}, ink);
}

void Emblems(AtlasTile& tile) {
    const auto emblem = static_cast<Emblem>(tile.column);
    switch (emblem) {
        case Emblem::Plain:
        case Emblem::Floodlit:
            tile.Fill(0, 0, kTile, kTile, kWhite);
            // Lights the top quarter alone, which is where `EmblemUv` points for `Floodlit`; the
            // middle, used for `Plain`, stays dark. Returning here skips the `LightUp` below, as
            // do fruit and the air cooler.
            return tile.Shine(0, 0, kTile, kTile / 4, Hex(0x78704C));
        case Emblem::Lamp: tile.Fill(0, 0, kTile, kTile, Hex(0xFFF4D8)); break;
        case Emblem::Clock: ClockFace(tile); break;
        case Emblem::BusStop: RoadSign(tile, "directions_bus", Hex(0x1C68C8), kWhite); break;
        case Emblem::Railway: RoadSign(tile, "train", Hex(0xF8C820), Grey(0.1f)); break;
        case Emblem::Pump: RoadSign(tile, "local_gas_station", Hex(0xE03C34), kWhite); break;
        case Emblem::Fruit: return PaintFruit(tile, {{0, 0}, Vec2{kTile}}, kTile / 3);
        case Emblem::AirCooler: tile.Disc({52, 64}, 42, Grey(0.35f)); return Louvres(tile, 100, 20, 22, 88, Grey(0.8f));
    }
    tile.LightUp(0, 0, kTile, kTile, Grey(emblem == Emblem::Lamp ? 1 : 0.7f));
}

void Shops(AtlasTile& tile) {
    // A front covers two tiles, so odd columns must paint nothing: they come later and would spoil
    // its right half.
    if (tile.column % 2 == 0) PaintShopFront(tile, tile.column / 2);
}

void MoreShops(AtlasTile& tile) {
    if (tile.column % 2 == 0) PaintShopFront(tile, kShopFrontCount / 2 + tile.column / 2);
}

}  // namespace

// The first strip is at the top of the bitmap but has the highest coordinates: strip 0 runs from
// 15.03 / 16 to 15.97 / 16. `firstTile` and `tiles` may be fractions.
Rect StripUv(Strip strip, float firstTile, float tiles) {
    // Kept off the strip's edges, where the smaller copies of the texture blend it with its neighbours.
    constexpr float kMargin = 0.03f;
    const float top = kStripCount - static_cast<float>(strip);
    return {{firstTile / kTilesAcross, (top - 1 + kMargin) / kStripCount},
            {(firstTile + tiles) / kTilesAcross, (top - kMargin) / kStripCount}};
}

Rect EmblemUv(Emblem emblem) {
    if (emblem == Emblem::Floodlit) {
        // It is the top of the plain tile.
        const Rect plain = StripUv(Strip::Emblems, 0, 1);
        // About 18 pixels below the top of the tile, well inside its 32 lit rows.
        const Vec2 point = plain.min + plain.Size() * Vec2{0.5f, 0.88f};
        return {point, point};
    }
    const Rect tile = StripUv(Strip::Emblems, static_cast<float>(emblem) + 0.02f, 0.96f);
    // One point gives an even colour however large the surface is.
    return emblem == Emblem::Plain || emblem == Emblem::Lamp ? Rect{tile.Center(), tile.Center()} : tile;
}

Rect ShopFrontUv(Trade trade) {
    const int index = static_cast<int>(trade);
    constexpr int kAcross = kTilesAcross / 2;
    // Trade 6 lies in the second strip at tile (6 % 4) * 2 = 4, where `MoreShops` paints it.
    return StripUv(index < kAcross ? Strip::Shops : Strip::MoreShops, static_cast<float>(index % kAcross) * 2, 2);
}

WallAtlas PaintWallAtlas() {
    constexpr IVec2 kSize{kTilesAcross * kTilePixels, kStripCount * kTilePixels};
    // One painter for each strip, in the order of `Strip`.
    constexpr std::array<void (*)(AtlasTile&), kStripCount> kPainters{
        Windows, Shutters,  Arches, BalconyDoors, GlassBands, Cottage,   Arcade, Plaster,
        Railing, RoofTiles, Sheet,  Stone,        Shops,      MoreShops, Awning, Emblems};

    WallAtlas atlas{Bitmap(kSize.x, kSize.y), Bitmap(kSize.x / kLightsReduction, kSize.y / kLightsReduction, kBlack)};
    const Bitmap plaster = Shade(256, 256, [](Vec2 uv) { return Grey(0.87f + 0.09f * TiledNoise(uv, 6, 4)); });
    for (int y = 0; y < kSize.y; ++y) {
        // The plaster fits a whole number of times each way, so it isn't cut at the atlas's edges.
        for (int x = 0; x < kSize.x; ++x) atlas.day.At(x, y) = plaster.At(x % plaster.Width(), y % plaster.Height());
    }
    for (int index = 0; index < kStripCount * kTilesAcross; ++index) {
        const auto strip = static_cast<Strip>(index / kTilesAcross);
        AtlasTile tile(atlas, strip, index % kTilesAcross);
        kPainters[index / kTilesAcross](tile);
        // Shades the top of the wall strips after their painters, in the day picture alone, so lit
        // windows keep their brightness.
        if (strip <= Strip::Arcade) tile.ShadeBelow(0, 0, kTile, 20, 0.28f);
    }
    return atlas;
}

}  // namespace busline::art
