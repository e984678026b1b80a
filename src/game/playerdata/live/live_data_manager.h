#pragma once

#include "engine/core/core.h"
#include "game/playerdata/live/live_data_views.h"
#include "game/playerdata/profile/profile_data.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/playerdata/progress/xp_curve.h"

namespace busline {

class ProfileManager;

/// The live store: changes the saved progress, rolls the scene's counters toward it and mirrors it to the server.
class LiveDataManager : public Singleton<LiveDataManager> {
public:
    Ref<SceneObject> loadingPanel;  ///< Hidden when the store is created.
    Ref<Slider> loadingBar;         ///< Emptied when the store is created.
    float animationSpeed = 50;      ///< Counter units a second.
    bool autoSaveOnChange = true;
    float autoSaveDelay = 2;  ///< Seconds of game time after the last change.
    bool syncFromServerOnStart = true;
    float serverSyncTimeout = 10;  ///< Seconds of game time.

    /// Each with the new value.
    Event<int> OnCoinsChanged;
    Event<int> OnGemsChanged;
    Event<int> OnXPChanged;
    Event<int> OnLevelChanged;
    /// Whether the full save went through, and the server's last reply.
    Event<bool, const std::string&> OnSaveFinished;
    /// The saved profile has changed as a whole, or a screen that shows it has come: screens redraw it from the saved
    /// settings.
    static inline StaticEvent<> SavedProfileChanged;

    int GetCoins() const { return kCoins.Get(); }
    int GetGems() const { return kGems.Get(); }
    int GetXP() const { return kXP.Get(); }
    int GetLevel() const { return kLevel.Get(); }
    static int CalculateRequiredXP(int level) { return XpCurve{}.Need(level); }

    /// A negative amount spends; the balance stops at 0.
    void ModifyCoins(int amount);
    void ModifyGems(int amount);
    void AddXP(int amount);
    /// False, with nothing spent, when the balance is too small.
    bool PurchaseWithCoins(int cost);
    bool PurchaseWithGems(int cost);
    /// Replaces the saved distance.
    void SetDistance(int km);

    /// Each charges only when the item is new and both prices can be paid, and then saves to the server at once.
    void UpdateAccessory(const std::string& category, int itemId, int coinCost, int gemCost);
    void UpdateInterior(const std::string& category, int itemId, int coinCost, int gemCost);
    void UnlockBus(int busId, int coinCost, int gemCost);
    void UnlockPaint(int paintId, int coinCost, int gemCost);

    void BindUI(LiveDataViews sceneViews);
    void BindNameTexts(LabelList labels);
    /// Does nothing unless that panel is the bound one.
    void UnbindUI(const SceneObject* loadingPanelFromScene);
    /// The counters jump to the saved values.
    void RefreshUI();
    void RefreshNameUI();

    /// Starts the wait for the next full save afresh, so a burst of changes ends in one.
    void TriggerAutoSave();
    void TriggerAutoSaveExternal() { TriggerAutoSave(); }
    /// A full save, unless the player has no identity or one is running.
    void SaveToServer();
    /// A full save at once, in place of the last commit's.
    void CommitNow();
    /// `timeoutSeconds` is real time.
    Routine CommitAndWait(float timeoutSeconds = kCommitTimeout);
    void OnBackFromGarage() { Start(CommitAndWait()); }
    bool IsSaving() const { return isSaving; }

    /// The player has a phone number or has finished the first drive.
    static bool IsRegisteredUser();
    static ProfileDataV2 BuildPayloadFromPrefs();
    void ApplyServerSnapshot(ProfileDataV2 data);
    Routine SyncFromServerWithUI();

    /// The server adds these to its totals. Neither is tried again.
    void SetDistanceToServer(int kmThisMission);
    void SetTotalCoins(int coinsJustPaid);

private:
    /// It moves the counters' targets with every balance that it stores.
    friend class Wallet;

    static constexpr float kCommitTimeout = 12;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool Unlock(const SavedKey<std::string>& list, int id, int coinCost, int gemCost);
    void CommitList(const SavedKey<std::string>& list);
    bool MayUpload() const;
    Routine SaveAfterDelay();
    Routine SaveFullProfile();
    Task<bool> PullProfile(ProfileManager* profiles);

    CounterValues target;
    CounterValues displayed;
    LiveDataViews views;
    LabelList nameTexts;

    bool isSaving = false;
    RoutineHandle pendingAutoSave;
    RoutineHandle commit;
};

}  // namespace busline
