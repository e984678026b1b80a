/*
 * Supplies the building blocks that the garage's screens share: pages with a header, the side
 * sheet, the stage beside it, shelves of cards, the details bar and the popup for too few coins.
 * Screens, sheets and shelves are nested in that order, and AddShelfItem then fills a shelf card
 * by card. Pages, popups, the details bar and marks start hidden, and the components that receive
 * them decide when they show.
 */
#include "scenes/garage/garage_parts.h"

namespace busline::garage {
namespace {

constexpr Vec2 kCell{292, 280};
constexpr float kCellPadding = 10;
// The card's width less its padding on both sides: 292 - 20 = 272.
constexpr Vec2 kCellPicture{kCell.x - 2 * kCellPadding, 172};
constexpr float kShowcaseRadius = 14;

}  // namespace

// Returns the page along with what AddHeader made, which also answers to Escape.
Screen AddScreen(const Garage& garage, std::string name, const ui::Text& title) {
    SceneObject& page = ui::Page(garage.screenLayer, std::move(name)).Hidden();
    return {page, AddHeader(garage.menu, page, title).Keys({Key::Escape})};
}

void LookFrom(const Garage& garage, SceneObject& page, View view) {
    auto& viewpoint = page.Add<GarageViewpoint>();
    viewpoint.orbit = garage.showroom.orbit;
    viewpoint.yaw = view.yaw;
    viewpoint.distance = view.distance;
}

ui::Widget<VerticalLayout> AddSheet(SceneObject& page) {
    // Fill sets the distances from the top and bottom. The anchors then move to the right edge,
    // stretched over its height, and the right pivot makes the width grow to the left.
    auto edge = ui::Node(page, "SheetPlace").Fill({0, 0, kHeaderHeight, ui::kMargin});
    edge->SetAnchors(ui::kBottomRight, ui::kTopRight);
    edge->SetPivot(ui::kRight);
    // Changes x alone; y still carries the unequal distances at top and bottom.
    edge->SetAnchoredPosition({-ui::kMargin, edge->AnchoredPosition().y});
    auto sheet = ui::Panel(edge.Width(kSheetWidth), {.padding = ui::kGap, .gap = 16}).Fill();
    sheet->verticalAlign = Align::Start;
    return sheet;
}

SceneObject& AddStage(SceneObject& page) {
    // The room left of the sheet. Its right inset has two margins: one outside the sheet and one
    // between sheet and stage.
    return ui::Node(page, "Stage").Fill({ui::kMargin, kSheetWidth + 2 * ui::kMargin, kHeaderHeight, ui::kMargin});
}

// Hides the object and enters it in the showroom's list for that bus. The lists must have been
// sized already, or `at` throws.
SceneObject& ForBus(const Garage& garage, art::BusKind kind, SceneObject& object) {
    object.SetActive(false);
    garage.showroom.shownWithBus.at(static_cast<size_t>(kind)).emplace_back(object);
    return object;
}

ui::Widget<Image> AddShowcase(SceneObject& parent, Vec2 size, TextureSource picture) {
    auto ground = ui::Shape(parent, Hex(0x4A6FA8), size, kShowcaseRadius).Named("Showcase");
    ground->bottomTint = Grey(0.5f);
    // Has no sprite and no colour yet, so the ground alone is seen until DeferredPicture has the
    // picture.
    auto image = ui::Picture(ground, SpritePtr{}, {0, 0}).Fill().Tint(kClear);
    image->cornerRadius = kShowcaseRadius;
    image.Add<DeferredPicture>().source = std::move(picture);
    return ground;
}

ui::Widget<HorizontalLayout> AddPrice(SceneObject& parent, std::string figure, float size) {
    auto row = ui::Row(parent, {.gap = 10}).Named("Price");
    ui::Picture(row, "coin", Vec2{size + 4});
    ui::Value(row, std::move(figure)).TextSize(size);
    // Returns the whole row, so hiding it hides the coin together with the figure.
    return row;
}

ui::Widget<HorizontalLayout> AddTag(SceneObject& parent, const ui::Text& text, std::string icon, Color color,
                                    float size) {
    auto row = ui::Row(parent, {.gap = 8}).Named("Tag");
    ui::Icon(row, std::move(icon), size + 4, color);
    ui::Body(row, text).TextSize(size).Bold().OneLine().Tint(color);
    return row;
}

Refusal AddRefusal(SceneObject& parent, const ui::Text& message) {
    SceneObject& popup = ui::Modal(parent, "NotEnoughCoins").Hidden();
    auto panel = ui::Panel(popup, {.size = {720, 0}});
    ui::Picture(panel, "coin", {120, 120});
    Label& words = ui::Title(panel, message).TextSize(40);
    ui::Caption(panel, "GARAGE_EARN_HINT");
    // `popup` refers to an object of the scene and not to a local, so the lambda can still use it
    // after this function has returned.
    ui::Button(panel, "GARAGE_OK", "check", ui::Main).Keys({Key::Escape}).OnClick(popup, [&popup] {
        popup.SetActive(false);
    });
    return {popup, words};
}

// Makes the bar at the foot of the stage and returns its parts for a store to fill in. The refusal
// popup comes from `garage`, so the screens share one.
StoreDetails AddDetails(const Garage& garage, SceneObject& page) {
    auto bar = ui::Panel(AddStage(page), {.size = {1120, 0}, .padding = Padding{32, ui::kGap}});
    bar.Named("Details").At(ui::kBottom).Hidden();
    auto row = ui::Row(bar);
    auto words = ui::Column(row, {.gap = 4}).Grow();
    auto title = ui::Title(words, "").TextSize(40).OneLine().Left();
    auto description = ui::Caption(words, "").Left();
    auto price = ui::Value(row).TextSize(40);
    auto buy = ui::Button(row, "", "check", ui::Main).Named("BuyOrSave").Width(280);
    return {.detailsPanel = bar,
            .titleText = title,
            .descText = description,
            .priceText = price,
            .buyButton = buy,
            .buyButtonLabel = buy.Part<Label>(),
            .notEnoughPanel = garage.refusal,
            .notEnoughMessage = garage.refusalMessage};
}

GarageShelf& AddShelf(SceneObject& sheet) {
    // The shelf goes on the object of the scroll view itself, where AddShelfItem looks for the
    // ScrollView.
    return ui::ScrollGrid(sheet, kCell, {.gap = 16}).view.Grow().Add<GarageShelf>();
}

// Items are appended, so the order of calls gives each its index in `shelf.items`. The caller gets
// the button back to attach what a press does.
ui::Widget<Button> AddShelfItem(GarageShelf& shelf, const StoreListing& listing, TextureSource picture) {
    SceneObject& grid = shelf.Owner().Get<ScrollView>()->content->Owner();
    auto card = ui::Card(grid, {.padding = kCellPadding, .gap = 2}).Named(listing.title);
    AddShowcase(card, kCellPicture, std::move(picture));
    ui::Body(card, listing.title).TextSize(28).Bold().OneLine().Height(44);
    auto status = ui::Row(card, {.size = {0, 40}});

    // A clear shape with a gold border, laid over the whole card to mark the chosen one.
    auto ring = ui::Shape(card, kClear, {0, 0}, 20).Named("Chosen").Fill().Hidden();
    ring->borderWidth = 5;
    ring->borderColor = ui::kGold;

    // Added after the card's contents, so it covers them and the whole card can be pressed.
    auto button = ui::Clickable(card);
    // The price shows at first and both tags are hidden. The three share the status row, whose
    // fixed height of 40 keeps the card's size the same whichever is shown.
    shelf.items.push_back({.button = button,
                           .chosenMark = ring,
                           .priceTag = AddPrice(status, WithThousands(listing.price), 28),
                           .ownedTag = AddTag(status, "GARAGE_OWNED", "inventory_2", ui::kMuted).Hidden(),
                           .fittedTag = AddTag(status, "GARAGE_FITTED", "check_circle", ui::kGreen).Hidden()});
    return button;
}

}  // namespace busline::garage
