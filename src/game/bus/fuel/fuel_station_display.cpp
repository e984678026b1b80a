/*
 * Draws what the fuel station shows: a panel refreshed by a routine while it is open, and short
 * messages that pop up and fade on one shared label. Two of the messages go through a cooldown,
 * since their checks can fail on every physics step. The figures come from the tank and from the
 * running total that the selling code keeps.
 */
#include "engine/tween/tween.h"
#include "game/bus/fuel/fuel_station_trigger.h"

namespace busline {
namespace {

constexpr float kRefreshInterval = 0.05f;
constexpr Color kGlowColor{0.2f, 1, 0.4f};
constexpr float kPopStartScale = 0.5f;
constexpr float kPopScale = 1.2f;
constexpr float kPopTime = 0.3f;
constexpr float kMessageStay = 2.5f;
constexpr float kFadeTime = 0.3f;

Routine Rest(float seconds) { co_await Seconds(seconds); }

}  // namespace

Routine FuelStationTrigger::UpdateRefuelUI(Ref<Ostrel_FuelTank> tank, Ref<PlayerCoins> wallet, float maxCapacity) {
    while (refuelUIPanel && refuelUIPanel->IsActiveSelf()) {
        // Checked on every pass, as the loop outlives the call that found them.
        if (tank && wallet) ShowLevel(tank->fuelTankCapacity, maxCapacity);
        co_await Seconds(kRefreshInterval);
    }
}

void FuelStationTrigger::ShowLevel(float liters, float maxCapacity) const {
    SetValue(fuelProgressBar, InverseLerp(0, maxCapacity, liters));
    // The alpha swings between 0.4 and 1.
    if (fuelProgressBar && fillGlowEffect)
        fillGlowEffect->color = kGlowColor.WithAlpha(0.7f + 0.3f * std::sin(5 * Time::Now()));
    SetText(currentFuelText, fmt::format("{:.1f}L / {:.1f}L", liters, maxCapacity));
    SetText(costPerSecondText, fmt::format("{:.0f} coins/Liter", pricePerLiter));
    SetText(totalCostText, fmt::format("Total: {} coins", sessionTotalCost));
}

void FuelStationTrigger::ShowTankFullMessage() const { ShowMessage("Tank Full!", {0, 1, 0}); }

void FuelStationTrigger::ShowNotEnoughCoinsMessage() {
    if (BeginCooldown(notEnoughCoinsCooldown)) ShowMessage("Not Enough Coins!", {1, 0, 0});
}

void FuelStationTrigger::ShowStopVehicleMessage() {
    if (BeginCooldown(stopVehicleCooldown)) ShowMessage("Stop the Vehicle to Refuel!", Hex(0xFFEB04));
}

bool FuelStationTrigger::BeginCooldown(RoutineHandle& cooldown) {
    if (cooldown.IsRunning()) return false;
    // The routine does nothing but stay running for the cooldown, and its handle is the only
    // record of it.
    cooldown = Start(Rest(messageCooldownTime));
    return true;
}

void FuelStationTrigger::ShowMessage(const char* text, Color color) const {
    const Ref<Label> label = notEnoughCoinsText;
    if (!label) return;
    SceneObject& message = label->Owner();
    // Without this, the delayed fade of an earlier message would hide the new one.
    Tween::CancelAll(&message);
    label->text = text;
    label->color = color;
    message.SetActive(true);
    message.SetLocalScale(kPopStartScale);
    Tween::Scale(&message, kPopScale, kPopTime).With(Ease::InOutBack);
    // The label is captured by value because this function has long returned when the fade ends,
    // 2.8 s later. The scale is put back for the next use of the label.
    Tween::Tint(&message, color.WithAlpha(0), kFadeTime).After(kMessageStay).Then([label] {
        label->Owner().SetLocalScale(1);
        label->Owner().SetActive(false);
    });
}

}  // namespace busline
