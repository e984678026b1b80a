/*
 * Composes the menu's pictures from SVG drawings and rendered buses. A card is rasterised from its
 * drawing, then gets a soft shadow, then the cut-out of a parked bus on top. Finished cards are
 * cached by path and cut-outs by bus kind, so the nine cards share three bus renders. Preparing
 * the pictures just asks for each one and drops the result, leaving the caches filled.
 */
#include "art/menu/menu_pictures.h"

#include "art/bus/bus.h"
#include "art/sprites/sprites.h"
#include "art/tools/thumbnail.h"
#include "engine/core/resources.h"

namespace busline::art {
namespace {

constexpr int kAvatarCount = 8;
constexpr float kAvatarWidth = 384;
constexpr float kMedalWidth = 96;

constexpr int kCardWidth = 864;
constexpr IVec2 kBusSize{480, 230};
// Centred: (864 - 480) / 2 = 192, so the bus covers x from 192 to 672. The shadow runs from 162 to
// 702, 30 pixels past it at each end.
constexpr IVec2 kBusCorner{(kCardWidth - kBusSize.x) / 2, 322};
constexpr ThumbnailView kBusView{.yaw = 122, .pitch = 3};
constexpr IVec2 kShadowCenter{kCardWidth / 2, 520};
constexpr IVec2 kShadowReach{270, 30};

// `CardPicture` indexes the table of these directly, so the rows must keep the order of
// `CardScene`, and `Count` has no row.
struct CardDesign {
    const char* drawing;
    BusKind bus;
    Color light = kWhite;  ///< On the bus.
};

/// By `CardScene`.
constexpr CardDesign kCards[] = {
    {"career", BusKind::Route},
    {"offroad", BusKind::Nose},
    {"free_drive", BusKind::Coach, Hex(0xFFE2CC)},
    {"sirigama", BusKind::Route},
    {"rozuzoru", BusKind::Nose},
    {"greater_rozuzoru", BusKind::Coach},
    {"sunny", BusKind::Route},
    {"rainy", BusKind::Route, Hex(0xB4C0D2)},
    {"night", BusKind::Route, Hex(0x8C90C0)},
};

std::shared_ptr<const Bitmap> BusCutOut(BusKind kind) {
    return Cached(fmt::format("card bus {}", static_cast<int>(kind)),
                  [&] { return std::make_shared<const Bitmap>(Thumbnail(ParkedBus(kind), kBusSize, kBusView)); });
}

void PaintShadow(Bitmap& picture) {
    for (int y = -kShadowReach.y; y <= kShadowReach.y; ++y) {
        for (int x = -kShadowReach.x; x <= kShadowReach.x; ++x) {
            // This is 1 at the centre, 0 on the ellipse's rim and negative in the corners of the
            // box. The shadow is half black over the inner two thirds and fades in the last third:
            // at x = 225, y = 0 the value is 1/6, which gives an alpha of 0.25.
            const float fromRim = 1 - Length(Vec2{x, y} / Vec2{kShadowReach});
            picture.Blend(kShadowCenter.x + x, kShadowCenter.y + y, Grey(0, 0.5f * SmoothStep(3 * fromRim)));
        }
    }
}

}  // namespace

SpritePtr CardPicture(CardScene scene) {
    const CardDesign& design = kCards[static_cast<size_t>(scene)];
    const std::string path = fmt::format("svg/menu/{}.svg", design.drawing);
    return Cached(path, [&] {
        Bitmap picture = Bitmap::FromSvg(Resources::Read(path).value(), kCardWidth).value();
        // The shadow goes down before the bus, which would otherwise be darkened by it.
        PaintShadow(picture);
        picture.Blend(*BusCutOut(design.bus), kBusCorner, design.light);
        return MakeSprite(std::move(picture));
    });
}

std::vector<SpritePtr> AvatarPictures() {
    std::vector<SpritePtr> portraits;
    for (int i = 0; i < kAvatarCount; ++i) {
        portraits.push_back(SvgSprite(fmt::format("avatars/avatar_{}", i), kAvatarWidth));
    }
    return portraits;
}

std::vector<SpritePtr> MedalPictures() {
    return {SvgSprite("menu/medal_gold", kMedalWidth), SvgSprite("menu/medal_silver", kMedalWidth),
            SvgSprite("menu/medal_bronze", kMedalWidth)};
}

void PrepareMenuPictures() {
    for (int i = 0; i < static_cast<int>(CardScene::Count); ++i) CardPicture(static_cast<CardScene>(i));
    AvatarPictures();
    MedalPictures();
}

}  // namespace busline::art
