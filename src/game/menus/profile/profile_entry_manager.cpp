/*
 * Decides on start between the login panel and the menu by whether a phone number is saved. A
 * returning player's profile is fetched straight away; a first entry is checked and stored, then
 * Hydrate asks the server while the menu opens. Hydrate and OnProfileLoaded share snapshotName:
 * while it holds a name, the next announced profile is written to the local settings, and after
 * that announcements only redraw. The number must be stored before the delayed second lookup,
 * which reads it from kPhoneNumber.
 */
#include "game/menus/profile/profile_entry_manager.h"

#include "engine/tween/tween.h"
#include "game/menus/profile/avatar_profile_ui_manager.h"
#include "game/menus/profile/identity_rules.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/profile/profile_labels.h"
#include "game/playerdata/profile/profile_manager.h"
#include "game/playerdata/profile/saved_profile.h"
#include "game/shell/localization.h"

namespace busline {
namespace {

constexpr float kSecondLookupDelay = 2;
constexpr float kHydrationTimeout = 10;  ///< Real seconds.
constexpr float kFadeTime = 0.35f;

void ShowSavedProfile() {
    if (auto* liveData = LiveDataManager::Instance()) {
        liveData->RefreshUI();
        liveData->RefreshNameUI();
    }
    if (auto* profilePanel = FindFirst<AvatarProfileUIManager>()) profilePanel->RefreshFromPlayerPrefs();
}

}  // namespace

void ProfileEntryManager::OnStart() {
    auto* profiles = ProfileManager::Instance();
    // Subscribing comes before the request below, so that its answer finds a listener.
    if (profiles) profiles->OnProfileLoaded.Add(this, &ProfileEntryManager::OnProfileLoaded);
    if (kPhoneNumber.Get().empty()) return SetActive(loginPanel, true);
    SeconUseAccess();
    if (profiles) profiles->RetrieveProfile(kPhoneNumber.Get());
}

void ProfileEntryManager::SubmitEntry() {
    const std::string name{Trim(playerNameInput->Text())};
    // Unlike the name, the number is not trimmed, so a stray space in it fails the digit check.
    const std::string number = playerNumberInput->Text();
    if (!IsValidPlayerName(name)) return ShowInAll({refusalText}, Localized("ENTRY_NAME_REFUSED"));
    if (!IsValidPhoneNumber(number)) return ShowInAll({refusalText}, Localized("ENTRY_NUMBER_REFUSED"));
    // Nothing is stored until both checks have passed, so a refusal leaves the saved identity as
    // it was.
    kPlayerName.Set(name);
    setPlayerNumber(number);
    LoadDatabaseSnapshotToPrefs(number, name);
    FristUserMenuccess();
    LodingSuccess();
    ShowSavedProfile();
}

void ProfileEntryManager::FristUserMenuccess() {
    SetActive(loginPanel, false);
    showMenu();
    kPanelAvatar.Set(0);
    kFirstRunDone.SetAndSave(1);
    SetActive(LoadingBar, true);
    // Asks again by the saved number after two seconds. If the first answer has already been
    // taken, this one only redraws.
    After(kSecondLookupDelay, [this] { FristUserAPISet(); });
}

void ProfileEntryManager::FristUserAPISet() const {
    if (auto* profiles = ProfileManager::Instance()) profiles->RetrieveProfile(kPhoneNumber.Get());
}

void ProfileEntryManager::SeconUseAccess() {
    selectedAvatarIndex = kPanelAvatar.Get();
    if (selectedAvatarIndex >= 0) setPlayerImage();
    if (!kPlayerName.Exists()) return;
    PlayFade();
    SetActive(loginPanel, false);
    showMenu();
    setPlayerName(kPlayerName.Get());
}

void ProfileEntryManager::PlayFade() const {
    SetActive(anim, true);
    // The veil is captured by itself and not through this component, so hiding it at the end does
    // not depend on the component's members.
    Tween::Fade(anim, 0, kFadeTime).InRealTime().Then([veil = anim] { SetActive(veil, false); });
}

void ProfileEntryManager::LoadDatabaseSnapshotToPrefs(std::string phone, std::string name) {
    Start(Hydrate(std::move(phone), std::move(name)));
}

// The strings are taken by value because the routine outlives the call that starts it; references
// could dangle after the first wait.
Routine ProfileEntryManager::Hydrate(std::string phone, std::string name) {
    auto* profiles = ProfileManager::Instance();
    if (!profiles) co_return Log::Warning("[Reg] ProfileManager not ready; skipping initial DB pull.");
    // Set before the request goes out, since OnProfileLoaded saves a profile only while this holds
    // a value. Even an empty name is replaced, so the value is present in either case.
    snapshotName = name.empty() ? kDefaultPlayerName : name;
    profiles->LoadOrCreateProfile(phone, name);
    // Counts down in real time, so a paused or slowed game does not stretch the wait. The loop
    // also ends once OnProfileLoaded has taken the name. Running out of time does not clear it, so
    // a late answer is still saved.
    for (float left = kHydrationTimeout; snapshotName && left > 0; left -= Time::RealDelta()) {
        co_await NextFrame();
        // A profile that had to be created is not announced, but its starter coins should show.
        if (IsProgressLinked()) co_return ShowSavedProfile();
    }
}

void ProfileEntryManager::OnProfileLoaded(ProfileDataV2 data) {
    // Taking the name also clears it, so one announcement at most is saved for each request made
    // by Hydrate.
    if (const auto name = std::exchange(snapshotName, {})) {
        // The server's name has priority and the typed one only fills a gap. A level of 0 is
        // raised to 1 before saving.
        if (data.name.empty()) data.name = *name;
        data.level = std::max(data.level, 1);
        SaveProfileToPrefs(data);
        Log::Info("[Reg] The server's profile is saved locally.");
    }
    ShowSavedProfile();
}

void ProfileEntryManager::setPlayerImage() {
    // A negative index counts as 0, while one past the end leaves the former selectedAvatar in
    // place.
    const int index = std::max(selectedAvatarIndex, 0);
    if (index < std::ssize(avatars)) selectedAvatar = avatars[index];
}

int ProfileEntryManager::getAvatarIndex(const SceneObject* avatar) const {
    // The projection compares the plain pointers behind the references, so the match is by
    // identity.
    const auto found = std::ranges::find(avatars, avatar, &Ref<SceneObject>::Get);
    return found == avatars.end() ? 0 : static_cast<int>(found - avatars.begin());
}

void ProfileEntryManager::setPlayerName(std::string_view name) const {
    if (playerNameInput) playerNameInput->SetText(name);
}

void ProfileEntryManager::setPlayerNumber(const std::string& number) {
    if (auto* holder = LevelManager::Instance()) holder->PhoneNumber = number;
    kPhoneNumber.Set(number);
}

std::optional<std::string> ProfileEntryManager::getPlayerName() { return kPlayerName.Find(); }
std::optional<std::string> ProfileEntryManager::getPlayerNameNumber() { return kPhoneNumber.Find(); }

void ProfileEntryManager::savePlayerName() {
    if (!playerNameInput || playerNameInput->Text().empty()) return;
    kPlayerName.Set(playerNameInput->Text());
    closeEditProfilePanel();
    kPanelAvatar.Set(selectedAvatarIndex);
    setPlayerImage();
}

void ProfileEntryManager::savePlayerNameBT() {
    savePlayerName();
    APISaveData();
}

void ProfileEntryManager::APISaveData() {
    auto* profiles = ProfileManager::Instance();
    if (!profiles) return;
    ProfileDataV2 profile = LiveDataManager::BuildPayloadFromPrefs();
    const auto* holder = LevelManager::Instance();
    // The number held by the LevelManager replaces the one from the saved settings, unless it is
    // empty.
    if (holder && !holder->PhoneNumber.empty()) profile.phone_number = holder->PhoneNumber;
    profiles->SaveProfileFull(profile);
}

}  // namespace busline
