#pragma once

#include "engine/core/core.h"
#include "engine/ui/label.h"
#include "game/effects/rain/level_up_particle_rain.h"
#include "game/effects/reward_panel.h"
#include "game/shell/scene_names.h"

namespace busline {

/// The highest level that has been celebrated.
inline const SavedKey<int> kLastShownLevel{"LastShownLevelUpPanel", 1};
inline const SavedKey<float> kXpBonusPercent{"xp_bonus_percent"};

/// The card that celebrates a new level and pays its bonus: at once for a level gained while it is there, and on
/// arrival in the menu for one gained elsewhere. Any of its references may be empty.
class LevelUpPanel : public Singleton<LevelUpPanel, RewardPanel> {
public:
    LevelUpPanel() { impactShakeStrength = 30; }

    Ref<Label> txtLevelUp;
    Ref<Label> txtCongratulations;
    Ref<Image> avatarImage;
    std::vector<SpritePtr> avatarSprites;
    Ref<Label> txtPlayerName;
    Ref<Label> txtNewLevel;
    Ref<Label> txtCoinBonus;  ///< Without it no coins fly.
    Ref<Label> txtXPBonus;
    Ref<Label> txtProgressLabel;
    Ref<Label> txtProgressPercentage;
    Ref<Image> progressBarFill;
    float progressAnimDuration = 1.5f;

    int baseCoinBonus = 50;
    int coinBonusIncrement = 10;  ///< For each level above the first.
    float baseXPBonus = 5;        ///< Percent.
    float xpBonusIncrement = 0.5f;

    std::string menuSceneName = kMenuScene;
    /// A level gained elsewhere waits for this, so that the card covers nothing that needs the player.
    std::function<bool()> mayInterrupt = [] { return true; };

    Ref<LevelUpParticleRain> particleRain;
    bool enableParticleRain = true;
    bool enableFireworks = true;
    int fireworkBursts = 4;  ///< At most six are fired.
    bool vibrateOnShow = true;
    ObjectTemplate levelUpTextParticlePrefab;

    bool enableChestFullImpact = true;  ///< Without it the filled chest stays.
    float chestFullPunchScale = 1.35f;
    float chestFullPunchTime = 0.18f;
    float chestFullSpin = 360;
    float chestFullSpinTime = 0.35f;
    ObjectTemplate chestFullBurstParticlePrefab;

    Ref<AudioSource> audioSource;
    ClipPtr levelUpSound;
    ClipPtr sparkleSound;
    ClipPtr progressFillSound;
    ClipPtr chestFullSound;  ///< The sparkle stands in for it.
    float levelUpVolume = 0.8f;
    float impactVolume = 0.6f;
    float sparkleVolume = 0.4f;
    float chestFullSoundVolume = 0.55f;
    Ref<AudioSource> backgroundMusicSource;
    float bgmReducedVolume = 0.25f;

    /// Takes the place of a celebration under way, which pays nothing unless it already has.
    void Show(int newLevel) { Restart(displayCoroutine, ShowCoroutine(newLevel)); }
    void CheckForPendingLevelUp() { Start(CheckForPendingLevelUpCoroutine()); }
    void OnContinueClicked();
    void Close();

    int CalculateCoinBonus(int level) const;
    float CalculateXPBonus(int level) const { return baseXPBonus + xpBonusIncrement * static_cast<float>(level - 1); }

    /// The player's level, or any when there is no level store.
    static int LevelToTry();
    void TestLevelUp();
    void ForceShowPanelTest();

    void PlayLevelUpSound() { PlayOneShotSafe(levelUpSound, levelUpVolume); }
    void PlayImpactSound() { PlayOneShotSafe(impactSound, impactVolume); }
    void PlaySparkleSound() { PlaySparkleSafe(sparkleVolume); }
    void SafeVibrate();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void HandleLevelUp(int newLevel) { Show(newLevel); }
    Routine CheckForPendingLevelUpCoroutine();
    Routine ShowCoroutine(int newLevel);
    void OpenCard();
    void LoadPlayerData();
    void LockContinueButton(bool isLocked);
    Routine PresentBonuses(int coinBonus, float xpBonus);
    void ApplyBonuses(int coinBonus, float xpBonus);
    void DuckBackgroundMusic();
    void RestoreBackgroundMusic();

    Routine JitterCard();
    Routine ImpactAnimateLevelUp();
    Routine TypeCongratulation();
    Routine AnimateProgressBar(int level);
    Routine ShowLevelNumber(int level);
    Routine CountUpCoinBonus(int bonus);
    Routine CountUpXPBonus(float percent);
    Routine SpawnFlyingCoins(int totalCoins);
    void OnCoinLanded() override;
    Routine ChangeChestToFilled() override;
    void PunchFullChest();
    Routine ShowFireworks();
    void PlayOneShotSafe(const ClipPtr& clip, float volume);
    void PlaySparkleSafe(float volume);

    int currentLevel = 0;
    RoutineHandle displayCoroutine;
    bool hasCheckedThisVisit = false;
    std::optional<fx::MusicMemory> musicBeforeDuck;
    float soundPitch = 1;
    float lastSparkleTime = 0;
    Ref<SceneObject> levelUpTextShineInstance;
    Ref<SceneObject> chestBurstInstance;
};

}  // namespace busline
