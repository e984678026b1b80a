/*
 * Moves through the menus by the names of controls, with a pause after each click for the screen
 * to settle. The way in follows a given list, while the way back looks afresh at each step for
 * something that can be clicked.
 */
#include "support/menu_ways.h"

#include <gtest/gtest.h>

namespace busline {
namespace {

constexpr float kSettleTime = 1.1f;
constexpr float kPatience = 15;
constexpr int kMostStepsBack = 60;

// The order is the priority: when both CloseAd and Back can be clicked, the ad is closed first.
constexpr const char* kWaysOut[] = {
    "CloseAd",    "ResultContinue", "LevelUpContinue", "ClaimGifts",    "MISSION_MAIN_MENU",
    "PAUSE_MENU", "QUIT_STAY",      "Pause",           "GARAGE_CANCEL", "Back"};

}  // namespace

bool ClickThrough(const PlaySession& play, const Presses& controls) {
    // Stops at the first control that does not come, so the later ones are not clicked.
    return std::ranges::all_of(controls, [&](std::string_view control) {
        if (!play.ui.ClickWhenReady(control, kPatience)) return false;
        play.Run(kSettleTime);
        return true;
    });
}

bool SetOff(const PlaySession& play, const Presses& choices) {
    return ClickThrough(play, {"MENU_PLAY"}) && ClickThrough(play, choices) && ClickThrough(play, {"MENU_DRIVE"}) &&
           play.WaitForBoot();
}

bool ReturnToMainPanel(const PlaySession& play) {
    // Sixty steps of 1.1 seconds give up after at least 66 seconds of engine time.
    for (int step = 0; step < kMostStepsBack; ++step) {
        play.Run(kSettleTime);
        if (CanClick("MENU_PLAY")) return true;
        const auto* way = std::ranges::find_if(kWaysOut, CanClick);
        if (way != std::end(kWaysOut)) {
            play.ui.Click(*way);
        } else if (Scenes::Find(kMenuScene)) {
            // Escape is pressed only while the menu scene is loaded. Elsewhere a step without a
            // way out just waits for the next look.
            play.ui.PressKey(Key::Escape);
        }
    }
    ADD_FAILURE() << "No way out of " << Scenes::Active().Name() << ": " << testing::PrintToString(VisibleTexts());
    return false;
}

}  // namespace busline
