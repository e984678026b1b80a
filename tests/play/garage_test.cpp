/*
 * Shops in the garage by pressing its controls, then checks the coins spent, the textures and
 * extras on the bus, and the profile that is stored. Shopper opens the garage from the menu, Press
 * lets the screen settle after each control, and Spend compares the purse before and after a
 * Press. TextureOn and ExtrasOn read the bus object rather than the saved values, so the same
 * checks serve in the garage, in the menu and on the road.
 */
#include <gmock/gmock.h>

#include "art/bus/decals.h"
#include "art/bus/skins.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "game/bus/fuel/fuel_tank.h"
#include "game/bus/player_tag.h"
#include "game/playerdata/links/online_settings.h"
#include "game/playerdata/profile/saved_profile.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/shell/localization.h"
#include "scenes/garage/catalog.h"
#include "support/driver.h"
#include "support/play_session.h"
#include "support/town_routes.h"

namespace busline {
namespace {

using art::BusKind;
using testing::ElementsAre;

class Shopper : public PlaySession {
public:
    // Returns with the garage open. EnterGarage uses EXPECT, because GoogleTest's fatal assertions
    // cannot be used in a constructor or in a function that returns a value.
    explicit Shopper(SavedValues saved, IVec2 size = {1280, 720})
        : PlaySession({.saved = ReturningPlayer(std::move(saved)), .scene = kMenuScene, .size = size}) {
        EnterGarage();
    }

    // Starts from the menu, so leave the garage or restart before calling it again.
    void EnterGarage() {
        EXPECT_TRUE(WaitForScene(kMenuScene));
        ui.ClickWhenReady("MENU_GARAGE");
        EXPECT_TRUE(RunUntil([] { return CanClick("NextBus"); }));
        Run(kSettlingTime);
    }

    void Press(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            SCOPED_TRACE(control);
            ui.ClickWhenReady(control, 5);
            Run(kSettlingTime);
        }
    }

    /// Gives what those presses cost.
    int Spend(std::initializer_list<std::string_view> controls) {
        const int before = kCoins.Get();
        Press(controls);
        return before - kCoins.Get();
    }

private:
    static constexpr float kSettlingTime = 1.1f;
};

// Looked up on each call by the paint manager, so do not keep the reference across NextBus or a
// change of scene.
SceneObject& ShownBus() { return FindFirst<Ostrel_VehicleUpgrade_PaintManager>()->Owner(); }

TexturePtr TextureOn(const SceneObject& bus, std::string_view piece) {
    return bus.FindDescendant(piece)->Get<MeshRenderer>()->SharedMaterial()->texture;
}

std::vector<std::string> ExtrasOn(const SceneObject& bus) {
    std::vector<std::string> shown;
    // A part that is absent and one that is switched off both count as not shown.
    const auto note = [&](const std::string& name) {
        const SceneObject* extra = bus.FindDescendant(name);
        if (extra && extra->IsActive()) shown.push_back(name);
    };
    // Variant 0 is not looked for, so a bus without extras gives an empty list. Parts are noted
    // before cabin items, which fixes the order that ElementsAre expects.
    for (const art::PartCategory category : art::kPartCategories) {
        for (int variant = 1; variant < art::kPartVariantCount; ++variant) note(catalog::Part(category, variant).name);
    }
    for (const art::CabinItem item : art::kCabinItems) note(catalog::Cabin(item).name);
    return shown;
}

void ExpectEverythingBoughtOn(const SceneObject& bus) {
    EXPECT_EQ(TextureOn(bus, "Skin"), art::SkinOf(BusKind::Nose, 1).body);
    EXPECT_EQ(TextureOn(bus, "Door"), art::SkinOf(BusKind::Nose, 1).body);
    EXPECT_EQ(TextureOn(bus, "Roof"), art::SkinOf(BusKind::Nose, 1).roof);
    EXPECT_EQ(TextureOn(bus, "RearSticker"), art::RearSticker(2).texture);
    EXPECT_EQ(TextureOn(bus, "NamePlate"), art::NamePlate(1).texture);
    EXPECT_THAT(ExtrasOn(bus), ElementsAre("bull_bar", "party_lights"));
}

// The sums chain: 10000 - 3500 leaves 6500, and 400, 500, 200, 150 and 800 more leave 4450, the
// figure the server must hold at the end.
TEST(Garage, WhatIsBoughtIsChargedOnceDrivenAndKept) {
    Shopper play({{"coins", 10000}});
    // The first BuyOrSelect buys and the second selects, so the price may be taken only once.
    EXPECT_EQ(play.Spend({"NextBus", "BuyOrSelect", "BuyOrSelect"}), 3500);
    EXPECT_TRUE(IsShown("6500"));
    EXPECT_EQ(play.Spend({"GARAGE_MODIFY", "GARAGE_PAINT", "ITEM_FLAME", "BuyOrSave", "BuyOrSave", "Back"}), 400);
    EXPECT_EQ(play.Spend({"GARAGE_ACCESSORIES", "ITEM_BULL_BAR", "BuyOrSave", "BuyOrSave"}), 500);
    EXPECT_EQ(play.Spend({"GARAGE_STICKERS", "ITEM_STICKER_2", "BuyOrSave", "ITEM_STICKER_2", "BuyOrSave"}), 200);
    EXPECT_EQ(play.Spend({"GARAGE_NAME_PLATES", "ITEM_PLATE_1", "BuyOrSave", "Back"}), 150);
    EXPECT_EQ(play.Spend({"GARAGE_INTERIOR", "Buy party_lights", "GARAGE_CANCEL"}), 0);
    EXPECT_EQ(play.Spend({"Buy party_lights", "GARAGE_CONFIRM", "GARAGE_FITTED", "GARAGE_FIT"}), 800);

    // NextBus only looks at another bus here. Leaving without selecting it must bring the chosen
    // one back in the menu.
    play.Press({"Back", "Back", "NextBus", "Back"});
    ExpectEverythingBoughtOn(ShownBus());
    ASSERT_TRUE(play.BootMap(kCityMap));
    ExpectEverythingBoughtOn(*FindWithTag(kPlayerTag));
    // Entry 1 of FiguresOf is the tank size. Entry 0 is the top speed, as the cabin test below
    // uses it.
    EXPECT_EQ(FindWithTag(kPlayerTag)->Get<Ostrel_FuelTank>()->MaxCapacity(), catalog::FiguresOf(BusKind::Nose)[1]);

    play.Restart();
    play.EnterGarage();
    ExpectEverythingBoughtOn(ShownBus());
    play.Press({"NextBus"});
    EXPECT_TRUE(CanClick("BUY"));
    EXPECT_FALSE(CanClick("GARAGE_MODIFY"));
    EXPECT_THAT(play.log.Problems(Log::Level::Error), testing::IsEmpty());

    // Asks the server, so the values below are what reached it and not what the game keeps
    // locally.
    const auto reply =
        Http::PostJson(onlineSettings->OnServer(ServerPath::kGetProfile), ToJson(GetProfileRequest{kTestPhoneNumber}));
    ASSERT_TRUE(play.RunUntil([&] { return reply.IsDone(); }));
    const ProfileDataV2 stored = FromJson<APIResponseV2>(reply.Result().text).value().data.value();
    EXPECT_EQ(stored.coins, 4450);
    EXPECT_THAT(stored.buses, ElementsAre(2, 1));
    // A paint number is 100 times the bus number, plus 1, plus the skin: 101 is the first bus with
    // skin 0, and 202 the second bus with skin 1. The name plate and the rear sticker share the
    // stickers list, and the party lights come back under curtains.
    EXPECT_THAT(stored.paints, ElementsAre(101, 202));
    EXPECT_THAT(stored.accessories->bumpers, ElementsAre(2));
    EXPECT_THAT(stored.accessories->stickers, ElementsAre(203, 207));
    EXPECT_THAT(stored.interior->curtains, ElementsAre(4));
}

TEST(Garage, EachBoughtBusReachesAStopWithItsCabinDressed) {
    const art::MapLayout layout = art::MapLayout::Load("map1");
    const art::RoadNetwork network(layout);
    for (const int index : {1, 2}) {
        // The buses list counts from 1 and the active index from 0, so index 1 drives bus 2.
        SavedValues saved{{"buses", "1,2,3"}, {"active_bus_index", index}, {"DisableMissions_Map1", 1}};
        for (const art::CabinItem item : art::kCabinItems)
            saved[catalog::Cabin(item).equippedKey] = catalog::Cabin(item).id;
        PlaySession play({.saved = ReturningPlayer(saved), .scene = kCityMap});
        ASSERT_TRUE(play.WaitForBoot());
        ClearTheRoads();
        EXPECT_EQ(Driver::Car().topSpeed, catalog::FiguresOf(art::kBusKinds[index])[0]);
        EXPECT_TRUE(Driver(play).Follow(RouteIntoBay(network, Driver::Bus().WorldPose(), layout.chain.at(1))));
        // C is pressed after each picture, so these names must follow the order in which the
        // cameras come round.
        for (const char* view : {"behind", "above", "inside"}) {
            play.Shot(fmt::format("garage-drive-{}-{}", index, view));
            play.ui.PressKey(Key::C);
            play.Run(2);
        }
    }
}

TEST(Garage, EveryShopRefusesWhenCoinsAreShort) {
    Shopper play({{"coins", 90}});
    const std::string before = ProgressStamp(BuildProfileFromPrefs());
    const auto expectRefusal = [&](std::initializer_list<std::string_view> controls, std::string_view message) {
        play.Press(controls);
        EXPECT_TRUE(IsShown(message)) << message;
        play.Shot("garage-refusal");
        play.Press({"GARAGE_OK"});
    };
    expectRefusal({"PreviousBus", "BuyOrSelect"}, "Not enough coins.\nNeeded: 9,000\nYou have: 90");
    // The shortfall is the price less the 90 coins held: 400 - 90 = 310 for the paint and 500 - 90
    // = 410 for the bull bar. Each list of presses carries on from the screen where the one before
    // it ended, so the order of these calls matters.
    expectRefusal({"NextBus", "GARAGE_MODIFY", "GARAGE_PAINT", "ITEM_LAGOON", "BuyOrSave"}, "You need 310 more coins.");
    expectRefusal({"Back", "GARAGE_ACCESSORIES", "ITEM_BULL_BAR", "BuyOrSave"}, "You need 410 more coins.");
    expectRefusal({"GARAGE_STICKERS", "ITEM_STICKER_1", "BuyOrSave"}, "You need 60 more coins.");
    expectRefusal({"GARAGE_NAME_PLATES", "ITEM_PLATE_2", "BuyOrSave"}, "You need 110 more coins.");
    expectRefusal({"Back", "GARAGE_INTERIOR", "Buy garland"}, "Not enough coins.");
    // Equal stamps show that no refusal changed the profile. The checks after it show that items
    // tried on came off the bus again.
    EXPECT_EQ(ProgressStamp(BuildProfileFromPrefs()), before);
    EXPECT_EQ(TextureOn(ShownBus(), "Skin"), art::SkinOf(BusKind::Route, 0).body);
    EXPECT_THAT(ExtrasOn(ShownBus()), testing::IsEmpty());
}

TEST(Garage, EscapeStepsBackAndTheMenuGetsItsCameraAgain) {
    Shopper play({});
    // Saves are counted by this text in the log and compared as differences, since earlier steps
    // may have saved already.
    int saves = play.log.Count("Payload JSON");
    play.Press({"Back"});
    EXPECT_EQ(play.log.Count("Payload JSON"), saves + 1) << "leaving the garage saves the profile once";
    const Vec3 menuEye = Camera::Main()->Owner().Position();
    play.EnterGarage();
    play.Press({"GARAGE_MODIFY", "GARAGE_PAINT"});
    // Each Escape goes up one level, and the name is a control found on arrival: on the modify
    // screen, in the store, then in the menu.
    for (const char* arrival : {"GARAGE_INTERIOR", "NextBus", "MENU_GARAGE"}) {
        play.ui.PressKey(Key::Escape);
        play.Run(0.5f);
        EXPECT_TRUE(CanClick(arrival)) << arrival;
    }
    EXPECT_LT(Distance(Camera::Main()->Owner().Position(), menuEye), 0.01f);

    play.EnterGarage();
    // With the panels hidden, a single Escape must leave the modify screen straight for the menu,
    // where the next EnterGarage starts. That visit must then open with its panels showing.
    play.Press({"GARAGE_MODIFY", "HideToggle"});
    EXPECT_FALSE(FindVisible("GARAGE_PAINT"));
    saves = play.log.Count("Payload JSON");
    play.ui.PressKey(Key::Escape);
    play.Run(0.5f);
    EXPECT_EQ(play.log.Count("Payload JSON"), saves + 1) << "the key leaves past the hidden back button";
    play.EnterGarage();
    EXPECT_TRUE(CanClick("GARAGE_MODIFY"));
}

TEST(Garage, ALookAtTheBusLeavesTheTabAndTheChosenItemAsTheyWere) {
    Shopper play({});
    play.Press({"GARAGE_MODIFY", "GARAGE_ACCESSORIES", "GARAGE_STICKERS", "ITEM_STICKER_2"});
    const Vec3 eye = Camera::Main()->Owner().Position();
    play.Press({"HideToggle"});
    EXPECT_FALSE(FindVisible("BuyOrSave") || CanClick("Back"));
    play.Shot("garage-hidden");
    // Paying 200 shows that sticker 2 was still chosen when the panels came back.
    EXPECT_EQ(play.Spend({"HideToggle", "BuyOrSave"}), 200);
    EXPECT_LT(Distance(Camera::Main()->Owner().Position(), eye), 0.05f);
}

TEST(Garage, EveryScreenReadsWellInBothLanguages) {
    const std::pair<std::string, IVec2> displays[] = {
        {kEnglish, {1280, 720}}, {kSinhala, {1280, 720}}, {kEnglish, {1680, 720}}, {kSinhala, {1024, 768}}};
    for (const auto& [language, size] : displays) {
        Shopper play({{"coins", 30000}, {"Language", language}}, size);
        // The bindings are copied in, since the analyser loses a captured binding of a pair.
        const auto shoot = [&, language = language, size = size](const std::string& name,
                                                                 std::initializer_list<std::string_view> controls) {
            play.Press(controls);
            play.Shot(fmt::format("garage-{}-{}-{}", language, size.x, name));
        };
        shoot("store-classic", {});
        shoot("store-tavrin", {"NextBus"});
        shoot("store-runner", {"NextBus"});
        shoot("modify", {"BuyOrSelect", "GARAGE_MODIFY"});
        shoot("paint", {"GARAGE_PAINT", "ITEM_LOTUS", "BuyOrSave", "ITEM_LIGHTNING"});
        shoot("bumpers", {"Back", "GARAGE_ACCESSORIES", "ITEM_BULL_BAR", "BuyOrSave"});
        for (const char* tab : {"FRONTGRILL", "MIRRORS", "MUDFLAPS", "NAME_PLATES", "STICKERS"}) {
            // The joined name is a temporary string that lives until this call ends. Press uses
            // its view within that time, so the views must not be stored for later.
            shoot(ToLower(tab), {std::string("GARAGE_") + tab});
        }
        // The purchase question is left open for the picture, and the next line answers it.
        shoot("confirm", {"Back", "GARAGE_INTERIOR", "Buy party_lights"});
        shoot("interior", {"GARAGE_CONFIRM"});
    }
}

TEST(Garage, EachBusKeepsItsOwnSkinThatOnlyTheProfileLists) {
    for (const int skin : {1, 3, 6}) {
        // The second bus gets the skin one below the others, so a skin put on the wrong bus shows
        // up. With skin 3 the paints are 101,104,203,304.
        Shopper play({{"BusModel-1_skin", skin},
                      {"BusModel-2_skin", skin - 1},
                      {"BusModel-3_skin", skin},
                      {"paints", fmt::format("101,{},{},{}", 101 + skin, 200 + skin, 301 + skin)}});
        // NextBus has to step through the buses in the order of kBusKinds, starting from the
        // first.
        for (const BusKind kind : art::kBusKinds) {
            EXPECT_EQ(TextureOn(ShownBus(), "Skin"), art::SkinOf(kind, kind == BusKind::Nose ? skin - 1 : skin).body);
            play.Press({"HideToggle"});
            play.Shot(fmt::format("garage-bus-{}-skin-{}", static_cast<int>(kind), skin));
            // The first press brings the panels back, ready for NextBus.
            play.Press({"HideToggle", "NextBus"});
        }
    }
}

}  // namespace
}  // namespace busline
