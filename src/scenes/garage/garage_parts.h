#pragma once

#include "game/garage/screens/shelf.h"
#include "game/garage/screens/showroom.h"
#include "scenes/garage/bus_outfit.h"
#include "scenes/menu/menu.h"

// What the garage's screens are put together from.
namespace busline::garage {

/// The garage while it is being built.
struct Garage {
    const Menu& menu;
    GarageShowroom& showroom;
    GarageUIManager& screens;
    SceneObject& screenLayer;
    SceneObject& popupLayer;
    std::vector<BusOutfit> buses;
    /// The notice that coins are short, whose message the refusing shop writes.
    Ref<SceneObject> refusal;
    Ref<Label> refusalMessage;
};

void AddStoreScreen(const Garage& garage, BusCarouselLinearGO& carousel);
void AddModifyScreen(const Garage& garage);
void AddPaintScreen(const Garage& garage);
void AddAccessoriesScreen(const Garage& garage);
void AddInteriorScreen(const Garage& garage);

/// Where the camera looks from. Each holds the longest bus whole, on its door side.
struct View {
    float yaw, distance;
};

inline constexpr View kQuarterView{139, 15.2f};
inline constexpr View kSideView{130, 16};
inline constexpr View kFrontView{158, 13.2f};
inline constexpr View kRearView{20, 13.2f};

inline constexpr float kSheetWidth = 680;

/// A hidden page with a header. Its back button answers to Escape and is still to be connected.
struct Screen {
    SceneObject& page;
    ui::Widget<Button> back;
};

Screen AddScreen(const Garage& garage, std::string name, const ui::Text& title);
void LookFrom(const Garage& garage, SceneObject& page, View view);
/// The column down the right of a page.
ui::Widget<VerticalLayout> AddSheet(SceneObject& page);
/// The room that the sheet leaves for the bus.
SceneObject& AddStage(SceneObject& page);
/// Shows `object` only while the carousel is on that bus.
SceneObject& ForBus(const Garage& garage, art::BusKind kind, SceneObject& object);

/// A picture on a lit ground; it comes a moment after it is first shown.
ui::Widget<Image> AddShowcase(SceneObject& parent, Vec2 size, TextureSource picture);
/// A coin and a figure.
ui::Widget<HorizontalLayout> AddPrice(SceneObject& parent, std::string figure, float size = ui::kBodyText);
/// An icon and a word, such as "Owned".
ui::Widget<HorizontalLayout> AddTag(SceneObject& parent, const ui::Text& text, std::string icon, Color color,
                                    float size = ui::kSmallText);

/// A hidden notice that coins are short.
struct Refusal {
    SceneObject& popup;
    Label& message;
};

Refusal AddRefusal(SceneObject& parent, const ui::Text& message);
/// The bar under the bus that describes and sells the chosen item.
StoreDetails AddDetails(const Garage& garage, SceneObject& page);

/// A scrolling grid for `AddShelfItem`. Its view is the shelf's object.
GarageShelf& AddShelf(SceneObject& sheet);
ui::Widget<Button> AddShelfItem(GarageShelf& shelf, const StoreListing& listing, TextureSource picture);

}  // namespace busline::garage
