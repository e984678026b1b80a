/*
 * Plays the tutorial's closing bursts, from the assigned images if there are any and otherwise
 * from the built-in fireworks if they are enabled. The parent object is switched on first and off
 * last; with neither source it goes off again without a wait.
 */
#include "game/effects/fireworks.h"
#include "game/menus/tutorial/bus_tutorial_manager.h"

namespace busline {
namespace {

constexpr fx::Spark kSpark{.twinkles = true, .isRealTime = false};
constexpr fx::Fireworks kFireworks{.gap = 0.2f, .spark = kSpark};
constexpr float kBurstGap = 0.3f;
constexpr size_t kMostImages = 12;

}  // namespace

Routine BusTutorialManager::ShowCelebrationEffect() {
    SetActive(celebrationEffectsParent, true);
    if (!celebrationImages.empty()) {
        CreateBurstAt({0, 100}, Hex(0xFFEB04));
        co_await Seconds(kBurstGap);
        CreateBurstAt({-200, 200}, {1, 0, 0});
        CreateBurstAt({200, 200}, {0, 0, 1});
        co_await Seconds(kBurstGap);
        CreateBurstAt({-100, 50}, {0, 1, 0});
        CreateBurstAt({100, 50}, {1, 0, 1});
        // The duration counts from the last burst, so a value of 3 keeps the parent on for about
        // 3.6 seconds in all.
        co_await Seconds(celebrationDuration);
        for (SceneObject* image : celebrationImages) SetActive(image, false);
    } else if (useBuiltInCelebration) {
        // Started alongside and not awaited, so the wait below alone decides when the parent goes
        // off.
        Start(ShowFireworkBurst());
        co_await Seconds(celebrationDuration);
    }
    SetActive(celebrationEffectsParent, false);
}

void BusTutorialManager::CreateBurstAt(Vec2 centerPosition, Color burstColor) {
    const size_t count = std::min(celebrationImages.size(), kMostImages);
    for (size_t i = 0; i < count; ++i) {
        // Spreads the images evenly round the circle: twelve lie 30 degrees apart, four 90. The
        // loop does not run for a count of 0, so there is no division by zero.
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(count);
        Start(Play(kSpark, celebrationImages[i], {centerPosition, burstColor}, angle));
    }
}

Routine BusTutorialManager::ShowFireworkBurst() {
    return Play(kFireworks, this, tutorialOverlayPanel,
                {{{0, 100}, fx::kSparkGold},
                 {{-200, 200}, fx::kSparkRed},
                 {{200, 200}, fx::kSparkBlue},
                 {{-100, 0}, fx::kSparkGreen},
                 {{100, 0}, {1, 0.3f, 1}}},
                celebrationDuration);
}

}  // namespace busline
