/*
 * Starts the game on saves full of senseless values and checks that it can still be played.
 * Spoiled() sets a long list of keys to one Nonsense, choosing the value by the type a key
 * normally has, and both tests run with each of the four sets. The first plays the menu, a route
 * and the garage with the player's identity intact. The second spoils that as well and asks only
 * that the start leads to something the player can press.
 */
#include <gmock/gmock.h>

#include <climits>

#include "scenes/garage/catalog.h"
#include "support/career_driver.h"
#include "support/monkey.h"
#include "support/screenshot.h"
#include "support/town_routes.h"

namespace busline {
namespace {

/// What every saved whole number, fraction and text is set to.
struct Nonsense {
    const char* name;
    // A field can hold any kind of value, which WrongType uses: it puts a text where whole numbers
    // belong, a whole number for fractions and a fraction for texts.
    SavedValue whole, fraction, text;

    // gtest finds this through argument-dependent lookup and prints the short name instead of the
    // object's contents.
    friend void PrintTo(const Nonsense& nonsense, std::ostream* out) { *out << nonsense.name; }
};

/// All but the player's number and the end of the first run, without which nothing else would be read.
SavedValues Spoiled(const Nonsense& nonsense) {
    SavedValues saved;
    const auto spoil = [&](const std::string& prefix, std::initializer_list<const char*> keys,
                           const SavedValue& value) {
        for (const char* key : keys) saved[prefix + key] = value;
    };
    spoil("",
          {"coins",
           "gems",
           "xp",
           "level",
           "lastmission",
           "totaldistance",
           "avatarindex",
           "avatar",
           "ProfileIndex",
           "PlayerRank",
           "LastShownLevelUpPanel",
           "active_bus_index",
           "control_mode",
           "TAP_HORN",
           "HOLD_HORN",
           "IsBoardingActive",
           "FirstTimeClicked",
           "LastSelectedMode",
           "ShowPanelInMenu",
           "FromIntro",
           "isclicked",
           "GFX_QUALITY",
           "ENV_MODE",
           "FromMenuFlow",
           "UseFetchables",
           "DisableMissions_Map1",
           "MusicPausedByUI",
           "MapDownloaded_Rozuzoru"},
          nonsense.whole);
    spoil("", {"xp_bonus_percent", "MusicVolume", "SFXVolume"}, nonsense.fraction);
    spoil("",
          {"name", "avatarname", "avatar_id", "NextPlayableScene", "Language", "DesiredSpawnTag", "buses", "horns",
           "paints"},
          nonsense.text);
    // The keys below are built from the lists of buses, parts and cabin items, so an addition to
    // those lists is spoiled too without a change here.
    for (const art::BusKind kind : art::kBusKinds) {
        const std::string bus = catalog::BusSaveKey(kind);
        spoil(bus, {"_skin", "_rearSticker", "_decalOnPlate", "_decalOnWindow", "_loadoutSpoiler"}, nonsense.whole);
        spoil(bus, {"_loadoutPaintR", "_loadoutPaintG", "_loadoutPaintB", "_loadoutPaintA"}, nonsense.fraction);
        spoil(bus, {"_skinsOwned", "_rearStickersOwned"}, nonsense.text);
    }
    for (const art::PartCategory part : art::kPartCategories) {
        const std::string category = catalog::CategoryName(part);
        saved["sel_" + category] = nonsense.whole;
        saved["acc_" + category] = nonsense.text;
    }
    for (const art::CabinItem item : art::kCabinItems) {
        saved[catalog::Cabin(item).listKey] = nonsense.text;
        saved[catalog::Cabin(item).equippedKey] = nonsense.whole;
    }
    return ReturningPlayer(saved);
}

class SavedNonsense : public testing::TestWithParam<Nonsense> {};

TEST_P(SavedNonsense, LeavesTheMenuTheGarageAndARoutePlayable) {
    PlaySession play({.saved = Spoiled(GetParam()), .scene = kMenuScene});
    play.frameTime = 1.0f / 30;
    ASSERT_TRUE(ReturnToMainPanel(play));
    Monkey monkey(play, 1);
    // Keeps the monkey in the shop it is put into below instead of letting it set off.
    monkey.spared = {"MENU_DRIVE", "MENU_GARAGE"};

    ASSERT_TRUE(SetOff(play));
    TakeScreenshot();  // Some values are read only for drawing.
    ClearTheRoads();
    // The route comes before the garage, so the bus is driven with the spoiled loadout before the
    // monkey's shopping can replace it.
    ASSERT_TRUE(CareerDriver(play).DriveRoute());
    for (const char* shop : {"GARAGE_PAINT", "GARAGE_ACCESSORIES", "GARAGE_INTERIOR"}) {
        ASSERT_TRUE(ReturnToMainPanel(play));
        ASSERT_TRUE(ClickThrough(play, {"MENU_GARAGE", "GARAGE_MODIFY", shop}));
        monkey.Play(15);
    }
    EXPECT_TRUE(ReturnToMainPanel(play));
    // Draws the menu again, now with whatever the monkey has bought or put on.
    TakeScreenshot();
}

TEST_P(SavedNonsense, InThePlayersIdentityStillLeadsPastTheStart) {
    SavedValues saved = Spoiled(GetParam());
    for (const char* key : {"number", "SyncedProgress"}) saved[key] = GetParam().text;
    for (const char* key : {"FristTimeUser", "FirstTimeUser", "FIRST_QUALITY_SET"}) saved[key] = GetParam().whole;
    // No scene is given, so the game begins at its own start and has to work out from these values
    // who is playing.
    PlaySession play({.saved = saved});
    play.frameTime = 0.05f;
    // The values may make the player look known or new, so the menu, a level-up, the name form,
    // the choice of language and a running drive are all accepted.
    const auto isAskedSomething = [] {
        return std::ranges::any_of(std::array{"MENU_PLAY", "LevelUpContinue", "NameField", "Language_en", "Pause"},
                                   CanClick);
    };
    EXPECT_TRUE(play.RunUntil(isAskedSomething, 60)) << testing::PrintToString(VisibleTexts());
}

// INT_MAX overflows as soon as one is added, INT_MIN when one is taken away or it is negated. The
// text of Largest also holds 99999999999, which does not fit 32 bits, and a run of 5000 letters;
// that of JustTooLarge mixes markup, format placeholders and bytes that are not valid UTF-8. The
// names become part of the test names, so they must stay unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Values, SavedNonsense,
                         testing::Values(Nonsense{"Largest", INT_MAX, kFloatMax,
                                                  "2147483647,99999999999,7|2147483647;" + std::string(5000, 'W')},
                                         Nonsense{"Smallest", INT_MIN, -kFloatMax, "-2147483648,-1,,|-1;0"},
                                         Nonsense{"JustTooLarge", 101, 1.5f, "<size=9999>{0}%n\xff\xe0"},
                                         Nonsense{"WrongType", "seven", 3, 0.5f}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace busline
