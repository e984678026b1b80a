/*
 * Loads, holds, drops and unloads scenes from a small build list, and checks which scenes and
 * objects are left and what searches find among them. The fixture starts each test in a loaded
 * World. Requests only take effect as the engine steps, so tests ask, step and then look. Later
 * tests look up components by base type while others come and go, and check positions under a
 * moving parent.
 */
#include "engine/core/scenes.h"

#include <gmock/gmock.h>

#include "engine/core/heap.h"
#include "support/test_engine.h"

namespace busline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (const Scene* scene : Scenes::All()) names.push_back(scene->Name());
    return names;
}

class SceneFlow : public testing::Test {
protected:
    SceneFlow() {
        // Gives each scene one tagged object, so counting the tag tells how many scenes have their
        // contents in the world.
        const auto withStop = [](Scene& scene) { scene.Create(scene.Name() + " stop").SetTag("Stop"); };
        const auto broken = [withStop](Scene& scene) {
            // Creates its stop before it throws, so that a failed load has something to clear
            // away.
            withStop(scene);
            throw std::runtime_error("bad layout");
        };
        Scenes::SetBuildList({{"World", withStop}, {"Town", withStop}, {"Menu", withStop}, {"Broken", broken}});
        Scenes::Load("World");
        engine.Step();
    }

    TestEngine engine;
};

TEST_F(SceneFlow, AHeldLoadWaitsAtNinetyPercentAndThenJoinsTheOthers) {
    const SceneLoad load = *Scenes::LoadAsync("Town", LoadMode::Additive);
    load.AllowActivation(false);
    engine.Step(5);
    EXPECT_EQ(load.Progress(), SceneLoad::kReady);
    // Only World's stop counts: the held scene is built but its objects are not yet found by
    // searches.
    EXPECT_EQ(FindAllWithTag("Stop").size(), 1);

    load.AllowActivation(true);
    engine.Step();
    ASSERT_TRUE(load.Succeeded());
    EXPECT_THAT(LoadedNames(), ElementsAre("World", "Town"));
    // An additive load joins the others without becoming the active scene.
    EXPECT_EQ(Scenes::Active().Name(), "World");

    Scenes::SetActive(*load.Result());
    // A new object goes to the active scene, now Town, and so has to disappear with it.
    const Ref<SceneObject> inTown = CreateObject("Passenger");
    Scenes::Unload(*load.Result());
    engine.Step();
    EXPECT_FALSE(inTown);
    EXPECT_EQ(Scenes::Active().Name(), "World");
}

TEST_F(SceneFlow, TheHeapKeepsWhatIsFreedOnlyWhileNoSceneIsOnItsWay) {
    EXPECT_TRUE(Heap::IsKeepingFreed());
    const SceneLoad load = *Scenes::LoadAsync("Town", LoadMode::Additive);
    load.AllowActivation(false);
    // The heap stops keeping freed memory as soon as the load is asked for, before any step, and
    // stays so while the load is held.
    EXPECT_FALSE(Heap::IsKeepingFreed());
    engine.Step(2);
    EXPECT_FALSE(Heap::IsKeepingFreed());
    load.AllowActivation(true);
    engine.Step();
    EXPECT_TRUE(load.Succeeded() && Heap::IsKeepingFreed());
}

TEST_F(SceneFlow, LeavingForAnotherSceneDropsALoadThatWasStillOnItsWay) {
    const SceneLoad town = *Scenes::LoadAsync("Town", LoadMode::Additive);
    town.AllowActivation(false);
    Scenes::Load("Menu");
    engine.Step();
    // Lifting the hold comes too late: Menu has replaced what was there, and the dropped load must
    // not come back to life.
    town.AllowActivation(true);
    engine.Step(2);
    EXPECT_TRUE(town.IsDone() && !town.Succeeded());
    EXPECT_THAT(LoadedNames(), ElementsAre("Menu"));
}

TEST_F(SceneFlow, AFailedLoadLeavesNothingBehind) {
    EXPECT_FALSE(Scenes::LoadAsync("Atlantis"));
    const SceneLoad load = *Scenes::LoadAsync("Broken", LoadMode::Additive);
    engine.Step(2);
    EXPECT_EQ(load.Error(), "bad layout");
    EXPECT_THAT(LoadedNames(), ElementsAre("World"));
    // Inactive objects are included, so a stop left behind but hidden would be counted as well.
    EXPECT_EQ(FindAllWithTag("Stop", Inactive::Include).size(), 1);
}

class Vehicle : public Component {};
class Lorry : public Vehicle {};

TEST_F(SceneFlow, SearchesFindDerivedTypesInCreationOrder) {
    Vehicle& first = engine.Spawn<Lorry>();
    Vehicle& second = engine.Spawn<Vehicle>();
    Vehicle& third = engine.Spawn<Lorry>();
    first.Owner().SetActive(false);
    EXPECT_THAT(FindAll<Vehicle>(Inactive::Include), ElementsAre(&first, &second, &third));
    // The first vehicle is inactive, and a search skips such objects unless told to include them.
    EXPECT_EQ(FindFirst<Vehicle>(), &second);
}

class Van : public Vehicle {};

TEST_F(SceneFlow, SearchesFindKindsThatArriveOrReturnAfterAnEarlierSearch) {
    // Searches before any vehicle exists, so that an answer remembered from here would show up as
    // wrong below.
    EXPECT_THAT(FindAll<Vehicle>(), IsEmpty());
    Vehicle& lorry = engine.Spawn<Lorry>();
    EXPECT_THAT(FindAll<Vehicle>(), ElementsAre(&lorry));
    Destroy(&lorry.Owner());
    engine.Step();
    EXPECT_THAT(FindAll<Vehicle>(), IsEmpty());
    // Lorries come back when none was there to be asked about at the last search.
    Vehicle& secondLorry = engine.Spawn<Lorry>();
    EXPECT_THAT(FindAll<Vehicle>(), ElementsAre(&secondLorry));
    Vehicle& van = engine.Spawn<Van>();
    EXPECT_THAT(FindAll<Vehicle>(), ElementsAre(&secondLorry, &van));
    EXPECT_EQ(FindFirst<Van>(), &van);
}

TEST_F(SceneFlow, AnObjectAnswersForTheComponentsItHasNowAfterOthersComeAndGo) {
    SceneObject& depot = Scenes::Active().Create("Depot");
    EXPECT_EQ(depot.Get<Vehicle>(), nullptr);
    Vehicle& lorry = depot.Add<Lorry>();
    EXPECT_EQ(depot.Get<Vehicle>(), &lorry);
    EXPECT_EQ(depot.Get<Van>(), nullptr);
    Vehicle& van = depot.Add<Van>();
    EXPECT_EQ(depot.Get<Van>(), &van);
    // With two vehicles on the object, the base type gives the one added earlier.
    EXPECT_EQ(depot.Get<Vehicle>(), &lorry);
    Destroy(&lorry);
    engine.Step();
    EXPECT_EQ(depot.Get<Lorry>(), nullptr);
    EXPECT_EQ(depot.Get<Vehicle>(), &van);
    // The search upwards begins with the object itself, and a const type finds the same component.
    EXPECT_EQ(depot.GetInParents<const Van>(), &van);
}

TEST_F(SceneFlow, AnObjectKeepsItsPlaceInTheWorldUnderANewParent) {
    SceneObject& bus = Scenes::Active().Create("Bus", {10, 0, 5}, Yaw(90));
    bus.SetLocalScale(2);
    SceneObject& rider = Scenes::Active().Create("Rider", {14, 2, 5});
    rider.SetParent(&bus);
    // The rider stands 4 to the right of the bus and 2 above it. A yaw of 90 makes right the bus's
    // forward, and its scale of 2 halves both distances, which gives (0, 1, 2).
    EXPECT_LT(Distance(rider.LocalPosition(), {0, 1, 2}), 1e-4f);

    bus.SetLocalRotation(Yaw(180));
    // The bus now faces backwards, so the local 2 ahead, doubled to 4, takes z from 5 to 1.
    EXPECT_LT(Distance(rider.Position(), {10, 2, 1}), 1e-4f);
    EXPECT_LT(Distance(rider.Forward(), kRight), 1e-4f);
    // The rider's own scale became a half under the bus, and a half times 2 is the 1 it had
    // before.
    EXPECT_EQ(rider.WorldScale(), Vec3{1});
}

}  // namespace
}  // namespace busline
