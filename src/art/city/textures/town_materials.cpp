/*
 * Makes the materials of a town: the nature materials, with the finishes for walls, signs,
 * asphalt, paving and markings set on top, and night versions of the walls and signs. Asphalt and
 * paving are computed pixel by pixel, while the walls come from the wall atlas and the signs from
 * the caller. A night material is a copy of its day one with light added, so the day materials
 * must be in place first.
 */
#include "art/city/textures/town_materials.h"

#include "art/city/textures/wall_atlas.h"
#include "art/nature/nature_materials.h"
#include "art/tools/painter.h"

namespace busline::art {
namespace {

Bitmap AsphaltTexture() {
    return Shade(256, 256, [](Vec2 uv) {
        return Hex(0x6E6E74).Shaded(0.84f + 0.13f * TiledNoise(uv, 4, 3, 2) + 0.19f * TiledNoise(uv, 128, 1, 5));
    });
}

Bitmap PavingTexture() {
    return Shade(256, 256, [](Vec2 uv) {
        const float grit = 0.92f + 0.14f * TiledNoise(uv, 32, 2, 3);
        // One light and one dark stripe fill a repeat, so each is 2 metres long.
        if (uv.x < kKerbU) return (uv.y < 0.5f ? Hex(0xF4F0E4) : Hex(0x3A3A40)).Shaded(grit);
        const Vec2 slab = uv * 8.0f;
        const IVec2 index{slab};
        const bool isJoint = Repeat(slab.x, 1) < 0.06f || Repeat(slab.y, 1) < 0.06f;
        const Color color = index.x == 1 || index.x == 6 ? Hex(0xC4846A) : Hex(0xD0C0A8);
        // A generator seeded with the slab's number gives all pixels of that slab the same shade;
        // one generator shared by all pixels would give noise.
        return color.Shaded(grit * (isJoint ? 0.76f : Rng(index.x * 8 + index.y).Range(0.92f, 1.04f)));
    });
}

// Works on a copy, so the day material stays as it is.
MaterialPtr Shining(const MaterialPtr& day, TexturePtr lights, float strength) {
    Material night = *day;
    night.name += "Night";
    night.emissionMap = std::move(lights);
    night.emissionColor = Grey(strength);
    night.keywords.insert(kEmissionKeyword);
    return MakeMaterial(std::move(night));
}

}  // namespace

TownMaterials PaintTownMaterials(Bitmap signs) {
    WallAtlas walls = PaintWallAtlas();
    SceneryMaterials day = NatureMaterials();
    day[Finish::Walls] = MakeMaterial({.name = "Walls", .texture = MakeTexture(std::move(walls.day), kTownTexture)});
    day[Finish::Signs] = MakeMaterial({.name = "Signs", .texture = MakeTexture(std::move(signs), kTownTexture)});
    day[Finish::Asphalt] = MakeMaterial({.name = "Asphalt", .texture = MakeTexture(AsphaltTexture(), kTownTexture)});
    day[Finish::Paving] = MakeMaterial({.name = "Paving", .texture = MakeTexture(PavingTexture(), kTownTexture)});
    day[Finish::Markings] = MakeMaterial({.name = "Markings", .decalLevel = 1});
    // The signs shine through their own day texture, which both materials share; the walls need
    // the separate picture of their lights.
    return {day, Shining(day[Finish::Walls], MakeTexture(std::move(walls.lights), kTownTexture), 0.95f),
            Shining(day[Finish::Signs], day[Finish::Signs]->texture, 0.65f)};
}

}  // namespace busline::art
