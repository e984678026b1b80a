/*
 * Saves a vehicle's customization, restarts the engine and checks what a vehicle of the same name
 * gets back. A small upgrade component on a child object records which callback it last received.
 */
#include "kits/vehicle/customization/customizer.h"

#include <gtest/gtest.h>

#include "kits/vehicle/car_controller.h"
#include "support/test_engine.h"

namespace busline {
namespace {

class Spoilers : public Ostrel_UpgradeComponent {
public:
    // -2 means no callback yet, -1 means restored to stock, and other values come from the
    // loadout.
    int shown = -2;

    void Initialize() override { shown = Loadout().spoiler; }
    void Restore() override { shown = -1; }

private:
    void WriteTo(Ostrel_CustomizationLoadout& loadout) const override { loadout.spoiler = shown; }
};

Spoilers& AddVehicle(TestEngine& engine, std::string name) {
    SceneObject& vehicle = CreateObject(std::move(name));
    vehicle.Add<CarController>();
    vehicle.Add<Ostrel_Customizer>();
    Spoilers& spoilers = vehicle.AddChild("Spoilers").Add<Spoilers>();
    engine.Step();
    return spoilers;
}

TEST(Customizer, KeepsEachVehiclesLoadoutAcrossRestartsUntilItIsDeleted) {
    TestEngine engine;
    Spoilers& chosen = AddVehicle(engine, "Coach");
    chosen.shown = 2;
    chosen.Customizer()->loadout.paint = Hex(0xFF0000);
    chosen.Refresh();
    chosen.Save();
    // The vehicles below are new objects, so only what was saved under the name can come back.
    engine.Restart();

    EXPECT_EQ(AddVehicle(engine, "Van").shown, -1);
    Spoilers& kept = AddVehicle(engine, "Coach");
    EXPECT_EQ(kept.shown, 2);
    EXPECT_TRUE(kept.Loadout().HasPaint());
    // No step follows, so the component must be restored within the call itself.
    kept.Customizer()->Delete();
    EXPECT_EQ(kept.shown, -1);
    EXPECT_FALSE(AddVehicle(engine, "Coach").Loadout().HasPaint());
}

}  // namespace
}  // namespace busline
