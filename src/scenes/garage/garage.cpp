/*
 * Assembles the garage inside the menu: the carousel of dressed buses, the orbit camera, the
 * showroom that ties them together, and the screens and popups over them. AddGarage gathers the
 * shared objects in a garage::Garage and passes it to the builder of each screen. The buses and
 * the refusal popup are made first, because that struct carries them.
 */
#include "scenes/garage/garage.h"

#include "art/depot/depot.h"
#include "art/sounds/sounds.h"
#include "scenes/garage/garage_parts.h"

namespace busline {
namespace {

/// Turns the carousel's x along the buses, so that they drive in and out.
constexpr float kCarouselYaw = 90;

std::vector<BusOutfit> AddBuses(BusCarouselLinearGO& carousel) {
    carousel.slideDistance = 14;
    carousel.duration = 0.45f;
    std::vector<BusOutfit> outfits;
    for (const art::BusKind kind : art::kBusKinds) {
        // The carousel is turned by 90 and each bus by -90, so the buses keep the heading of the
        // display stand while they slide along their own length.
        SceneObject& bus = carousel.Owner().AddChild("Showroom Bus", Vec3{0}, Yaw(-kCarouselYaw));
        outfits.push_back(AddOutfit(BuildBusModel(bus, kind), kind));
        // One bus starts visible. The outfits and `carousel.buses` both follow kBusKinds, so an
        // index means the same bus in either.
        bus.SetActive(kind == SelectedBusKind());
        carousel.buses.emplace_back(bus);
    }
    return outfits;
}

GarageOrbitCamera& AddOrbit(const Menu& menu) {
    auto& orbit = menu.camera.Add<GarageOrbitCamera>();
    // Starts disabled, and is handed to the showroom.
    orbit.SetEnabled(false);
    orbit.target = menu.displayBus;
    orbit.uiRaycasters = {menu.panelLayer.GetInParents<Canvas>()};
    // The camera may go back no farther than the space that the depot keeps clear.
    orbit.distanceLimits = {9, art::DepotArt::kClearRadius};
    orbit.cam = menu.camera.Get<Camera>();
    orbit.initialPitch = 12;
    orbit.lookOffset = {0, 1.3f, 0};
    orbit.orbitSmooth = 0.12f;
    return orbit;
}

}  // namespace

void PrepareGarage() {
    // The results are dropped; the calls are made so that the art is ready beforehand.
    for (const art::BusKind kind : art::kBusKinds) art::Bus(kind);
    art::sounds::ChestFull();
}

void AddGarage(const Menu& menu) {
    SceneObject& panel = AddPanelPage(menu, "GaragePanel");
    menu.manager.garagePanel = panel;
    auto& carousel = menu.displayBus.AddChild("Carousel", Vec3{0}, Yaw(kCarouselYaw)).Add<BusCarouselLinearGO>();
    auto& screens = panel.Add<GarageUIManager>();

    auto& showroom = menu.displayBus.Add<GarageShowroom>();
    showroom.garagePanel = panel;
    showroom.screens = screens;
    showroom.orbit = AddOrbit(menu);
    showroom.purchaseSound = art::sounds::ChestFull();
    // One list for each bus, sized before the screens are built, because ForBus looks up its list
    // with `at`.
    showroom.shownWithBus.resize(art::kBusKinds.size());

    SceneObject& screenLayer = ui::Page(panel, "Screens");
    SceneObject& screensSwitch = panel.AddChild("ScreensSwitch");
    screensSwitch.Add<GarageScreensSwitch>().screens = screenLayer.Add<CanvasGroup>();
    screens.hideableUIPanels = {screensSwitch};
    ui::RoundButton(panel, "visibility", ui::Glass)
        .Named("HideToggle")
        .At(ui::kTopLeft, {ui::kMargin, kHeaderHeight})
        .OnClick(screens, &GarageUIManager::OnClickHideToggle);

    // Added after the screens and the hide button, so popups are drawn over both.
    SceneObject& popupLayer = ui::Page(panel, "Popups");
    const garage::Refusal refusal = garage::AddRefusal(popupLayer, "");
    // A local that ends with this function: screens may copy what it refers to, but must not keep
    // a reference to the struct.
    const garage::Garage garage{.menu = menu,
                                .showroom = showroom,
                                .screens = screens,
                                .screenLayer = screenLayer,
                                .popupLayer = popupLayer,
                                .buses = AddBuses(carousel),
                                .refusal = refusal.popup,
                                .refusalMessage = refusal.message};
    AddStoreScreen(garage, carousel);
    AddModifyScreen(garage);
    AddPaintScreen(garage);
    AddAccessoriesScreen(garage);
    AddInteriorScreen(garage);
}

}  // namespace busline
