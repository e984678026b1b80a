/*
 * Celebrates a new level with a timed sequence of animations, then pays out coins and sets an XP
 * bonus. A level comes either from the LevelSystem event or from a check that compares the current
 * level with kLastShownLevel, the saved record that keeps a level from being celebrated again.
 * ShowCoroutine prepares the card, plays the steps and applies the bonuses before it unlocks the
 * continue button. The click then saves the progress, and Close restores the music and hides the
 * panel.
 */
#include "game/garage/rewards/level_up_panel.h"

#include "engine/core/scenes.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/progress/level_system.h"

namespace busline {
namespace {

constexpr float kProfileTimeout = 5;
constexpr float kContinueFadeTime = 0.4f;

// A name that is not empty serves as the sign that the profile has arrived.
bool IsProfileReady() { return LiveDataManager::Instance() && !kPlayerName.Get().empty(); }

}  // namespace

void LevelUpPanel::OnCreate() {
    // A pitch of zero or less is not taken over, so soundPitch keeps the value it had.
    if (audioSource && audioSource->pitch > 0) soundPitch = audioSource->pitch;
    if (!Claim()) return;
    SetUpCard();
    CheckForPendingLevelUp();
    if (btnContinue) {
        // Earlier handlers are removed, so that a click runs OnContinueClicked and nothing that
        // was attached before.
        btnContinue->Clicked.Clear();
        btnContinue->Clicked.Add(this, &LevelUpPanel::OnContinueClicked);
        LockContinueButton(true);
        Play(fx::Pulse{}, &btnContinue->Owner());
    }
    if (progressBarFill) {
        progressBarFill->fill = Fill::LeftToRight;
        progressBarFill->fillAmount = 0;
    }
}

void LevelUpPanel::OnEnable() {
    if (auto* levels = LevelSystem::Instance()) levels->OnLevelUp.Add(this, &LevelUpPanel::HandleLevelUp);
}

void LevelUpPanel::OnDisable() {
    if (auto* levels = LevelSystem::Instance()) levels->OnLevelUp.Remove(this);
}

void LevelUpPanel::OnFrame() {
    if (Scenes::Active().Name() != menuSceneName) {
        // Being in another scene rearms the check, so each return to the menu gets one. If the
        // profile is not ready yet, the flag stays false and the next frame tries again.
        hasCheckedThisVisit = false;
    } else if (!hasCheckedThisVisit && IsProfileReady()) {
        hasCheckedThisVisit = true;
        CheckForPendingLevelUp();
    }
}

Routine LevelUpPanel::CheckForPendingLevelUpCoroutine() {
    const float giveUpAt = Time::RealNow() + kProfileTimeout;
    // When the time runs out the check goes on without a profile, as the level comes from
    // LevelSystem. Real time is used, so the limit holds even if game time stands still.
    co_await Until([giveUpAt] { return IsProfileReady() || Time::RealNow() >= giveUpAt; });
    if (IsProfileReady()) Log::Info("[LevelUpPanel] Profile data detected, proceeding with level check...");
    co_await RealSeconds(0.5f);
    co_await Until(mayInterrupt);
    if (!LevelSystem::Instance()) co_return;

    const int level = LevelSystem::Instance()->Level();
    // Levels gained together share one celebration: at level 7 with 5 last shown, the panel
    // appears for 7 and not for 6.
    if (level <= kLastShownLevel.Get()) {
        Log::Info("[LevelUpPanel] No level up needed. Current: {}, Last shown: {}", level, kLastShownLevel.Get());
        co_return;
    }
    Log::Info("🎊 [LevelUpPanel] Showing level up panel for level {}!", level);
    co_await RealSeconds(0.5f);
    // Asked a second time because the answer may have changed during the pause.
    co_await Until(mayInterrupt);
    // Another check, or the live event, may have got there first.
    if (level <= kLastShownLevel.Get()) co_return;
    Show(level);
    kLastShownLevel.SetAndSave(level);
}

int LevelUpPanel::CalculateCoinBonus(int level) const {
    // With a base of 100 and an increment of 50, level 4 gives 100 + 50 * 3 = 250, and level 1
    // gives the base alone. The 1.0 makes the product a double, so fractions survive until the
    // final rounding.
    return RoundToInt(baseCoinBonus + coinBonusIncrement * (level - 1.0));
}

Routine LevelUpPanel::ShowCoroutine(int newLevel) {
    // Kept in a field because ApplyBonuses and OnContinueClicked need the level after this point
    // and are not given it.
    currentLevel = newLevel;
    Log::Info("[LevelUpPanel] ShowCoroutine started for level {}", newLevel);
    if (!panelRoot) {
        Log::Error("[LevelUpPanel] ❌ panelRoot is NULL! Cannot show panel!");
        co_return;
    }
    OpenCard();
    co_await RealSeconds(0.2f);
    co_await JitterCard();
    // On its own, so that a new celebration cannot leave the title in mid-air.
    co_await Start(ImpactAnimateLevelUp());
    // Started without being awaited, like the progress bar and the level number below, so these
    // animations overlap and the fixed pauses alone set the pace.
    Start(TypeCongratulation());
    co_await RealSeconds(0.3f);
    Start(AnimateProgressBar(newLevel));
    co_await RealSeconds(0.5f);
    Start(ShowLevelNumber(newLevel));
    co_await RealSeconds(0.8f);

    const int coinBonus = CalculateCoinBonus(newLevel);
    const float xpBonus = CalculateXPBonus(newLevel);
    co_await PresentBonuses(coinBonus, xpBonus);
    // Applied while the button is still locked, so the save made by its click already includes the
    // bonuses. It also comes before the button check, so a panel without a button still pays out.
    ApplyBonuses(coinBonus, xpBonus);

    if (!btnContinue) co_return;
    co_await RealSeconds(0.5f);
    // The button can be clicked from the start of the fade, not from its end.
    LockContinueButton(false);
    Tween::Fade(&btnContinue->Owner(), 1, kContinueFadeTime).With(Ease::OutQuad).InRealTime();
}

void LevelUpPanel::OpenCard() {
    Log::Info("[LevelUpPanel] panelRoot found: {}, currently active: {}", panelRoot->Name(),
              BoolText(panelRoot->IsActiveSelf()));
    panelRoot->SetActive(true);
    Log::Info("[LevelUpPanel] panelRoot set to active: {}", BoolText(panelRoot->IsActiveSelf()));
    RebuildAllLayouts();
    DuckBackgroundMusic();
    LoadPlayerData();

    // The panel is reused, so the texts and the bar of an earlier celebration are cleared before
    // the animations fill them again.
    for (Label* label : {txtLevelUp, txtCongratulations, txtNewLevel, txtCoinBonus, txtXPBonus}) SetText(label, "");
    fx::SetAlpha(fx::ObjectOf(txtLevelUp), 0);
    if (progressBarFill) progressBarFill->fillAmount = 0;
    SetActive(chestImage, false);
    LockContinueButton(true);
}

void LevelUpPanel::LoadPlayerData() {
    const int avatar = kAvatarIndex.Get();
    // An avatar index outside the list leaves the present picture in place.
    if (avatarImage && avatar >= 0 && avatar < std::ssize(avatarSprites)) avatarImage->sprite = avatarSprites[avatar];
    ShowInAll({txtPlayerName}, kPlayerName.GetOr(kDefaultPlayerName));
}

void LevelUpPanel::LockContinueButton(bool isLocked) {
    if (!btnContinue) return;
    auto& group = btnContinue->Owner().GetOrAdd<CanvasGroup>();
    group.interactable = group.blocksRaycasts = !isLocked;
    // Only locking touches the alpha. Unlocking leaves it at 0, so that the caller can fade the
    // button in.
    if (isLocked) group.alpha = 0;
}

// The pauses add up to 0.2 + 0.5 + 0.3 + 0.4 = 1.4 seconds when every part is present, and a
// missing part takes its pause with it. The counters and fireworks are not awaited, so they may
// still be running when this returns.
Routine LevelUpPanel::PresentBonuses(int coinBonus, float xpBonus) {
    if (txtCoinBonus) {
        Start(SpawnFlyingCoins(coinBonus));
        co_await RealSeconds(0.2f);
        Start(CountUpCoinBonus(coinBonus));
    }
    if (txtXPBonus) {
        co_await RealSeconds(0.5f);
        Start(CountUpXPBonus(xpBonus));
    }
    if (enableParticleRain && particleRain) {
        co_await RealSeconds(0.3f);
        particleRain->StartParticleRain();
    }
    if (enableFireworks) {
        co_await RealSeconds(0.4f);
        Start(ShowFireworks());
    }
}

void LevelUpPanel::ApplyBonuses(int coinBonus, float xpBonus) {
    // Ahead of the coins, so that no saved file holds a bonus for a level that is still to be celebrated.
    kLastShownLevel.Set(std::max(kLastShownLevel.Get(), currentLevel));
    if (auto* live = LiveDataManager::Instance()) {
        live->ModifyCoins(coinBonus);
        Log::Info("[LevelUpPanel] Applied coin bonus: +{}", coinBonus);
        live->SetTotalCoins(coinBonus);
    }
    // The new percentage replaces the earlier one and is not added to it.
    kXpBonusPercent.SetAndSave(xpBonus);
    Log::Info("[LevelUpPanel] XP Bonus set to: {}%", xpBonus);
}

void LevelUpPanel::OnContinueClicked() {
    if (auto* live = LiveDataManager::Instance()) {
        live->SaveToServer();
        Log::Info("[LevelUpPanel] Data saved to server");
    }
    // Outside the check above, so the level is recorded and the panel closes even without a
    // LiveDataManager.
    kLastShownLevel.SetAndSave(currentLevel);
    Close();
}

void LevelUpPanel::Close() {
    RestoreBackgroundMusic();
    if (particleRain) particleRain->StopParticleRain();
    Destroy(levelUpTextShineInstance);
    SetActive(panelRoot, false);
    Log::Info("[LevelUpPanel] Panel closed");
}

void LevelUpPanel::DuckBackgroundMusic() {
    // A second call while the music is already low must do nothing, or the reduced volume would be
    // remembered as the normal one.
    if (!backgroundMusicSource || musicBeforeDuck) return;
    musicBeforeDuck = fx::MusicMemory::Of(*backgroundMusicSource);
    backgroundMusicSource->volume = musicBeforeDuck->Ducked(bgmReducedVolume);
}

void LevelUpPanel::RestoreBackgroundMusic() {
    if (!backgroundMusicSource || !musicBeforeDuck) return;
    backgroundMusicSource->volume = musicBeforeDuck->volume;
    musicBeforeDuck->Revive(*backgroundMusicSource);
    // Forgetting the stored state lets the next celebration lower the music again, and makes a
    // repeated restore harmless.
    musicBeforeDuck.reset();
}

int LevelUpPanel::LevelToTry() {
    // Without a LevelSystem a random level stands in, so the panel can be tried on its own.
    return LevelSystem::Instance() ? LevelSystem::Instance()->Level() : Random().Int(2, 50);
}

void LevelUpPanel::TestLevelUp() {
    const int level = LevelToTry();
    Log::Info("🧪 Testing Level Up UI with level: {}", level);
    Show(level);
}

void LevelUpPanel::ForceShowPanelTest() {
    if (!panelRoot) return Log::Error("panelRoot is NULL!");
    Log::Info("Forcing panel active. Current state: {}", BoolText(panelRoot->IsActiveSelf()));
    panelRoot->SetActive(true);
    Log::Info("After SetActive(true): {}", BoolText(panelRoot->IsActiveSelf()));
    Show(2);
}

}  // namespace busline
