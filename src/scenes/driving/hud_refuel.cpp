/*
 * Builds the refuelling panel and the message for too few coins, both hidden, and hands them to
 * the fuel stations once a level has loaded.
 */
#include "engine/core/find.h"
#include "game/bus/fuel/fuel_station_trigger.h"
#include "game/shell/boot/scene_binding_events.h"
#include "scenes/driving/hud_parts.h"

namespace busline::hud {

void AddRefuelPanel(SceneObject& parent) {
    auto panel = ui::Panel(parent, {.size = {600, 0}, .padding = ui::kGap, .gap = 16}).Named("RefuelPanel");
    panel.At(ui::kTop, {0, 168}).Hidden();
    // Touches pass through the panel's background to whatever lies beneath it.
    panel.Part<Image>()->isTouchTarget = false;

    auto heading = ui::Row(panel, {.gap = 16});
    ui::Picture(heading, Drawing("pump", 48), {44, 44}).Tint(ui::kGold);
    ui::Body(heading, "HUD_REFUEL").Bold().OneLine().Left().Grow();
    auto level = ui::Value(heading, "");

    auto bar = ui::LoadingBar(panel, {0, 24}, ui::kGreen);

    auto bill = ui::Row(panel, {.gap = 12});
    auto price = ui::Caption(bill, "").OneLine().Left().Grow();
    ui::Picture(bill, "coin", {32, 32});
    auto total = ui::Value(bill, "").TextSize(ui::kSmallText);

    // A label is stretched about its pivot as it pops, so it sits centred in a holder.
    auto holder = ui::Node(parent, "FuelMessage").At(ui::kTop, {0, 440});
    auto message = ui::Title(holder, "").Size(900, 72).Outlined(5).Hidden();

    // The stations come with the map, after the HUD.
    SceneBindingEvents::OnLevelLoaded.Add(&parent, [=] {
        // Inactive stations are included, because one that is switched on later needs the panel
        // too. The stations share this single set of widgets. The lambda copies the handles, since
        // the locals are gone by the time a level loads.
        for (FuelStationTrigger* station : FindAll<FuelStationTrigger>(Inactive::Include)) {
            station->refuelUIPanel = panel;
            station->fuelProgressBar = bar;
            // The glow is the bar's own filled part, not a separate picture.
            station->fillGlowEffect = bar->fill;
            station->currentFuelText = level;
            station->costPerSecondText = price;
            station->totalCostText = total;
            station->notEnoughCoinsText = message;
        }
    });
}

}  // namespace busline::hud
