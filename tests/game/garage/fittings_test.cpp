/*
 * Checks how skins, paint, parts and decals are put on a bus, bought with coins and kept between
 * sessions. A bus is built by BusWith with one manager on it, and a test then chooses, buys or
 * previews as a button would. Coins, owned items and selections live in saved keys rather than in
 * the managers, so the tests prepare those keys before building a bus and read them afterwards.
 * The shops share this pattern: choosing comes first, then one action that buys, saves or equips.
 */
#include <gmock/gmock.h>

#include "game/garage/fittings/bus_attachable_object.h"
#include "game/garage/fittings/bus_rear_sticker_manager.h"
#include "game/garage/fittings/paint_manager.h"
#include "game/garage/store/accessory_choose_button.h"
#include "game/garage/store/bus_store.h"
#include "game/garage/store/garage_store_controller.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/progress/currency_bank.h"
#include "game/playerdata/progress/progress_keys.h"
#include "kits/vehicle/car_controller.h"
#include "support/test_engine.h"

namespace busline {
namespace {

using PaintManager = Ostrel_VehicleUpgrade_PaintManager;
using PartManager = Ostrel_VehicleUpgrade_SpoilerManager;
using Target = BusRearStickerManager::TargetType;

// One pixel is enough, since the tests ask which texture is in use and not what it shows.
TexturePtr NewTexture() { return MakeTexture(Bitmap(1, 1, kWhite)); }

// The lambda holds its own copy of the pointer, so the source stays usable after the caller's
// variable is gone.
TextureSource SourceOf(TexturePtr texture) {
    return [texture] { return texture; };
}

// The default argument is evaluated at each call, so surfaces made without a material do not share
// one by accident.
MeshRenderer& AddSurface(SceneObject& bus, MaterialPtr material = MakeMaterial({})) {
    return AddModel(bus.AddChild("Surface"), {{nullptr, std::move(material)}});
}

/// A bus whose component of that type `setUp` fills in.
template <class T>
T& BusWith(const std::function<void(T&)>& setUp) {
    // The component comes last, so the CarController and the customiser are already on the bus
    // when it is added. The name matters too: saved skins are looked up under "City Bus", so two
    // buses built here share what was saved.
    return *Instantiate([&](SceneObject& bus) {
                bus.SetName("City Bus");
                bus.Add<CarController>().isPlayerVehicle = false;
                bus.Add<Ostrel_Customizer>();
                setUp(bus.Add<T>());
            }).template Get<T>();
}

void AddVariants(PartManager& parts) {
    for (int i = 0; i < 3; ++i) {
        MeshRenderer& renderer = AddSurface(parts.Owner());
        auto& variant = renderer.Owner().Add<Ostrel_VehicleUpgrade_Spoiler>();
        variant.bodyRenderer = renderer;
        // All three start with the same index, while the tests pick a part by its place in
        // `spoilers`.
        variant.index = 0;
        parts.spoilers.emplace_back(variant);
    }
}

TEST(Skins, ASkinKeepsAnAlbedoThatItLacksButNeverTheGlow) {
    TestEngine engine;
    const TexturePtr roof = NewTexture();
    auto& paint = BusWith<PaintManager>([&](PaintManager& manager) {
        manager.roof.renderers = {AddSurface(manager.Owner())};
        // The second skin stays empty; it shows what is left over when a skin brings no maps of
        // its own.
        manager.skins.resize(2);
        auto& maps = manager.skins[0].roof;
        maps.albedo = SourceOf(roof);
        maps.emission = SourceOf(NewTexture());
        maps.metallic = SourceOf(NewTexture());
        manager.skins[0].useEmission = manager.skins[0].useMetallic = true;
    });
    // The reference is kept across both skins, so they have to write into this same material
    // instance.
    const Material& material = paint.roof.renderers[0]->MaterialInstance();
    paint.ApplySkin(0);
    EXPECT_THAT(material.keywords, testing::UnorderedElementsAre(kEmissionKeyword, kMetallicKeyword));
    // The missing albedo leaves the roof as it was, but emission and metallic maps go together
    // with their keywords; otherwise the glow of the first skin would stay on the second.
    paint.ApplySkin(1);
    EXPECT_EQ(material.texture, roof);
    EXPECT_FALSE(material.emissionMap || material.metallicMap);
    EXPECT_TRUE(material.keywords.empty());
}

TEST(Skins, ExactCoinsBuyAndTheServersListDecidesWhatIsOwned) {
    TestEngine engine;
    kCoins.Set(50000);
    // There are four skins, so a saved 9 is out of range and the bus starts with none, shown as
    // -1.
    SavedSkin("City Bus").Set(9);
    auto& paint = BusWith<PaintManager>([](PaintManager& manager) {
        manager.saveKey = "";
        manager.skins.resize(4);
        manager.skins[0].unlockedByDefault = true;
        manager.skins[3].serverPaintId = 104;
    });
    EXPECT_EQ(paint.CurrentSkinIndex(), -1);
    paint.OnChooseSkin(2);
    // The skin's default price takes the whole balance: having exactly enough coins must be
    // enough.
    paint.OnBuyOrSaveClicked();
    EXPECT_EQ(kCoins.Get(), 0);
    EXPECT_EQ(SavedSkin("City Bus").Get(), 2);

    // Skin 1 is put on without being owned. When the server's list arrives, the bus falls back to
    // skin 0.
    paint.ApplySkin(1);
    paint.ApplyServerPaints({104});
    // Skin 0 is unlocked by default, 2 was bought, and 3 is owned because its server id 104 is in
    // the list.
    EXPECT_EQ(SavedKey<std::string>("City Bus_skinsOwned").Get(), "0:2:3");
    EXPECT_EQ(paint.CurrentSkinIndex(), 0);
}

TEST(Skins, AColourIsRepaintedSavedAndRestored) {
    TestEngine engine;
    const MaterialPtr factory = MakeMaterial({.color = Hex(0x336699)});
    const auto build = [&]() -> PaintManager& {
        auto& paint = BusWith<PaintManager>([&](PaintManager& manager) {
            manager.body.renderers = {AddSurface(manager.Owner(), factory)};
            // SetUp has to run first, because it creates the entries of `paints` that the next
            // line fills in.
            manager.SetUp();
            manager.paints[0]->paintMaterial = factory;
        });
        engine.Step();
        return paint;
    };
    PaintManager& first = build();
    first.Paint(kBlack);
    // The second colour must find the surface even though its material is no longer the factory
    // one after the first.
    first.Paint(Hex(0xFF0000));
    EXPECT_EQ(first.body.renderers[0]->SharedMaterial()->color, Hex(0xFF0000));

    // A second bus of the same name picks up the saved red. Deleting the customisation brings back
    // the factory colour, so painting must not have lost it.
    PaintManager& second = build();
    EXPECT_EQ(second.body.renderers[0]->SharedMaterial()->color, Hex(0xFF0000));
    second.Customizer()->Delete();
    EXPECT_EQ(second.body.renderers[0]->SharedMaterial()->color, Hex(0x336699));
}

TEST(Parts, AnItemIsOwnedByWholeIdAndPaidForOnce) {
    TestEngine engine;
    // The owned id 12 contains the digit 2, but item 2 must still count as not owned.
    OwnedAccessories("bumpers").Set("12");
    kCoins.Set(25000);
    auto& parts = BusWith<PartManager>(AddVariants);
    auto& item = engine.Spawn<AccessoryChooseButton>([&](AccessoryChooseButton& button) {
        button.targetManager = parts;
        // With the automatic index off, targetIndex decides which part the button stands for.
        button.autoIndexFromHierarchy = false;
        button.targetIndex = 1;
        button.serverItemId = 2;
    });
    item.OnBuyOrSaveClicked();
    // The first click costs 10000 of the 25000 coins; the second finds the item owned and must not
    // charge again.
    item.OnBuyOrSaveClicked();
    EXPECT_EQ(kCoins.Get(), 15000);
    EXPECT_EQ(OwnedAccessories("bumpers").Get(), "12,2");

    // An index of -1 takes the part off the bus but leaves the saved selection at 1; Restore is
    // what removes the saved entry.
    parts.Upgrade(-1);
    EXPECT_FALSE(parts.spoilers[1]->Owner().IsActive());
    EXPECT_EQ(SelectedPart("spoilers").Get(), 1);
    parts.Restore();
    EXPECT_FALSE(SelectedPart("spoilers").Exists());
}

TEST(Parts, TheShownPartFollowsTheSkinAndAGapIsReportedOnce) {
    TestEngine engine;
    const TexturePtr blue = NewTexture();
    auto& parts = BusWith<PartManager>([&](PartManager& manager) {
        AddVariants(manager);
        manager.skinAlbedos = {{.skinIndex = 1, .albedo = blue}};
        manager.Owner().Add<Ostrel_SpoilerSkinSync>();
    });
    engine.Step();
    parts.Upgrade(2);
    // Skin 1 has a matching entry and skin 4 has none. In the second case the part keeps the blue
    // it already had.
    for (const int skin : {1, 4}) {
        parts.OnSkinChanged(skin);
        // Several frames pass so that a message repeated in each frame would be counted more than
        // once.
        engine.Step(5);
        EXPECT_EQ(parts.spoilers[2]->bodyRenderer->slotOverrides[0].texture, blue);
        EXPECT_EQ(parts.spoilers[2]->bodyRenderer->SharedMaterial()->texture, blue);
    }
    EXPECT_EQ(engine.log.Count("No SpoilerSkinAlbedo entry found for skin index 4"), 1);
}

BusRearStickerManager& BusWithDecals() {
    return BusWith<BusRearStickerManager>([](BusRearStickerManager& decals) {
        decals.rearGroup.renderers = {AddSurface(decals.Owner())};
        decals.plateGroup.renderers = {AddSurface(decals.Owner())};
        decals.stickers.resize(3);
        // The ids 80 to 82 differ from the places 0 to 2, so mixing up the two would show.
        for (int i = 0; i < 3; ++i) decals.stickers[i].id = 80 + i;
    });
}

TEST(Decals, OneSavedWithoutATargetStaysOnTheWindowWhenThePlateGetsAnother) {
    TestEngine engine;
    // This key holds a decal's index without saying which target it is on; it is read as the rear
    // window.
    const SavedKey<int> lastSaved{"BusModel-5_rearSticker"};
    lastSaved.Set(1);
    BusRearStickerManager& decals = BusWithDecals();
    decals.SetActiveTargetNamePlate();
    // Saving the plate's decal overwrites that key with 2. The window's 1 must be kept elsewhere
    // by then, or the reload would show 2 on both.
    decals.ApplySticker(2);
    EXPECT_EQ(lastSaved.Get(), 2);

    engine.Restart();
    const BusRearStickerManager& reloaded = BusWithDecals();
    EXPECT_EQ(reloaded.StickerOn(Target::RearSticker), 1);
    EXPECT_EQ(reloaded.StickerOn(Target::NamePlate), 2);
}

TEST(Decals, OneFromTheProfileIsOwnedAndItsSecondSaveLeaves) {
    TestEngine engine;
    // The word is skipped and the space before 81 is ignored; 81 is the id of the decal at index
    // 1, which is then shown although no selection was saved.
    OwnedAccessories("stickers").Set("x, 81");
    SceneObject& lamp = CreateObject("Lamp");
    engine.Spawn<BusAttachableObject>([&](BusAttachableObject& it) { it.attachableObject = lamp; }).DisableObject();
    BusRearStickerManager& decals = BusWithDecals();
    decals.details.detailsPanel = CreateObject("Details");
    EXPECT_EQ(decals.StickerOn(Target::RearSticker), 1);

    // A decal is on the bus, but none has been chosen through the buttons yet, so there is nothing
    // to apply.
    decals.ApplyDesign3();
    EXPECT_TRUE(engine.log.Has("no sticker selected"));
    decals.OnChooseSticker(1);
    // The first click saves and keeps the details open; the second, with nothing left to save,
    // closes them.
    decals.OnBuyOrSaveClicked();
    EXPECT_TRUE(decals.details.detailsPanel->IsActive());
    decals.OnBuyOrSaveClicked();
    EXPECT_FALSE(decals.details.detailsPanel->IsActive());

    // The attachable object was disabled at the start. That it switches the lamp on again within a
    // frame shows that it is back at work after the second save.
    lamp.SetActive(false);
    engine.Step();
    EXPECT_TRUE(lamp.IsActive());
}

TEST(StoreItems, EachShowsOneStateAndIsBoughtOnceForItsExactPrice) {
    TestEngine engine;
    engine.Spawn<CurrencyBank>();
    const SavedKey<std::string> owned{"paints"};
    // The blank and the word are dropped, while the negative number is kept as an id.
    owned.Set("101, ,word,-3,205");
    EXPECT_THAT(Inventory::GetOwned("paints"), testing::ElementsAre(101, -3, 205));
    SavedKey<int>("paint_equipped").Set(205);
    const auto item = [&](int id, int cost) -> GarageStoreController& {
        return engine.Spawn<GarageStoreController>([&](GarageStoreController& seller) {
            seller.itemId = id;
            seller.coinCost = cost;
            for (Ref<SceneObject>* part :
                 {&seller.buyButton, &seller.equipButton, &seller.equippedBadge, &seller.noCoinsPanel}) {
                *part = CreateObject("Part");
                (*part)->SetActive(false);
            }
        });
    };
    // The order is buy, equip, equipped; one of the three is true for an item in a proper state.
    const auto state = [](const GarageStoreController& seller) {
        return std::array{seller.buyButton->IsActive(), seller.equipButton->IsActive(),
                          seller.equippedBadge->IsActive()};
    };
    EXPECT_EQ(state(item(101, 0)), (std::array{false, true, false}));
    EXPECT_EQ(state(item(205, 0)), (std::array{false, false, true}));

    kCoins.Set(300);
    // The price is one coin above the balance, so the refusal must come before the question for
    // confirmation.
    GarageStoreController& dear = item(301, 301);
    dear.confirmPanel = CreateObject("Confirm");
    dear.confirmPanel->SetActive(false);
    dear.OnPressBuyOrEquip();
    EXPECT_TRUE(dear.noCoinsPanel->IsActive() && !dear.confirmPanel->IsActive());
    GarageStoreController& exact = item(302, 300);
    exact.OnPressBuyOrEquip();
    // A second press on the item must neither charge again nor show the panel for missing coins,
    // although the balance is now 0.
    exact.OnPressBuyOrEquip();
    EXPECT_EQ(kCoins.Get(), 0);
    // The list is written back without the entries that could not be read, and the new id is added
    // at its end.
    EXPECT_EQ(owned.Get(), "101,-3,205,302");
    EXPECT_EQ(state(exact), (std::array{false, false, true}));
    EXPECT_FALSE(exact.noCoinsPanel->IsActive());
}

TEST(Shops, EachTellsTheCoinLabelsAndTheServerWhatItTook) {
    constexpr int kPrice = 400;
    // Each entry sets up one shop and makes one purchase for 400 coins. It builds its objects in
    // the engine of the loop below, so the bank and the live data are already there when it buys.
    const std::pair<const char*, std::function<void(TestEngine&)>> shops[] = {
        {"bus",
         [](TestEngine& engine) {
             // The active bus is set before the store is spawned, and index 1 is the second entry
             // of the catalogue.
             kActiveBusIndex.Set(1);
             auto& store = engine.Spawn<GarageBusStoreBinder>();
             store.catalog.assign(2, {.priceCoins = kPrice});
             store.OnPrimaryActionClicked();
         }},
        {"skin",
         [](TestEngine&) {
             auto& paint = BusWith<PaintManager>([](PaintManager& manager) { manager.skins.resize(2); });
             paint.skins[1].price = kPrice;
             paint.OnChooseSkin(1);
             paint.OnBuyOrSaveClicked();
         }},
        {"part",
         [](TestEngine& engine) {
             auto& parts = BusWith<PartManager>(AddVariants);
             engine
                 .Spawn<AccessoryChooseButton>([&](AccessoryChooseButton& button) {
                     button.targetManager = parts;
                     button.autoIndexFromHierarchy = false;
                     button.serverItemId = 2;
                     // The price is set by hand here, so that the part costs the same as in the
                     // other shops.
                     button.manualPrice = kPrice;
                 })
                 .OnBuyOrSaveClicked();
         }},
        {"decal",
         [](TestEngine&) {
             BusRearStickerManager& decals = BusWithDecals();
             decals.stickers[1].price = kPrice;
             decals.OnChooseSticker(1);
             decals.OnBuyOrSaveClicked();
         }},
        {"store item",
         [](TestEngine& engine) {
             engine
                 .Spawn<GarageStoreController>([](GarageStoreController& seller) {
                     seller.itemId = 301;
                     seller.coinCost = kPrice;
                 })
                 .OnPressBuyOrEquip();
         }},
    };
    for (const auto& [shop, buy] : shops) {
        SCOPED_TRACE(shop);
        // A new engine for each shop gives the log, the objects and the listener a fresh start.
        TestEngine engine;
        kCoins.Set(1000);
        auto& bank = engine.Spawn<CurrencyBank>();
        const auto& live = engine.Spawn<LiveDataManager>();
        std::vector<int> heard;
        // The listener is added after the balance is set and before the purchase, so it hears the
        // purchase alone. A single 600 means that the shop went through the bank and announced the
        // change once.
        bank.OnCoinsChanged.Add(&bank, [&](int coins) { heard.push_back(coins); });
        buy(engine);
        EXPECT_THAT(heard, testing::ElementsAre(600));
        // The player has no identity, so the upload stops where it begins.
        engine.Run(live.autoSaveDelay + 0.1f);
        EXPECT_EQ(engine.log.Count("First-time user; skipping server save"), 1);
    }
}

}  // namespace
}  // namespace busline
