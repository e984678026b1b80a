/*
 * Leads from the mode cards through city and environment to the start of a drive. Picking a card
 * records a choice, and the Next methods open the following panel. The scene to play is kept in
 * the saved `kNextPlayableScene` and also handed to `envUI`, while `envEntry` remembers which way
 * the player came. `OnEnvironmentConfirm` is the last gate: it starts play only if the saved
 * scene's map is there.
 */
#include "engine/ui/label.h"
#include "game/menus/flow/card_focus_controller.h"
#include "game/menus/flow/environment_selection_ui.h"
#include "game/menus/menu_manager.h"
#include "game/missions/career/mission_manager.h"
#include "game/shell/boot/play_request.h"
#include "game/shell/localization.h"
#include "game/shell/streaming/map_downloader.h"

namespace busline {
namespace {

using enum MenuManager::Mode;

// Cards are not in the order of the enum: card 1 is Offroad, whose enum value is 2.
// `ModeToCardIndex` is the inverse and has to change together with this table.
constexpr std::array kModeOfCard{Career, Offroad, City};

const char* NameOf(MenuManager::Mode mode) { return mode == Career ? "Career" : mode == City ? "City" : "Offroad"; }

// An index without an action, or with an empty one, is passed over.
void RunCardAction(const MenuManager::CardActions& actions, int index) {
    if (index >= 0 && index < std::ssize(actions) && actions[index]) actions[index]();
}

}  // namespace

MenuManager::Mode MenuManager::CardIndexToMode(int index) {
    return index >= 0 && index < std::ssize(kModeOfCard) ? kModeOfCard[index] : Career;
}

int MenuManager::ModeToCardIndex(Mode mode) { return mode == Offroad ? 1 : mode == City ? 2 : 0; }

void MenuManager::OnPlayClicked() {
    ShowPanelExclusive(modeSelection);
    // A saved index out of range is pulled to the nearest card, so 7 becomes 2 and gives City,
    // where `CardIndexToMode` would give Career. `ChooseMode` then saves the corrected index,
    // which the panel reads when it opens.
    ChooseMode(kModeOfCard[Clamp(kLastSelectedMode.Get(), 0, kModeOfCard.size() - 1)]);
}

// Does not set `pendingMode` itself; that is left to the card's action. The index is saved as
// given, and its readers clamp it.
void MenuManager::SelectModeIndex(int index) {
    kLastSelectedMode.SetAndSave(index);
    if (modeCards) modeCards->Select(index);
    RunCardAction(onModeSelected, index);
}

void MenuManager::ChooseMode(Mode mode) {
    pendingMode = mode;
    ApplyModeSideEffects();
}

void MenuManager::ApplyModeSideEffects() const {
    kDisableMissions.Set(pendingMode == City ? 1 : 0);
    // City is stored as 2, its card, and not as 1, its enum value.
    kLastSelectedMode.SetAndSave(ModeToCardIndex(pendingMode));
}

void MenuManager::ApplySavedModeSelection(bool invokeCallbacks) {
    if (!modeCards || modeCards->cards.empty()) return;
    // Limited by the cards really in the row, which may be fewer than the modes.
    const int index = Clamp(kLastSelectedMode.Get(), 0, modeCards->cards.size() - 1);
    modeCards->SelectInstant(index);
    if (invokeCallbacks) RunCardAction(onModeSelected, index);
}

void MenuManager::OnModeNext() {
    Log::Info("[MenuManager] OnModeNext. Mode={}", NameOf(pendingMode));
    // Career goes on to the city cards just as City does. Offroad has a single map, so its scene
    // is set here and the city step is left out.
    if (pendingMode != Offroad) {
        envEntry = EnvEntry::FromCity;
        return ShowPanelExclusive(citySelection);
    }
    envEntry = EnvEntry::FromOffroad;
    SetNextPlayable(kOffroadMap);
    if (envUI) envUI->SetNextPlayableScene(kOffroadMap);
    ShowPanelExclusive(environmentSelection);
}

void MenuManager::SetNextPlayable(const std::string& sceneName) const {
    kNextPlayableScene.SetAndSave(sceneName);
    Log::Info("[MenuManager] NextPlayableScene = {}", sceneName);
}

// Also runs whenever the city panel opens, with Map1, so pressing Next without picking a card
// still has a scene to play.
void MenuManager::ChooseCity(int card, const std::string& sceneName, std::string_view title) {
    chosenCityScene = sceneName;
    SetNextPlayable(sceneName);
    if (envUI) envUI->SetNextPlayableScene(sceneName);
    if (cityCards) cityCards->Select(card);
    Log::Info("[MenuManager] City selected: {}", title);
}

void MenuManager::OnCityNext() {
    envEntry = EnvEntry::FromCity;
    if (envUI) envUI->SetNextPlayableScene(chosenCityScene);
    ShowPanelExclusive(environmentSelection);
}

void MenuManager::SelectEnvironmentIndex(int index) {
    if (environmentCards) environmentCards->Select(index);
    RunCardAction(onEnvironmentSelected, index);
}

void MenuManager::ApplySavedEnvironmentSelection(bool invokeCallbacks) {
    if (!environmentCards || environmentCards->cards.empty()) return;
    // The row starts at its first card whatever was picked before. Without callbacks only the
    // highlight moves.
    environmentCards->SelectInstant(0);
    if (invokeCallbacks) RunCardAction(onEnvironmentSelected, 0);
}

void MenuManager::OnEnvironmentBack() {
    // `EnvEntry::None` leads back to the cities as well.
    ShowPanelExclusive(envEntry == EnvEntry::FromOffroad ? modeSelection : citySelection);
}

void MenuManager::OnEnvironmentConfirm() {
    if (!envUI) return Log::Error("[MenuManager] EnvironmentSelectionUI is not assigned on MenuManager.");
    // Read from the saved key and not from `chosenCityScene`, which does not change when Offroad
    // is chosen.
    const std::string scene = kNextPlayableScene.Get();
    if (IsMapDownloaded(scene)) return envUI->OnPlayNow();
    Log::Warning("[MenuManager] Cannot play '{}' - Map not downloaded!", scene);
    SetText(statusText, Localized("MAP_NOT_DOWNLOADED"));
}

bool MenuManager::IsMapDownloaded(const std::string& sceneName) const {
    if (!mapDownloader) {
        Log::Warning("[MenuManager] MapDownloader not assigned. Allowing access.");
        return true;
    }
    bool isThere = true;
    // Only a fetchable scene can be missing. A key that is absent and a key stored as false both
    // count as not downloaded.
    if (envUI && envUI->IsFetchableScene(sceneName)) {
        const auto entry = mapDownloader->downloadedScenes.find(envUI->GetFetchableKey(sceneName));
        isThere = entry != mapDownloader->downloadedScenes.end() && entry->second;
    }
    Log::Info("[MenuManager] Checking if '{}' is downloaded: {}", sceneName, BoolText(isThere));
    return isThere;
}

}  // namespace busline
