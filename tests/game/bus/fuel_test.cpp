/*
 * Runs a bus through burning fuel, buying it at a station and reading it off the gauge. Forecourt
 * puts the bus, its tank and the station into one simulated world; Visit and Leave move the bus in
 * and out of the station's volume, and the tests then compare litres, coins and messages.
 * Refuelling takes simulated time, so the length of a visit decides how much can be sold.
 */
#include <gtest/gtest.h>

#include "game/bus/fuel/fuel_hud.h"
#include "game/bus/fuel/fuel_station_trigger.h"
#include "game/bus/player_tag.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/progress/progress_keys.h"
#include "kits/vehicle/car_controller.h"
#include "support/proving_ground.h"
#include "support/test_engine.h"

namespace busline {
namespace {

/// A weightless bus that idles at 1000 rpm when it runs, 100 m from a station.
struct Forecourt : TestEngine {
    explicit Forecourt(int coins = 1000) {
        // The balance is set before PlayerCoins and the station exist, so they start with it.
        kCoins.Set(coins);
        body = AddCrate({100, 0, 0});
        body->usesGravity = false;
        SceneObject& bus = body->Owner();
        bus.SetTag(kPlayerTag);
        engine = bus.Add<VehicleEngine>();
        engine->idleRpm = engine->rpm = 1000;
        bus.Add<CarController>();
        tank = bus.Add<Ostrel_FuelTank>();
        bus.Add<PlayerCoins>();

        // The block is 20 m wide around the origin, so the bus at 100 m begins well outside it.
        station = AddBlock(Vec3{0}, Vec3{20}).Owner().Add<FuelStationTrigger>();
        station->refuelUIPanel = CreateObject("Panel");
        station->totalCostText = Spawn<Label>();
        station->notEnoughCoinsText = Spawn<Label>();
        // The label starts hidden, so a visible message is one that the station has shown.
        station->notEnoughCoinsText->Owner().SetActive(false);
        Step();
    }

    // Despite its name, fuelTankCapacity holds the litres now in the tank; a full tank is 60. The
    // bus is put straight into the station and keeps its velocity.
    void Visit(float liters, float seconds) const {
        tank->fuelTankCapacity = liters;
        body->Owner().SetPosition(Vec3{0});
        Run(seconds);
    }

    // The short run lets the station notice that the bus has gone.
    void Leave() const {
        body->Owner().SetPosition({100, 0, 0});
        Run(0.1f);
    }

    // A hidden label may still hold its last text, so visibility decides first.
    std::string Message() const {
        return station->notEnoughCoinsText->Owner().IsActive() ? station->notEnoughCoinsText->text : "";
    }

    Ref<RigidBody> body;
    // This is the engine of the bus; the simulated one is the base class.
    Ref<VehicleEngine> engine;
    Ref<Ostrel_FuelTank> tank;
    Ref<FuelStationTrigger> station;
};

TEST(FuelTank, BurnsByTheRevsAndStopsTheEngineWhenDry) {
    Forecourt yard;
    yard.Run(10);
    EXPECT_EQ(yard.tank->fuelTankCapacity, 60);
    yard.engine->isRunning = true;
    // Twenty seconds at 1000 rpm burn 0.2 litres, which is 0.01 a second.
    yard.Run(20);
    EXPECT_NEAR(yard.tank->fuelTankCapacity, 59.8f, 0.005f);

    for (const bool stops : {false, true}) {
        yard.tank->stopEngine = stops;
        // At that rate 0.005 litres last half a second, so the tank runs dry within the run and
        // must stop at 0. The first round leaves the engine running, as the second needs it.
        yard.tank->fuelTankCapacity = 0.005f;
        yard.Run(1);
        EXPECT_EQ(yard.tank->fuelTankCapacity, 0);
        EXPECT_EQ(yard.engine->isRunning, !stops);
    }
    // The result is the amount taken in: nothing for a negative request, and 60 of 100 litres for
    // an empty tank.
    EXPECT_EQ(yard.tank->RefillLiters(-3), 0);
    EXPECT_EQ(yard.tank->RefillLiters(100), 60);
}

TEST(FuelStation, ChargesThePriceOnceThroughEitherStore) {
    for (const bool hasLiveStore : {false, true}) {
        Forecourt yard;
        if (hasLiveStore) yard.Spawn<LiveDataManager>();
        // Twenty missing litres at 5 coins cost 100, leaving 900 of 1000, whether or not a
        // LiveDataManager is present.
        yard.Visit(40, 2.5f);
        EXPECT_NEAR(yard.tank->fuelTankCapacity, 60, 1e-3f);
        EXPECT_EQ(kCoins.Get(), 900);
        EXPECT_EQ(yard.station->totalCostText->text, "Total: 100 coins");
        EXPECT_EQ(yard.Message(), "Tank Full!");

        yard.Leave();
        EXPECT_FALSE(yard.station->refuelUIPanel->IsActive());
        yard.Run(3);
        yard.Visit(60, 0.5f);
        EXPECT_TRUE(yard.station->refuelUIPanel->IsActive());
        EXPECT_EQ(yard.station->totalCostText->text, "Total: 0 coins");
        EXPECT_EQ(yard.Message(), "");
    }
}

// The last case lacks half a litre and still buys nothing: a tank so nearly full counts as full.
TEST(FuelStation, AnIdlingBusPaysForItsFillOnlyAndSeesNothingWhenItCameFull) {
    // Ten litres at 5 coins, and the sliver that the engine burns meanwhile costs one coin more.
    const struct {
        float liters;
        int coins;
        const char* message;
    } cases[] = {{50, 949, "Tank Full!"}, {60, 1000, ""}, {59.5f, 1000, ""}};
    for (const auto& c : cases) {
        Forecourt yard;
        yard.engine->isRunning = true;
        yard.Visit(c.liters, 3);
        EXPECT_EQ(kCoins.Get(), c.coins) << c.liters;
        EXPECT_EQ(yard.Message(), c.message) << c.liters;
        // Ten more seconds burn about 0.1 litres, which must not start another sale.
        yard.Run(10);
        EXPECT_EQ(kCoins.Get(), c.coins) << c.liters;
    }
}

TEST(FuelStation, SellsWhatTheCoinsBuyIncludingThoseEarnedOnTheWay) {
    // Three coins do not pay for one litre at 5, so nothing is sold.
    Forecourt yard(3);
    yard.Visit(10, 1);
    EXPECT_EQ(yard.tank->fuelTankCapacity, 10);
    EXPECT_EQ(yard.Message(), "Not Enough Coins!");

    yard.Leave();
    // The balance changes while the bus is away, so the station has to read it anew. Fuel is sold
    // by the whole litre: 14 coins buy 2 and leave 4.
    kCoins.Set(14);
    yard.Visit(10, 1);
    EXPECT_NEAR(yard.tank->fuelTankCapacity, 12, 1e-3f);
    EXPECT_EQ(kCoins.Get(), 4);
}

TEST(FuelStation, RefusesAMovingBusAndRepeatsItsPleaOnlyAfterTheCooldown) {
    Forecourt yard;
    yard.body->SetVelocity({0.6f, 0, 0});
    // At 0.6 m/s the bus moves less than 2 m and stays inside. The first plea has gone by 3.2 s,
    // and the next appears before 3.8 s.
    yard.Visit(10, 3.2f);
    EXPECT_EQ(yard.Message(), "");
    yard.Run(0.6f);
    EXPECT_EQ(yard.Message(), "Stop the Vehicle to Refuel!");

    // A speed of 0.5 is slow enough, so the running engine is what holds the sale back now.
    yard.body->SetVelocity({0.5f, 0, 0});
    yard.station->requireEngineOff = yard.engine->isRunning = true;
    yard.Run(0.5f);
    EXPECT_EQ(kCoins.Get(), 1000);
    yard.engine->StopEngine();
    yard.Run(0.5f);
    // Half a second at 10 litres a second adds 5 to the 10 in the tank.
    EXPECT_NEAR(yard.tank->fuelTankCapacity, 15, 0.3f);
}

TEST(FuelGauge, ShowsLevelAndConsumptionAndWarnsWhenLow) {
    Forecourt yard;
    auto& gauge = yard.Spawn<FuelHUD_FromOstrel>();
    gauge.fuelNeedle = CreateObject("Needle");
    gauge.fuelPercentText = yard.Spawn<Label>();
    gauge.fuelRateText = yard.Spawn<Label>();
    gauge.lowFuelIcon = yard.Spawn<Image>();
    yard.Run(2);
    EXPECT_NEAR(gauge.fuelNeedle->LocalEuler().z, 40, 0.1f);
    EXPECT_FALSE(gauge.lowFuelIcon->IsEnabled());

    // About 3.06 of 60 litres are left after the run, shown as 5%; 0.01 litres a second make 36 an
    // hour.
    yard.tank->fuelTankCapacity = 3.1f;
    yard.engine->isRunning = true;
    yard.Run(4);
    EXPECT_NEAR(gauge.fuelNeedle->LocalEuler().z, 229, 0.5f);
    EXPECT_EQ(gauge.fuelPercentText->text, "5%");
    EXPECT_EQ(gauge.fuelRateText->text, "36.0 L/h");
    EXPECT_TRUE(gauge.lowFuelIcon->IsEnabled());
}

TEST(FuelGauge, GivesADistanceOnlyWhileDrivingForward) {
    // 10 litres an hour at 50 km/h are 20 per 100 km, so 20 litres reach 100 km. Backing up gives
    // no distance, and without consumption there is no rate either.
    EXPECT_EQ(DescribeEconomy(10, 50, 20).rate, "20.0 L/100km  |  10.0 L/h");
    EXPECT_EQ(DescribeEconomy(10, 50, 20).distanceToEmpty, "DTE: 100 km");
    EXPECT_EQ(DescribeEconomy(10, -15, 20).distanceToEmpty, "DTE: —");
    EXPECT_EQ(DescribeEconomy(0, 50, 20).rate, "—");
}

}  // namespace
}  // namespace busline
