/*
 * Keeps one panel current, opening it either instantly with `ShowAtOnce` or with an animation
 * through `ShowPanelExclusive`. The animated way records the new panel first and leaves the rest
 * to the `SwitchPanels` routine, which shrinks and hides the old panel, pops in the new one and
 * then lets `OnPanelOpened` set up its cards. Scale tweens are gathered in `activePanelTweens`, so
 * that leaving, going back or loading a scene can cancel them.
 */
#include "game/menus/menu_manager.h"

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "game/menus/flow/back_and_quit.h"
#include "game/menus/flow/card_focus_controller.h"
#include "game/playerdata/leaderboard/bus_leader_board_ui.h"
#include "game/playerdata/progress/progress_keys.h"

namespace busline {
namespace {

/// The share of a panel's entrance in which it grows past its size; it settles in the rest.
constexpr float kGrowShare = 0.6f;

}  // namespace

void MenuManager::OnCreate() {
    Log::Info("[MenuManager] Created");
    // Panel switches wait in game time, so at a scale of 0 they would never finish.
    Time::SetScale(1);
}

void MenuManager::OnStart() {
    CloseAllPanels();
    // The question is skipped once a language has been confirmed or the first run is done, and
    // also when there is no canvas to ask it on.
    const bool asksLanguage = kFirstRunDone.Get() == 0 && languageSelectorCanvas && !firstTimeclicked();
    ShowAtOnce(asksLanguage ? languageSelectorCanvas : menuPanel);
}

void MenuManager::OnDisable() {
    Log::Info("[MenuManager] Disabled");
    CleanupAllPanelTweens();
}

void MenuManager::OnDestroy() {
    Log::Info("[MenuManager] Destroyed");
    CleanupAllPanelTweens();
}

void MenuManager::LeaderBoardClicked() {
    if (!busLeaderBoardUI) return;
    busLeaderBoardUI->FetchAndShowMyDetails();
    busLeaderBoardUI->RefreshLeaderboard();
    ShowPanelExclusive(leaderboardPanel);
}

void MenuManager::OnBackButtonClicked() {
    // A switch that is still under way would open its panel over the main one.
    StopAllRoutines();
    CleanupAllPanelTweens();
    // This hides the main panel too, so it has to come before `ShowAtOnce`.
    CloseAllPanels();
    ShowAtOnce(menuPanel);
    // Earlier picks are dropped: the highlight returns to the first environment card without
    // running its action, and Map1 becomes the next map to play.
    ApplySavedEnvironmentSelection(false);
    OnCity_Map1();
}

void MenuManager::OnLanguageConfirmed() {
    SetActive(languageSelectorCanvas, false);
    ShowAtOnce(menuPanel);
    SetFirstTimeclicked(true);
}

void MenuManager::ShowAtOnce(SceneObject* panel) {
    if (!panel) return;
    // A panel whose tween was cut short may have been left at another size.
    panel->SetLocalScale(1);
    panel->SetActive(true);
    SetActive(bgPanel, true);
    currentPanel = panel;
}

void MenuManager::ShowPanelExclusive(SceneObject* panel, bool showBg) {
    if (!panel || panel == currentPanel) return;
    // `currentPanel` changes before the animation begins, so a second click on the same button
    // during the switch returns above instead of starting another.
    const Ref<SceneObject> previous = std::exchange(currentPanel, panel);
    SetActive(bgPanel, showBg);
    Start(SwitchPanels(previous, panel));
}

Routine MenuManager::SwitchPanels(Ref<SceneObject> previous, Ref<SceneObject> next) {
    if (previous) {
        Tween::CancelAll(previous);
        previous->SetActive(true);
        if (previous->Get<RectTransform>()) {
            activePanelTweens.push_back(Tween::Scale(previous, panelScaleOut, panelTweenDuration).With(Ease::InQuad));
        }
        // With no previous panel this wait is skipped, and the next one opens without delay.
        co_await Seconds(panelTweenDuration);
    }
    if (previous) {
        Tween::CancelAll(previous);
        // Undoes the shrink, so the hidden panel is at full size whoever activates it next.
        previous->SetLocalScale(1);
        previous->SetActive(false);
    }
    AnimatePanelIn(next);
    OnPanelOpened(next);
}

// With the default values the panel starts at 0.95, grows to 1.03 in 0.15 s (0.6 of 0.25) and
// settles at 1 in the other 0.1 s. A panel without a `RectTransform` just appears.
void MenuManager::AnimatePanelIn(SceneObject* panel) {
    SetActive(panel, true);
    if (!panel || !panel->Get<RectTransform>()) return;
    // Finished tweens are dropped here, or the list would grow with every panel opened.
    std::erase_if(activePanelTweens, [](const Tween& tween) { return !tween.IsRunning(); });
    Tween::CancelAll(panel);
    panel->SetLocalScale(panelScaleOut);
    const auto settle = [this, panel] {
        // The panel may have been hidden while it was growing.
        if (!panel->IsActive()) return;
        activePanelTweens.push_back(Tween::Scale(panel, 1, (1 - kGrowShare) * panelTweenDuration).With(Ease::OutQuad));
    };
    activePanelTweens.push_back(
        Tween::Scale(panel, panelScaleIn, kGrowShare * panelTweenDuration).With(Ease::OutBack).Then(settle));
}

// Called after the panel has been activated, not at the click. The mode row returns to the saved
// card, while the city and environment rows start again from their first.
void MenuManager::OnPanelOpened(const SceneObject* panel) {
    if (!panel) return;
    if (panel == modeSelection) {
        ApplySavedModeSelection(true);
    } else if (panel == citySelection) {
        if (cityCards) cityCards->SelectInstant(0);
        OnCity_Map1();
    } else if (panel == environmentSelection) {
        ApplySavedEnvironmentSelection(true);
        SetText(statusText, "");
    }
}

std::vector<Ref<SceneObject>> MenuManager::NamedPanels() const {
    // `bgPanel` and `quitPanel` are left out because they show together with a panel, so closing
    // all panels does not touch them.
    return {menuPanel,     garagePanel,          profilePanel,  settingPanel,           coinPanel,
            modeSelection, environmentSelection, citySelection, languageSelectorCanvas, leaderboardPanel};
}

std::vector<Ref<SceneObject>> MenuManager::AllPanels() const {
    std::vector<Ref<SceneObject>> panels = NamedPanels();
    panels.insert(panels.end(), extraPanels.begin(), extraPanels.end());
    return panels;
}

// Leaves `currentPanel` as it was; the callers here follow up with `ShowAtOnce`, which sets it.
void MenuManager::CloseAllPanels() {
    for (SceneObject* panel : AllPanels()) SetActive(panel, false);
}

void MenuManager::DisableOtherPanels(const SceneObject* keepA, const SceneObject* keepB) {
    for (SceneObject* panel : AllPanels()) {
        if (panel != keepA && panel != keepB && panel != leaderboardPanel) SetActive(panel, false);
    }
}

void MenuManager::OpenQuitPopup() const { PausingPopup::Open(quitPanel, pauseOnQuit); }
void MenuManager::CloseQuitPopup() const { PausingPopup::Close(quitPanel); }
void MenuManager::OnConfirmQuit() const { Engine::Current().Quit(); }

void MenuManager::CleanupBeforeSceneLoad() {
    Log::Info("[MenuManager] Cleaning up before scene load");
    CleanupAllPanelTweens();
    Time::SetScale(1);
    StopAllRoutines();
}

void MenuManager::CleanupAllPanelTweens() {
    for (const Tween& tween : std::exchange(activePanelTweens, {})) tween.Cancel();
    // Also catches tweens on these panels that are not in the list. Those on `extraPanels` are
    // cancelled through the list alone.
    for (const SceneObject* panel : NamedPanels()) Tween::CancelAll(panel);
}

}  // namespace busline
