#pragma once

#include <functional>
#include <vector>

#include "engine/core/core.h"
#include "engine/tween/tween.h"
#include "game/shell/scene_names.h"

namespace busline {

class BusLeaderBoardUI;
class CardFocusController;
class EnvironmentSelectionUI;
class Label;
class MapDownloader;

inline const SavedKey<int> kFirstTimeClicked{"FirstTimeClicked", 0};
/// The index of a mode card, not a `MenuManager::Mode`.
inline const SavedKey<int> kLastSelectedMode{"LastSelectedMode", 0};

/// The main menu: shows one panel at a time, and walks the player through mode, city and weather to a drive.
/// Any of its references may be empty.
class MenuManager : public Component {
public:
    enum class Mode { Career, City, Offroad };
    /// Which panel the weather step goes back to.
    enum class EnvEntry { None, FromCity, FromOffroad };
    /// One for each card of a row.
    using CardActions = std::vector<std::function<void()>>;

    Ref<SceneObject> menuPanel;
    Ref<SceneObject> garagePanel, profilePanel, settingPanel, coinPanel, leaderboardPanel;
    Ref<SceneObject> modeSelection, citySelection, environmentSelection;
    Ref<SceneObject> bgPanel;
    std::vector<Ref<SceneObject>> extraPanels;
    Ref<SceneObject> languageSelectorCanvas;

    Ref<EnvironmentSelectionUI> envUI;
    Ref<CardFocusController> modeCards, cityCards, environmentCards;
    CardActions onModeSelected, onEnvironmentSelected;
    Ref<MapDownloader> mapDownloader;  ///< Without one, every map is available.
    Ref<Label> statusText;
    Ref<BusLeaderBoardUI> busLeaderBoardUI;

    Ref<SceneObject> quitPanel;
    bool pauseOnQuit = true;

    float panelTweenDuration = 0.25f;  ///< Seconds of game time.
    float panelScaleIn = 1.03f;
    float panelScaleOut = 0.95f;

    /// The player has chosen a language.
    bool firstTimeclicked() const { return kFirstTimeClicked.Get() == 1; }
    void SetFirstTimeclicked(bool clicked) { kFirstTimeClicked.Set(clicked ? 1 : 0); }

    void OnPlayClicked();
    void SelectModeIndex(int index);
    void OnSelectCareerMode() { ChooseMode(Mode::Career); }
    void OnSelectCityMode() { ChooseMode(Mode::City); }
    void OnSelectOffroadMode() { ChooseMode(Mode::Offroad); }
    void ApplyModeSideEffects() const;
    void OnModeNext();
    static Mode CardIndexToMode(int index);
    static int ModeToCardIndex(Mode mode);

    void SetNextPlayable(const std::string& sceneName) const;
    void OnCity_Map1() { ChooseCity(0, kCityMap, "Map1"); }
    void OnCity_Rozuzoru() { ChooseCity(1, kCoastMap, "Rozuzoru"); }
    /// The larger edition, which is downloaded.
    void OnCity_GreaterRozuzoru() { ChooseCity(2, kRozuzoruMap, "Greater Rozuzoru"); }
    void OnCityNext();
    void OnCityBack() { ShowPanelExclusive(modeSelection); }

    void SelectEnvironmentIndex(int index);
    void OnEnvironmentConfirm();
    void onEnvironmentSelection() { OnEnvironmentConfirm(); }
    void OnEnvironmentBack();
    /// Maps in the build always are.
    bool IsMapDownloaded(const std::string& sceneName) const;

    void GarageBtnClicked() { ShowPanelExclusive(garagePanel); }
    void SettingBtnClicked() { ShowPanelExclusive(settingPanel); }
    void ProfileBtnClicked() { ShowPanelExclusive(profilePanel); }
    void CoinBuyBtnClicked() { ShowPanelExclusive(coinPanel); }
    void LeaderBoardClicked();
    /// To the main panel at once, from anywhere.
    void OnBackButtonClicked();
    void OnLanguageConfirmed();

    void ShowPanelExclusive(SceneObject* panel, bool showBg = true);
    void CloseAllPanels();
    /// The leaderboard is left as it is, too.
    void DisableOtherPanels(const SceneObject* keepA, const SceneObject* keepB);
    /// The main panel has its turn, though an opening panel may still stand in front of it.
    bool IsOnMainPanel() const { return menuPanel && currentPanel == menuPanel.Get() && menuPanel->IsActiveSelf(); }

    void OpenQuitPopup() const;
    void CloseQuitPopup() const;
    void OnConfirmQuit() const;

    void CleanupBeforeSceneLoad();
    void CleanupAllPanelTweens();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::vector<Ref<SceneObject>> NamedPanels() const;
    std::vector<Ref<SceneObject>> AllPanels() const;
    void ShowAtOnce(SceneObject* panel);
    Routine SwitchPanels(Ref<SceneObject> previous, Ref<SceneObject> next);
    void AnimatePanelIn(SceneObject* panel);
    void OnPanelOpened(const SceneObject* panel);

    void ChooseMode(Mode mode);
    void ChooseCity(int card, const std::string& sceneName, std::string_view title);
    void ApplySavedModeSelection(bool invokeCallbacks);
    void ApplySavedEnvironmentSelection(bool invokeCallbacks);

    Ref<SceneObject> currentPanel;
    Mode pendingMode = Mode::Career;
    EnvEntry envEntry = EnvEntry::None;
    std::string chosenCityScene = kCityMap;
    std::vector<Tween> activePanelTweens;
};

}  // namespace busline
