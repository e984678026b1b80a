/*
 * Renders models of buses, parts and cabin items into small textures for buttons. Each public
 * function builds a key from all that changes its picture, and on a miss assembles the model,
 * chooses a camera view and passes both to `Picture`. The close views take their frame from the
 * measurements of the bus's design, so they follow the shape of each kind.
 */
#include "art/bus/pictures.h"

#include "art/bus/body/design.h"
#include "art/tools/models.h"
#include "art/tools/thumbnail.h"
#include "engine/core/resources.h"

namespace busline::art {
namespace {

constexpr int kCloseUpWidth = 288;

// The height is computed in integers, with the multiplication first: a width of 288 gives 192.
// Widths divisible by three keep the ratio exact.
TexturePtr Picture(const Model& model, int width, const ThumbnailView& view) {
    return MakeTexture(Thumbnail(model, {width, width * 2 / 3}, view), {.wrap = Wrap::Clamp});
}

// `reach` is half the size of the box along each axis.
Bounds Around(Vec3 center, Vec3 reach) { return {center - reach, center + reach}; }

// The boxes are in metres in the bus's frame. Mud flaps leave the switch for the last return, so
// that every path gives a view; without a `default`, compilers can warn about a new category.
ThumbnailView ViewOf(const BusDesign& design, PartCategory category) {
    const ShellShape& shape = design.shell.shape;
    const Vec3 nose{0, design.BumperHeight(), design.Face().shape.front};
    switch (category) {
        case PartCategory::Bumpers: return {160, 10, Around(nose + kUp * 0.2f, {1.3f, 0.55f, 0.35f})};
        case PartCategory::Grill: return {170, 4, Around(nose + kUp * 0.46f, {0.62f, 0.36f, 0.1f})};
        case PartCategory::Mirrors:
            return {-32, 4,
                    Around({shape.halfWidth + 0.15f, design.DriverEye().y + 0.05f, shape.front - shape.bow - 0.2f},
                           {0.3f, 0.5f, 0.3f})};
        case PartCategory::MudFlaps: break;
    }
    return {-8, -6, Around({shape.halfWidth - 0.33f, 0.38f, shape.rear + 0.2f}, {0.4f, 0.28f, 0.05f})};
}

ThumbnailView ViewOf(const BusDesign& design, CabinItem item) {
    const Shell& shell = design.shell;
    switch (item) {
        case CabinItem::Curtains:
            // Index 2 needs a design with at least three side windows.
            return {96, 2, Around(shell.At(design.SideWindows()[2].Center()), {0.05f, 0.55f, 0.85f})};
        case CabinItem::PartyLights:
            return {150, 8, Around(shell.At({0.6f, shell.shape.eave - 0.15f}), {0.8f, 0.5f, 0.3f})};
        case CabinItem::Garland: return {0, 0, Around(shell.At({0, design.windowTop - 0.1f}), {0.4f, 0.15f, 0.2f})};
        case CabinItem::DashboardElephant: break;
    }
    // The elephant is pictured without its bus, so no box on the shell is given.
    return {-10, 10, {}};
}

}  // namespace

TexturePtr BusPicture(BusKind kind, int skin, int width) {
    return Cached(fmt::format("bus picture {} {} {}", static_cast<int>(kind), skin, width),
                  [&] { return Picture(ParkedBus(kind, skin), width, {.yaw = 130, .pitch = 9}); });
}

TexturePtr PartPicture(BusKind kind, PartCategory category, int variant) {
    return Cached(fmt::format("part picture {} {}", static_cast<int>(kind), BusPartId(category, variant)), [&] {
        // Zeroed choices leave every other category at variant 0, so only the part in question
        // differs.
        PartChoice parts{};
        parts.at(static_cast<size_t>(category)) = variant;
        return Picture(ParkedBus(kind, 0, parts), kCloseUpWidth, ViewOf(DesignOf(kind), category));
    });
}

TexturePtr CabinItemPicture(BusKind kind, CabinItem item) {
    return Cached(fmt::format("cabin item picture {} {}", static_cast<int>(kind), CabinItemId(item)), [&] {
        Model model = CabinItemModel(kind, item);
        // Curtains and party lights are shown with the bus around them; the other two items are
        // pictured alone.
        if (item == CabinItem::Curtains || item == CabinItem::PartyLights) Merge(model, ParkedBus(kind));
        return Picture(model, kCloseUpWidth, ViewOf(DesignOf(kind), item));
    });
}

}  // namespace busline::art
