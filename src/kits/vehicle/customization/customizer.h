#pragma once

#include <string>

#include "engine/core/color.h"
#include "kits/vehicle/vehicle_add_on.h"

namespace busline {

/// What the player has chosen for one vehicle.
struct Ostrel_CustomizationLoadout {
    Color paint = kWhite;  ///< Opaque white leaves the body as it is.
    int spoiler = -1;      ///< -1 is none.

    bool HasPaint() const;
};

/// Keeps a vehicle's loadout and runs its upgrade components. It loads and initialises at its first frame.
class Ostrel_Customizer : public VehicleAddOn {
public:
    std::string saveKey;  ///< Empty: the name of the vehicle's object.
    bool autoSave = true;

    Ostrel_CustomizationLoadout loadout;

    void Initialize();
    void Save() const;
    void Load();
    /// Forgets the saved loadout and has every upgrade component restore itself.
    void Delete();
    void HideAll();
    void ShowAll();

private:
    void OnCreate() override { Load(); }
    void OnStart() override { Initialize(); }
};

/// The base of a vehicle's skin, part and decal managers.
class Ostrel_UpgradeComponent : public VehicleAddOn {
public:
    /// Nothing without a car controller or a customiser.
    Ostrel_Customizer* Customizer() const;
    /// The default one without a customiser.
    Ostrel_CustomizationLoadout Loadout() const;
    bool AutoSaves() const;

    /// Updates the loadout from this component.
    void Refresh() const;
    /// Stores the loadout.
    void Save() const;

    /// The customiser calls these when it initialises, deletes, hides and shows the customisation.
    virtual void Initialize() {}
    virtual void Restore() {}
    virtual void DisableAll() {}
    virtual void EnableAll() {}

private:
    virtual void WriteTo(Ostrel_CustomizationLoadout& /*loadout*/) const {}
};

}  // namespace busline
