/*
 * Exercises the garage screens by calling their handlers or pushing input reports, then reading
 * back active flags, positions, sizes and saved values. Objects are wired by hand in each test,
 * with only the references that the checked path needs. Several tests interrupt a movement or pass
 * an index or name that matches nothing, to fix what state remains. The camera tests share a
 * fixture that plays input one frame at a time and compares the eye's position with an expected
 * orbit.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/garage/screens/option_tabs.h"
#include "game/garage/screens/shelf.h"
#include "game/garage/screens/showroom.h"
#include "game/garage/screens/stat_bars.h"
#include "game/playerdata/progress/progress_keys.h"
#include "support/test_engine.h"

namespace busline {
namespace {

BusCarouselLinearGO& ThreeBuses(TestEngine& engine) {
    return engine.Spawn<BusCarouselLinearGO>([](BusCarouselLinearGO& carousel) {
        for (int i = 0; i < 3; ++i) carousel.buses.emplace_back(carousel.Owner().AddChild("Bus"));
    });
}

TEST(Carousel, WrapsIgnoresAPressMidSlideAndOutlivesAnInterruption) {
    TestEngine engine;
    BusCarouselLinearGO& carousel = ThreeBuses(engine);
    carousel.Prev();
    engine.Step(3);
    // This press falls in the middle of the slide from bus 0 to bus 2 and must be dropped;
    // otherwise the carousel would end at index 1. Meanwhile bus 0 leaves to the right and bus 2
    // enters from the left.
    carousel.Prev();
    EXPECT_GT(carousel.buses[0]->LocalPosition().x, 0);
    EXPECT_LT(carousel.buses[2]->LocalPosition().x, 0);
    engine.Run(1);
    EXPECT_EQ(carousel.CurrentIndex(), 2);

    carousel.Next();
    engine.Step(3);
    // Next has wrapped from 2 to 0 when the carousel is switched off. The interrupted slide must
    // count as finished, or the following Next would be ignored and bus 0, not bus 1, would be the
    // one showing.
    carousel.Owner().SetActive(false);
    carousel.Owner().SetActive(true);
    carousel.Next();
    engine.Run(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(carousel.buses[i]->IsActive(), i == 1);
        EXPECT_EQ(carousel.buses[i]->LocalPosition(), Vec3{0});
    }
}

TEST(BusStore, KeepsTheOwnedListInOrder) {
    // The list holds numbers one higher than the carousel index. Buying index 2 for 700 adds "3",
    // in front or at the end depending on the flag, and leaves 0 coins. An owned bus costs nothing
    // and moves only when the flag is set. In the last case "x", the empty item, 0 and -4 are
    // dropped, while the repeated 2 is kept.
    const struct {
        const char* owned;
        int index;
        bool selectedFirst;
        const char* after;
        int coinsLeft;
    } cases[] = {{"1", 2, true, "3,1", 0},
                 {"1", 2, false, "1,3", 0},
                 {"3,1", 0, true, "1,3", 700},
                 {"3,1", 0, false, "3,1", 700},
                 {"2,x,,0,-4,2", 1, false, "2,2", 700}};
    for (const auto& each : cases) {
        TestEngine engine;
        kOwnedBuses.Set(each.owned);
        kCoins.Set(700);
        auto& store = engine.Spawn<GarageBusStoreBinder>();
        store.carousel = ThreeBuses(engine);
        store.catalog.assign(3, {.priceCoins = 700});
        store.putSelectedFirstInArray = each.selectedFirst;
        store.carousel->SetIndexInstant(each.index);
        store.OnPrimaryActionClicked();
        EXPECT_EQ(kOwnedBuses.Get(), each.after);
        EXPECT_EQ(kCoins.Get(), each.coinsLeft) << each.after;
        EXPECT_EQ(SelectedBusIndex(3), each.index);
        // The saved selection still points at the earlier bus, but a bus missing from the owned
        // list falls back to index 0.
        kOwnedBuses.Set("1");
        EXPECT_EQ(SelectedBusIndex(3), 0) << "another profile's bus must not be driven";
    }
}

TEST(StatBars, GrowToTheirClampedShares) {
    TestEngine engine;
    auto& bars = engine.Spawn<SimpleStatBarsArray_Auto>([](SimpleStatBarsArray_Auto& it) {
        RectOf(it.Owner()).SetSizeDelta({200, 10});
        it.fills = {RectOf(it.Owner().AddChild("Low")), RectOf(it.Owner().AddChild("High"))};
        // Shares are held between 0.1 and 0.9 of the width of 200: 0.05 would be 10 but ends at
        // 20, and 0.95 would be 190 but ends at 180.
        it.target01 = {0.05f, 0.95f};
    });
    engine.Run(0.3f);
    // Near the middle of the growth, the bar bound for 180 is about 90 wide.
    EXPECT_NEAR(bars.fills[1]->Size().x, 90, 10);
    engine.Run(0.4f);
    EXPECT_NEAR(bars.fills[0]->Size().x, 20, 0.01f);
    EXPECT_NEAR(bars.fills[1]->Size().x, 180, 0.01f);
}

TEST(GarageScreens, TheHideToggleRestoresWhatItHidButAScreenChangeShowsAll) {
    TestEngine engine;
    auto& screens = engine.Spawn<GarageUIManager>();
    SceneObject& shown = CreateObject("Shown");
    SceneObject& closed = CreateObject("Closed");
    closed.SetActive(false);
    // The null entry checks that an unassigned panel is skipped.
    screens.hideableUIPanels = {shown, closed, nullptr};
    screens.OnClickHideToggle();
    EXPECT_FALSE(shown.IsActive());
    screens.OnClickHideToggle();
    EXPECT_TRUE(shown.IsActive() && !closed.IsActive());
    screens.OnClickHideToggle();
    // Unlike the toggle, which brings back only what it hid, changing screen also shows the panel
    // that was closed from the start.
    screens.OnClickPaint();
    EXPECT_TRUE(shown.IsActive() && closed.IsActive());
}

TEST(GarageScreens, ADetailStandsInForItsMainPanelAndAnUnknownCategoryHidesEveryGroup) {
    TestEngine engine;
    auto& options = engine.Spawn<GarageUIController>();
    options.optionsPanel = CreateObject("Options");
    for (size_t i = 0; i < options.detailPanel.size(); ++i) {
        options.detailPanel[i] = CreateObject("Detail");
        options.mainPanel[i] = CreateObject("Main");
    }
    options.paintGroup = CreateObject("Paint");
    options.wheelsGroup = CreateObject("Wheels");
    for (int i = 0; i < 2; ++i) options.interiorDetails.emplace_back(CreateObject("Seat"));

    options.ShowInteriorDetailByIndex(1);
    EXPECT_TRUE(!options.interiorDetails[0]->IsActive() && options.interiorDetails[1]->IsActive());
    EXPECT_TRUE(options.detailPanel[1]->IsActive() && !options.mainPanel[1]->IsActive());
    options.ShowInteriorDetailByIndex(5);
    EXPECT_TRUE(options.interiorDetails[1]->IsActive()) << "an index beyond the details leaves them as they were";

    options.ShowCategory("Wheels");
    EXPECT_TRUE(options.wheelsGroup->IsActive() && !options.paintGroup->IsActive());
    // Choosing a category closes the open detail without bringing back the main panel it had
    // replaced.
    EXPECT_FALSE(options.detailPanel[1]->IsActive() || options.mainPanel[1]->IsActive());
    EXPECT_TRUE(options.optionsPanel->IsActive());
    options.ShowCategory("Roof");
    EXPECT_FALSE(options.wheelsGroup->IsActive() || options.paintGroup->IsActive());
}

TEST(GarageShelf, AnEmptyShelfOpensAndStaysEmpty) {
    TestEngine engine;
    auto& shelf = engine.Spawn<GarageShelf>([](GarageShelf& added) {
        // Nothing is put on the shelf, yet fitted still answers 0, an index that no item has.
        // Opening must therefore cope with a fitted index outside the list.
        added.isOwned = [](int) { return true; };
        added.fitted = [] { return 0; };
    });
    engine.Run(0.1f);
    EXPECT_TRUE(shelf.IsActiveAndEnabled());
}

TEST(OptionTabs, AnIdIsAnIndexOrANameOrTheFirstTab) {
    TestEngine engine;
    auto& tabs = engine.Spawn<GarageOptionTabs_Safe>();
    tabs.tabs = {{.id = "a"}, {.id = "b"}, {.id = "c"}};
    // A number beyond the three tabs is clamped, so "12" opens tab 2 and "-1" opens tab 0. Other
    // text is looked up by id, and an unknown one opens tab 0.
    for (const auto& [id, tab] : {std::pair{"12", 2}, {"-1", 0}, {"b", 1}, {"unknown", 0}}) {
        tabs.Open(id);
        EXPECT_EQ(tabs.Current(), tab) << id;
    }
}

// The engine is a base class rather than a member because bases are constructed before members,
// and eye already creates an object in its initialiser.
class OrbitCamera : public testing::Test, public TestEngine {
protected:
    OrbitCamera() {
        CreateObject("Old bus");
        eye.Add<Camera>();
        eye.Add<GarageOrbitCamera>();
        Step(2);
    }

    // Each report gets a frame of its own, so a press, move and release are seen in turn. The 1.5
    // seconds afterwards let the camera settle. Reports that belong close together, such as a
    // double click, must go into one call, as that wait would separate them.
    void Do(std::initializer_list<input::Report> reports) {
        for (const input::Report& report : reports) {
            Input::Push(report);
            Step();
        }
        HandClock::Run(1.5f);
    }

    void Drag(Vec2 by, int id) {
        const Vec2 from{400, 300};
        Do({input::PointerDown{from, id}, input::PointerMove{from + by, id}, input::PointerUp{from + by, id}});
    }

    void ExpectOrbit(float yaw, float pitch, float distance) const {
        // The expected eye lies the given distance behind the origin along its view direction. At
        // yaw 180 and pitch 0 that is the positive z side, where the wall test puts its wall.
        EXPECT_LT(Distance(eye.Position(), Euler(pitch, yaw, 0) * kForward * -distance), 0.02f)
            << fmt::format("{}", eye.Position());
    }

    SceneObject& eye = CreateObject("Eye");
};

TEST_F(OrbitCamera, DragsAndZoomsWithinItsLimitsAndResetsOnADoubleClick) {
    ExpectOrbit(180, 15, 9);
    // The mouse and pointer 0 turn the camera in opposite directions and at different rates: 80 to
    // the right takes yaw from 180 to 160 here, but from 160 to 170 in the next drag.
    Drag({80, -200}, input::kMouseId);
    ExpectOrbit(160, 45, 9);
    Drag({80, 400}, 0);
    Do({input::Scroll{-100}});
    ExpectOrbit(170, 5, 16);
    const Vec2 at{10, 10};
    Do({input::PointerDown{at}, input::PointerUp{at}, input::PointerDown{at}, input::PointerUp{at}});
    // The double click restores the starting angles, but the distance becomes 11, not the 9 the
    // camera began with.
    ExpectOrbit(180, 15, 11);
}

TEST_F(OrbitCamera, AWallPullsItInButNoCloserThanTheClearance) {
    SceneObject& wall = CreateObject("Wall");
    wall.SetPosition({0, 0, 2});
    wall.Add<BoxCollider>([](BoxCollider& box) { box.size = {20, 20, 0.2f}; });
    Step(3);
    // The line from the origin to the eye meets the wall at about 2, closer than the smallest
    // distance allowed. The limit of 3 wins, even though that places the eye beyond the wall.
    ExpectOrbit(180, 15, 3);
}

TEST_F(OrbitCamera, AButtonBlocksItAndAPlainImageDoesNot) {
    auto& canvas = CreateObject("Canvas").Add<Canvas>();
    SceneObject& cover = canvas.Owner().AddChild("Cover");
    RectOf(cover).Stretch();
    cover.Add<Image>();
    eye.Get<GarageOrbitCamera>()->uiRaycasters = {canvas};
    // The cover is stretched over the canvas, so both drags begin on it. Only the first, made
    // before the button is added, turns the camera by 10 degrees; if both counted, yaw would be
    // 200.
    Drag({80, 0}, 0);
    cover.Add<Button>();
    Drag({80, 0}, 0);
    ExpectOrbit(190, 15, 9);
}

}  // namespace
}  // namespace busline
