/*
 * Goes from the menu to the maps and back in five equal laps of four trips and checks that nothing
 * piles up. Census() counts things such as objects, routines, saved keys and event handlers, and
 * HeapBytes() the memory in use. The state after the first lap is the baseline: later laps must
 * match its census exactly, while the heap may grow by less than a small allowance by the end.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include "engine/core/world.h"
#include "engine/render/overlay.h"
#include "game/bus/controls/control_mode_selector.h"
#include "game/garage/fittings/paint_manager.h"
#include "game/missions/career/mission_manager.h"
#include "game/playerdata/ads/mediation_ads_manager.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/profile/profile_manager.h"
#include "game/playerdata/progress/currency_bank.h"
#include "game/playerdata/progress/level_system.h"
#include "game/shell/boot/scene_binding_events.h"
#include "game/shell/localization.h"
#include "support/menu_ways.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace busline {
namespace {

// The address sanitizer brings its own allocator, whose blocks mallinfo2() would not see, so its
// runtime is asked instead.
int64_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted apart, so both numbers are needed.
    return heap.uordblks + heap.hblkhd;
#endif
}

// Adds up one or more events, so 2, 0 and 1 handlers give 3. An empty list does not compile.
int Handlers(const auto&... events) { return (events.HandlerCount() + ...); }

/// Handlers are counted on the events that outlive a scene; any other goes with its scene.
std::map<std::string, size_t> Census() {
    // The names let a mismatch tell which count changed. Inactive objects are included, or
    // something merely hidden instead of destroyed would be missed. Of the saved keys only the
    // number counts, as their values may change from lap to lap.
    const Engine& engine = Engine::Current();
    const LiveDataManager& live = *LiveDataManager::Instance();
    const CurrencyBank& bank = *CurrencyBank::Instance();
    return {
        {"objects", AllObjects(Inactive::Include).size()},
        {"components", FindAll<Component>(Inactive::Include).size()},
        {"routines", World::Current().scheduler.RunningCount()},
        {"saved keys", Engine::Find<SettingsStore>()->values.size()},
        {"engine handlers", Handlers(engine.Quitting, engine.Paused, FillOverlay, Scenes::Loaded, Scenes::Unloaded,
                                     Scenes::ActiveChanged)},
        {"game handlers", Handlers(ControlModeSelector::OnChanged, Ostrel_VehicleUpgrade_PaintManager::OnSkinApplied,
                                   SceneBindingEvents::OnLevelLoaded, LocalizationManager::LanguageChanged,
                                   MediationAdsManager::OnRewardedAdSuccess, MediationAdsManager::OnRewardedAdFailed,
                                   MediationAdsManager::OnInterstitialClosed, MissionManager::RouteInitialized)},
        {"progress handlers",
         Handlers(live.OnCoinsChanged, live.OnGemsChanged, live.OnXPChanged, live.OnLevelChanged, live.OnSaveFinished,
                  bank.OnCoinsChanged, bank.OnGemsChanged, LevelSystem::Instance()->OnLevelUp,
                  ProfileManager::Instance()->OnProfileLoaded)}};
}

TEST(RoundTrips, TwentyBetweenTheMenuAndTheMapsLeaveNothingBehind) {
    /// What the allocator's caches and the server's threads make of the same state.
    constexpr int64_t kHeapNoise = 256 * 1024;
    const Presses lap[] = {{"MODE_CAREER", "MENU_NEXT", "CITY_MAP1", "MENU_NEXT", "WEATHER_SUNNY"},
                           {"MODE_OFFROAD", "MENU_NEXT", "WEATHER_RAINY"},
                           {"MODE_CITY", "MENU_NEXT", "CITY_ROZUZORU", "MENU_NEXT", "WEATHER_NIGHT"},
                           {"MODE_CAREER", "MENU_NEXT", "CITY_GREATER_ROZUZORU", "MENU_NEXT", "WEATHER_RAINY"}};
    PlaySession play({.saved = ReturningPlayer(), .scene = kMenuScene});
    play.frameTime = 0.05f;
    // Both downloads come before the first lap, so that the laps all make the same presses on the
    // same maps.
    ASSERT_TRUE(ClickThrough(play, {"MENU_PLAY", "MODE_OFFROAD", "DownloadOffroad", "MODE_CAREER", "MENU_NEXT",
                                    "CITY_GREATER_ROZUZORU", "DownloadRozuzoru"}));
    ASSERT_TRUE(ReturnToMainPanel(play));

    const auto driveLap = [&] {
        for (const Presses& choices : lap) {
            ASSERT_TRUE(SetOff(play, choices));
            ASSERT_TRUE(ReturnToMainPanel(play));
        }
        // Gives whatever the last ride started time to end, so that the counts are taken in a
        // settled state.
        play.Run(15);
        EXPECT_THAT(play.log.Problems(Log::Level::Error), testing::IsEmpty());
        // Lines kept from earlier laps would otherwise count as heap growth.
        play.log.Clear();
    };
    // The first lap fills the caches of art.
    ASSERT_NO_FATAL_FAILURE(driveLap());
    const auto census = Census();
    // Measured once the census is stored, so that the map itself belongs to the baseline.
    const int64_t heap = HeapBytes();
    for (int laps = 2; laps <= 5; ++laps) {
        ASSERT_NO_FATAL_FAILURE(driveLap());
        EXPECT_EQ(Census(), census) << "lap " << laps;
        // Goes into the test report only. A steady rise there points to a leak, a single jump
        // rather to a cache.
        RecordProperty(fmt::format("heapGrowthAfterLap{}", laps), HeapBytes() - heap);
    }
    // Laps 2 to 5 make 16 trips, so 256 KiB leaves less than 16 KiB of growth for each.
    EXPECT_LT(HeapBytes() - heap, kHeapNoise);
}

}  // namespace
}  // namespace busline
