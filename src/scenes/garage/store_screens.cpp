// The two screens about a whole bus: the store, and the way in to modifying it.
#include "art/bus/pictures.h"
#include "game/garage/screens/stat_bars.h"
#include "scenes/garage/catalog.h"
#include "scenes/garage/garage_parts.h"

namespace busline::garage {
namespace {

// Describes one line of figures, shared by the store's bars and the modify screen.
struct Stat {
    const char* title;
    const char* icon;
    float emptyAt, fullAt;  ///< The figures at the two ends of its bar.
};

/// In the order of `catalog::BusFigures`.
constexpr std::array<Stat, 4> kStats{{{"GARAGE_SPEED", "speed", 50, 104},
                                      {"GARAGE_FUEL", "local_gas_station", 0, 122},
                                      {"GARAGE_STEERING", "sync", 24, 51},
                                      {"GARAGE_SEATS", "airline_seat_recline_normal", 0, 48}}};

constexpr Padding kTextInset{16, 0};

// Returns the label of the figure, so that a binder can write to it later. The modify screen
// leaves `figure` out for that reason, while the store passes the finished text.
ui::Widget<Label> AddStatLine(SceneObject& parent, const Stat& stat, std::string figure = "") {
    auto line = ui::Row(parent, {.size = {0, 44}, .gap = 12});
    ui::Icon(line, stat.icon, 34, ui::kBlue);
    ui::Caption(line, stat.title).TextSize(28).OneLine().Left().Grow();
    return ui::Value(line, std::move(figure));
}

// Puts every bus's title in the same sheet when called for each kind; `ForBus` leaves only the
// current one showing.
void AddBusTitle(const Garage& garage, SceneObject& sheet, art::BusKind kind) {
    ForBus(garage, kind, ui::Title(sheet, catalog::BusTitle(kind)).OneLine().Height(72));
}

// Builds one bus's column of bars. The texts, the numbers and `kStats` are matched by index alone,
// so all three must keep the order speed, fuel, steering, seats.
void AddStatBars(const Garage& garage, SceneObject& sheet, art::BusKind kind) {
    const auto texts = catalog::BusEntry(kind).stats;
    const std::array figures{texts.speed, texts.fuel, texts.wheel, texts.capacity};
    SceneObject& column = ForBus(garage, kind, ui::Column(sheet, {.padding = kTextInset, .gap = 16}));
    auto& bars = column.Add<SimpleStatBarsArray_Auto>();
    for (size_t i = 0; i < kStats.size(); ++i) {
        auto group = ui::Column(column, {.gap = 4});
        // The three lists in `bars` grow together, one entry each per round, so entry `i` in each
        // belongs to the same bar.
        bars.valueLabels.push_back(AddStatLine(group, kStats[i], figures[i]));
        const ui::Progress bar = ui::ProgressBar(group, {0, 18}, ui::kBlue);
        // The fill is left whole, because `bars` is handed its transform and not its fill amount.
        bar.fill->fillAmount = 1;
        bars.fills.emplace_back(bar.fill.Transform());
        // Turns the figure into a share of the bar. A speed of 77 on the scale from 50 to 104
        // gives 27 / 54, or half.
        bars.target01.push_back(InverseLerp(kStats[i].emptyAt, kStats[i].fullAt, catalog::FiguresOf(kind)[i]));
    }
}

// Adds the arrows and the dots under the bus. Each bus has a plain dot that stays, with a gold one
// over it that `ForBus` shows only for the current bus. The arrows are handed to the carousel and
// get no click handler here.
void AddBrowser(const Garage& garage, SceneObject& page, BusCarouselLinearGO& carousel) {
    auto row = ui::Row(AddStage(page)).At(ui::kBottom);
    carousel.prevButton = ui::RoundButton(row, "chevron_left", ui::Normal, 104).Named("PreviousBus").Keys({Key::Left});
    auto dots = ui::Pill(row);
    for (const art::BusKind kind : art::kBusKinds) {
        auto dot = ui::Shape(dots, ui::kControlColor, {48, 16}, kFullyRound);
        ForBus(garage, kind, ui::Shape(dot, ui::kGold, {0, 0}, kFullyRound).Fill());
    }
    carousel.nextButton = ui::RoundButton(row, "chevron_right", ui::Normal, 104).Named("NextBus").Keys({Key::Right});
}

// Lays out the price, the tags and the buttons, but does not decide which of them show. The store
// binder gets the price text and the main button, and the showroom gets the tags and the modify
// button.
void AddDeal(const Garage& garage, SceneObject& sheet, GarageBusStoreBinder& store) {
    auto status = ui::Row(sheet, {.size = {0, 64}});
    auto price = AddPrice(status, "", ui::kTitleText);
    store.priceHeaderText = price.Part<Label>();
    garage.showroom.priceTag = price;
    garage.showroom.ownedTag = AddTag(status, "GARAGE_OWNED", "inventory_2", ui::kMuted, 40);
    garage.showroom.selectedTag = AddTag(status, "GARAGE_SELECTED", "check_circle", ui::kGreen, 40);

    auto buttons = ui::Row(sheet, {.gap = 16});
    garage.showroom.modifyButton = ui::Button(buttons, "GARAGE_MODIFY", "build").Grow();
    // Has no text yet, so it is given a name of its own; its label goes to the store binder below.
    auto primary = ui::Button(buttons, "", "vpn_key", ui::Main).Named("BuyOrSelect").Grow();
    store.primaryActionButton = primary;
    store.primaryActionLabel = primary.Part<Label>();
}

// `title` is a text key that also names the card and leads to its description: "GARAGE_PAINT"
// takes its caption from "GARAGE_PAINT_INFO". The whole card is the button, and `open` is the
// method it calls on the screens.
void AddDepartment(const Garage& garage, SceneObject& sheet, const std::string& title, TextureSource picture,
                   void (GarageUIManager::*open)()) {
    auto card = ui::CardRow(sheet, {.padding = 12, .gap = 20}).Named(title).Grow();
    AddShowcase(card, {204, 136}, std::move(picture));
    auto words = ui::Column(card, {.gap = 4}).Grow();
    ui::Title(words, title).TextSize(38).OneLine().Left();
    ui::Caption(words, title + "_INFO").Left();
    ui::Icon(card, "chevron_right", 48, ui::kGold);
    ui::Clickable(card).OnClick(garage.screens, open);
}

}  // namespace

// Must run before `AddModifyScreen`, which takes the store binder from the showroom.
void AddStoreScreen(const Garage& garage, BusCarouselLinearGO& carousel) {
    const auto [page, back] = AddScreen(garage, "StoreScreen", "MENU_GARAGE");
    back.OnClick(garage.menu.manager, &MenuManager::OnBackButtonClicked);
    garage.screens.garagePanel = page;
    LookFrom(garage, page, kQuarterView);

    auto& store = page.Add<GarageBusStoreBinder>();
    store.carousel = carousel;
    store.notEnoughCoinsPopup = garage.refusal;
    store.notEnoughCoinsMessage = garage.refusalMessage;
    for (const art::BusKind kind : art::kBusKinds) store.catalog.push_back(catalog::BusEntry(kind));
    // Leaves the binder where `AddModifyScreen` picks it up.
    garage.showroom.store = store;

    auto sheet = AddSheet(page);
    for (const art::BusKind kind : art::kBusKinds) AddBusTitle(garage, sheet, kind);
    // Unlike the titles and bars, which exist once per bus, this is a single text that the store
    // binder is given to fill.
    store.aboutText = ui::Body(ui::Column(sheet, {.padding = kTextInset}), "").TextSize(28).Height(136);
    ui::Divider(sheet);
    for (const art::BusKind kind : art::kBusKinds) AddStatBars(garage, sheet, kind);
    ui::Spacer(sheet);
    AddDeal(garage, sheet, store);
    AddBrowser(garage, page, carousel);
}

// Needs `garage.showroom.store` to be set already, so the store screen comes first. Its figures
// are four plain lines without bars, whose labels go to the stats binder.
void AddModifyScreen(const Garage& garage) {
    const auto [page, back] = AddScreen(garage, "ModifyScreen", "GARAGE_MODIFY");
    back.OnClick(garage.screens, &GarageUIManager::OnClickBackFromModify);
    garage.screens.modifyPanel = page;
    LookFrom(garage, page, kQuarterView);

    auto sheet = AddSheet(page);
    for (const art::BusKind kind : art::kBusKinds) AddBusTitle(garage, sheet, kind);
    auto figures = ui::Column(sheet, {.padding = kTextInset, .gap = 4});
    auto& stats = page.Add<ModifyPanelStatsBinder>();
    stats.store = garage.showroom.store;
    stats.speedValueText = AddStatLine(figures, kStats[0]);
    stats.fuelValueText = AddStatLine(figures, kStats[1]);
    stats.wheelValueText = AddStatLine(figures, kStats[2]);
    stats.capacityValueText = AddStatLine(figures, kStats[3]);

    // The department cards always picture this bus, whichever one is chosen. Being `constexpr`, it
    // can be used in the functions below without a capture.
    constexpr art::BusKind kModel = art::BusKind::Route;
    const auto livery = [] { return art::BusPicture(kModel, 3); };
    const auto bullBar = [] { return art::PartPicture(kModel, art::PartCategory::Bumpers, 2); };
    const auto elephant = [] { return art::CabinItemPicture(kModel, art::CabinItem::DashboardElephant); };
    AddDepartment(garage, sheet, "GARAGE_PAINT", livery, &GarageUIManager::OnClickPaint);
    AddDepartment(garage, sheet, "GARAGE_ACCESSORIES", bullBar, &GarageUIManager::OnClickAccessories);
    AddDepartment(garage, sheet, "GARAGE_INTERIOR", elephant, &GarageUIManager::OnClickInterior);
}

}  // namespace busline::garage
