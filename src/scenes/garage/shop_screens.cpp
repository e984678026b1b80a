// The three shops behind the modify screen.
#include "art/bus/decals.h"
#include "art/bus/pictures.h"
#include "game/garage/screens/option_tabs.h"
#include "game/garage/store/accessory_choose_button.h"
#include "game/garage/store/garage_store_controller.h"
#include "scenes/garage/catalog.h"
#include "scenes/garage/garage_parts.h"

namespace busline::garage {
namespace {

using Tabs = GarageOptionTabs_Safe;
using DecalTarget = BusRearStickerManager::TargetType;

/// Where each of `art::kPartCategories` stands among the tabs, around the two that the decals need.
constexpr std::array kPartTabs{0, 1, 2, 4};
constexpr Vec2 kTabSize{200, ui::kTouchSize};

// Connects the back button that `AddScreen` leaves open, so the three shops share one way back,
// and hands on just the page.
SceneObject& AddShop(const Garage& garage, std::string name, const ui::Text& title) {
    const auto [page, back] = AddScreen(garage, std::move(name), title);
    back.OnClick(garage.screens, &GarageUIManager::OnClickBackFromSubpanel);
    return page;
}

// Builds one bus's paint shop around its paint manager. A skin's place on the shelf is also its
// index in `paint->skins`: the ownership test, the picture and the click all use that one number,
// so the items have to be added in list order.
void AddSkins(const Garage& garage, SceneObject& page, const BusOutfit& bus) {
    const Ref<Ostrel_VehicleUpgrade_PaintManager> paint = bus.paint;
    paint->details = AddDetails(garage, page);
    paint->details.buyButton->Clicked.Add(paint, &Ostrel_VehicleUpgrade_PaintManager::OnBuyOrSaveClicked);

    auto sheet = AddSheet(page);
    GarageShelf& shelf = AddShelf(sheet);
    shelf.isOwned = [paint](int skin) { return paint->IsOwned(skin); };
    shelf.fitted = [paint] { return paint->CurrentSkinIndex(); };
    for (int skin = 0; skin < std::ssize(paint->skins); ++skin) {
        // The picture is passed as a function that holds its own copies of the bus kind and the
        // index, because it is called for later than this loop runs.
        AddShelfItem(shelf, paint->skins[skin], [kind = bus.kind, skin] {
            return art::BusPicture(kind, skin);
        }).OnClick(paint, [paint, skin] { paint->OnChooseSkin(skin); });
    }
    // This button stands outside the shelf and has no skin index. `SkinButton` gets only the
    // manager to work with.
    ui::Button(sheet, "GARAGE_FACTORY_PAINT", "format_paint").Add<SkinButton>().manager = paint;
}

/// One bus's accessories while they are being built.
struct Counter {
    // The references are good only while `AddAccessories` runs, so callbacks that outlive it must
    // copy what they need out of the counter.
    const Garage& garage;
    const BusOutfit& bus;
    // One bar serves all of the bus's tabs: the part sellers and the decal manager are each given
    // these same details.
    StoreDetails details;
    SceneObject& sheet;
    SceneObject& tabBar;
    Tabs& tabs;
};

// Makes a tab's face and its shelf and enters both at `index`. The list of tabs must already be
// long enough, as `at` refuses an index past the end. The camera view hangs on the shelf and not
// on the page, so that each tab can look from its own side.
GarageShelf& AddTab(const Counter& counter, int index, const std::string& title, View view) {
    auto face = ui::Shape(counter.tabBar, ui::kWellColor, {0, 0}, 16).Named(title);
    auto highlight = ui::Shape(face, ui::kControlColor, {0, 0}, 16).Fill();
    highlight->borderWidth = 3;
    highlight->borderColor = ui::kGreen;
    ui::Body(face, title).TextSize(28).Bold().OneLine().Fill({10, 0});

    GarageShelf& shelf = AddShelf(counter.sheet);
    // The shelves of all tabs lie in the same sheet, so each starts hidden and waits for its tab
    // to be opened.
    shelf.Owner().SetActive(false);
    LookFrom(counter.garage, shelf.Owner(), view);
    counter.tabs.tabs.at(index) = {
        .id = title, .panel = shelf.Owner(), .tabButton = ui::Clickable(face), .buttonImage = highlight};
    return shelf;
}

// The category's number picks both the manager in `bus.parts` and the tab in `kPartTabs`. Category
// 3, for instance, uses `parts[3]` but goes to tab 4, since tab 3 is not for parts.
void AddPartTab(const Counter& counter, art::PartCategory category) {
    const auto place = static_cast<size_t>(category);
    // One name does two jobs: as it stands it is the sellers' server category, and in capitals
    // after "GARAGE_" it is the tab's title.
    const std::string name = catalog::CategoryName(category);
    const Ref<Ostrel_VehicleUpgrade_SpoilerManager> manager = counter.bus.parts[place];
    GarageShelf& shelf = AddTab(counter, kPartTabs[place], "GARAGE_" + ToUpper(name),
                                category == art::PartCategory::MudFlaps ? kRearView : kFrontView);
    // Kept in the order of the variants, so that the shelf can find a seller by its place.
    std::vector<Ref<AccessoryChooseButton>> sellers;
    for (int variant = 0; variant < art::kPartVariantCount; ++variant) {
        const catalog::Item part = catalog::Part(category, variant);
        // Copies the bus kind instead of holding the counter, which is gone by the time a picture
        // is asked for.
        const auto picture = [kind = counter.bus.kind, category, variant] {
            return art::PartPicture(kind, category, variant);
        };
        auto& seller = AddShelfItem(shelf, part, picture).Add<AccessoryChooseButton>();
        seller.targetManager = manager;
        seller.serverCategory = name;
        seller.serverItemId = part.id;
        seller.introTitle = part.title;
        seller.introDescription = part.description;
        seller.manualPrice = part.price;
        seller.unlockedByDefault = part.unlockedByDefault;
        seller.details = counter.details;
        sellers.emplace_back(seller);
    }
    // The list is copied into the function, so this has to come after the loop; before it, the
    // copy would be empty and the lookup would run past its end.
    shelf.isOwned = [sellers](int variant) { return sellers[variant]->IsOwned(); };
    shelf.fitted = [manager] { return manager->SpoilerIndex(); };
}

// Both sorts of decal share the list `decals->stickers`, and a shelf shows the `count` entries
// from `first` on. The shelf counts its places from 0, so `first` is added on the way in and taken
// off on the way out. If `first` were 10, place 2 would be sticker 12, and a fitted sticker 12
// would come back as place 2. The list must hold at least `first + count` entries.
void StockDecals(GarageShelf& shelf, Ref<BusRearStickerManager> decals, DecalTarget target, int first, int count) {
    shelf.isOwned = [decals, first](int place) { return decals->IsOwned(first + place); };
    shelf.fitted = [decals, target, first] { return decals->StickerOn(target) - first; };
    for (int index = first; index < first + count; ++index) {
        // A click passes on the index in the whole list, not the place on the shelf.
        AddShelfItem(shelf, decals->stickers[index], decals->stickers[index].albedo).OnClick(decals, [decals, index] {
            decals->OnChooseSticker(index);
        });
    }
}

void AddAccessories(const Garage& garage, SceneObject& page, const BusOutfit& bus) {
    auto& tabs = page.Add<Tabs>();
    // Set to full length at once, because tabs are entered by index and out of order: the parts
    // take 0, 1, 2 and 4 before the decals take theirs.
    tabs.tabs.resize(Tabs::kRearStickerTab + 1);
    tabs.activeColor = kWhite;
    tabs.inactiveColor = Grey(0.75f);
    tabs.rearStickerManager = bus.decals;

    SceneObject& sheet = AddSheet(page);
    // The grid of tabs goes into the sheet here, before any shelf does, which puts it at the head
    // of the column.
    const Counter counter{garage, bus, AddDetails(garage, page), sheet, ui::Grid(sheet, kTabSize, 3, 8), tabs};
    bus.decals->details = counter.details;
    for (const art::PartCategory category : art::kPartCategories) AddPartTab(counter, category);
    StockDecals(AddTab(counter, Tabs::kNamePlateTab, "GARAGE_NAME_PLATES", kFrontView), bus.decals,
                DecalTarget::NamePlate, art::kRearStickerCount, art::kNamePlateCount);
    StockDecals(AddTab(counter, Tabs::kRearStickerTab, "GARAGE_STICKERS", kRearView), bus.decals,
                DecalTarget::RearSticker, 0, art::kRearStickerCount);
}

// Builds the hidden question that comes before a purchase. Cancel, which also answers to Escape,
// only hides it; confirming is left to the seller, so the popup itself never touches coins.
SceneObject& AddConfirmation(const Garage& garage, GarageStoreController& seller, const catalog::Item& item,
                             TextureSource picture) {
    SceneObject& popup = ui::Modal(garage.popupLayer, "ConfirmPurchase").Hidden();
    auto panel = ui::Panel(popup, {.size = {760, 0}});
    AddShowcase(panel, {360, 240}, std::move(picture));
    ui::Title(panel, item.title);
    AddPrice(panel, PriceText(item.price), 40);
    auto buttons = ui::Row(panel);
    ui::Button(buttons, "GARAGE_CANCEL", "close").Grow().Keys({Key::Escape}).OnClick(popup, [&popup] {
        popup.SetActive(false);
    });
    ui::Button(buttons, "GARAGE_CONFIRM", "check", ui::Main).Grow().OnClick(seller, &GarageStoreController::ConfirmBuy);
    return popup;
}

// Cabin items are made once for the whole garage and not once per bus, so their pictures always
// show the Route bus. The seller sits on the card and is given the keys, the price, both popups
// and the three buttons.
void AddCabinItem(const Garage& garage, SceneObject& sheet, art::CabinItem kind, SceneObject& refusal) {
    using Seller = GarageStoreController;
    const catalog::CabinItem item = catalog::Cabin(kind);
    const auto picture = [kind] { return art::CabinItemPicture(art::BusKind::Route, kind); };
    auto card = ui::CardRow(sheet, {.padding = 12, .gap = 20}).Named(item.title).Grow();
    AddShowcase(card, {240, 160}, picture);
    auto words = ui::Column(card, {.gap = 4}).Grow();
    ui::Body(words, item.title).Bold().OneLine().Left().Height(42);
    ui::Caption(words, item.description).OneLine().Left().Height(36);

    auto& seller = card.Add<Seller>();
    seller.arrayFieldKey = item.listKey;
    seller.equippedKey = item.equippedKey;
    seller.itemId = item.id;
    seller.coinCost = item.price;
    seller.noCoinsPanel = refusal;
    seller.confirmPanel = AddConfirmation(garage, seller, item, picture);
    // Buying and fitting call the same method, so the seller tells them apart by itself. The
    // "fitted" badge is a button too, and pressing it takes the item off.
    seller.buyButton = ui::Button(words, ui::Literal(PriceText(item.price)), "shopping_cart")
                           .Named("Buy " + item.name)
                           .OnClick(seller, &Seller::OnPressBuyOrEquip);
    // Relies on the button having a child named "Label" that carries the text.
    seller.buyButton->FindChild("Label")->Get<Label>()->color = ui::kGold;
    seller.equipButton = ui::Button(words, "GARAGE_FIT", "add").OnClick(seller, &Seller::OnPressBuyOrEquip);
    seller.equippedBadge =
        ui::Button(words, "GARAGE_FITTED", "check_circle", ui::Good).OnClick(seller, &Seller::Unequip);
}

}  // namespace

// Each bus has its own page of skins, and `ForBus` shows the one that the carousel is on. The
// camera view is the same for all, so it is set once on the outer page.
void AddPaintScreen(const Garage& garage) {
    SceneObject& page = AddShop(garage, "PaintScreen", "GARAGE_PAINT");
    garage.screens.paintPanel = page;
    LookFrom(garage, page, kSideView);
    for (const BusOutfit& bus : garage.buses) AddSkins(garage, ForBus(garage, bus.kind, ui::Page(page, "Skins")), bus);
}

// The outer page sets no camera view, because each tab's shelf brings its own.
void AddAccessoriesScreen(const Garage& garage) {
    SceneObject& page = AddShop(garage, "AccessoriesScreen", "GARAGE_ACCESSORIES");
    garage.screens.accessoriesPanel = page;
    for (const BusOutfit& bus : garage.buses) {
        AddAccessories(garage, ForBus(garage, bus.kind, ui::Page(page, "Accessories")), bus);
    }
}

void AddInteriorScreen(const Garage& garage) {
    SceneObject& page = AddShop(garage, "InteriorScreen", "GARAGE_INTERIOR");
    garage.screens.interiorPanel = page;
    LookFrom(garage, page, kFrontView);
    SceneObject& sheet = AddSheet(page);
    // Made before the items, since all of them share this one notice.
    SceneObject& refusal = AddRefusal(garage.popupLayer, "GARAGE_NO_COINS").popup;
    for (const art::CabinItem item : art::kCabinItems) AddCabinItem(garage, sheet, item, refusal);
}

}  // namespace busline::garage
