/*
 * Keeps a vehicle's paint and spoiler choice in a loadout, stores it under keys named after the
 * vehicle, and passes orders on to its upgrade parts. One visitor lists the keys for saving,
 * loading and deleting, so the three cannot drift apart. Upgrades find the customizer through
 * their vehicle, write their choice into its loadout and ask it to save.
 */
#include "kits/vehicle/customization/customizer.h"

#include "engine/core/saved_settings.h"
#include "kits/vehicle/car_controller.h"

namespace busline {
namespace {

SceneObject& VehicleOf(const VehicleAddOn& addOn) { return addOn.Car() ? addOn.Car()->Owner() : addOn.Owner(); }

/// Visits each number of the loadout with the key that stores it.
template <class Loadout, class Visit>
void ForEachSaved(const Ostrel_Customizer& customizer, Loadout& loadout, Visit visit) {
    // Without a `saveKey` the object's name is used, so vehicles of the same name share one stored
    // loadout, and a renamed one no longer finds its own.
    const std::string vehicle = customizer.saveKey.empty() ? VehicleOf(customizer).Name() : customizer.saveKey;
    // A fresh loadout supplies the default that goes with each key.
    const Ostrel_CustomizationLoadout plain;
    visit(SavedKey(vehicle + "_loadoutPaintR", plain.paint.r), loadout.paint.r);
    visit(SavedKey(vehicle + "_loadoutPaintG", plain.paint.g), loadout.paint.g);
    visit(SavedKey(vehicle + "_loadoutPaintB", plain.paint.b), loadout.paint.b);
    visit(SavedKey(vehicle + "_loadoutPaintA", plain.paint.a), loadout.paint.a);
    visit(SavedKey(vehicle + "_loadoutSpoiler", plain.spoiler), loadout.spoiler);
}

void TellUpgrades(const Ostrel_Customizer& customizer, void (Ostrel_UpgradeComponent::*operation)()) {
    // Upgrades on inactive objects are included, or hidden ones could not be reached to be shown
    // again.
    for (auto* upgrade : VehicleOf(customizer).GetAllInChildren<Ostrel_UpgradeComponent>(Inactive::Include)) {
        (upgrade->*operation)();
    }
}

}  // namespace

bool Ostrel_CustomizationLoadout::HasPaint() const {
    const Vec4 offWhite = Vec4{paint.r, paint.g, paint.b, paint.a} - 1.0f;
    // White at full alpha stands for no paint. The tolerance absorbs rounding only: one channel
    // off by 1/255 gives about 1.5e-5 and counts as paint.
    return glm::dot(offWhite, offWhite) >= 1e-10f;
}

void Ostrel_Customizer::Initialize() { TellUpgrades(*this, &Ostrel_UpgradeComponent::Initialize); }

void Ostrel_Customizer::HideAll() { TellUpgrades(*this, &Ostrel_UpgradeComponent::DisableAll); }

void Ostrel_Customizer::ShowAll() { TellUpgrades(*this, &Ostrel_UpgradeComponent::EnableAll); }

void Ostrel_Customizer::Save() const {
    ForEachSaved(*this, loadout, [](const auto& key, auto value) { key.Set(value); });
    SavedSettings::Save();
}

void Ostrel_Customizer::Load() {
    // The reference writes straight into the loadout. The upgrades are not told here, so applying
    // the values is a separate step.
    ForEachSaved(*this, loadout, [](const auto& key, auto& value) { value = key.Get(); });
}

void Ostrel_Customizer::Delete() {
    ForEachSaved(*this, loadout, [](const auto& key, auto) { key.Delete(); });
    SavedSettings::Save();
    // Reset before the upgrades restore themselves, so one that reads `Loadout` while doing so
    // gets the plain values.
    loadout = {};
    TellUpgrades(*this, &Ostrel_UpgradeComponent::Restore);
}

Ostrel_Customizer* Ostrel_UpgradeComponent::Customizer() const {
    // Looked up on each call, and null without a vehicle or a customizer, which the methods below
    // allow for.
    return Car() ? Car()->AddOn<Ostrel_Customizer>() : nullptr;
}

Ostrel_CustomizationLoadout Ostrel_UpgradeComponent::Loadout() const {
    // Returned by value, so changing the result does not touch the customizer's loadout.
    return Customizer() ? Customizer()->loadout : Ostrel_CustomizationLoadout{};
}

bool Ostrel_UpgradeComponent::AutoSaves() const { return Customizer() && Customizer()->autoSave; }

void Ostrel_UpgradeComponent::Refresh() const {
    // Updates the loadout in memory only; `Save` is what stores it.
    if (Customizer()) WriteTo(Customizer()->loadout);
}

void Ostrel_UpgradeComponent::Save() const {
    // Stores the whole loadout, other upgrades' choices included.
    if (Customizer()) Customizer()->Save();
}

}  // namespace busline
