// The live store's traffic with the game server.
#include "engine/net/http.h"
#include "game/playerdata/links/link_manager.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/profile/profile_manager.h"
#include "game/playerdata/profile/profile_writes.h"
#include "game/playerdata/profile/saved_profile.h"
#include "game/shell/localization.h"

namespace busline {
namespace {

constexpr int kSaveAttempts = 2;
constexpr float kRetryPause = 0.6f;  ///< Real seconds.
constexpr float kSyncDelay = 0.3f;
// The bar stops here until the reply is in; SyncFromServerWithUI then fills it to 1.
constexpr float kFullestWhileWaiting = 0.9f;

// The body is taken by value, so the routine owns it after the caller has returned.
Routine PostDistance(std::string body) {
    Log::Info("[LiveDataManager] 🛣 Sending distance → {}", body);
    const HttpReply reply = co_await Http::PostJson(*LinkManager::setProfile, body);
    if (reply.Is200()) {
        Log::Info("[LiveDataManager] ✅ Distance saved → {}", reply.text);
    } else {
        Log::Warning("[LiveDataManager] ❌ Distance save failed → {}", reply.error);
    }
}

Routine PostCoinsEarned(std::string body) {
    Log::Info("[LiveDataManager] 💰 Sending total coins → {}", body);
    const HttpReply reply = co_await Http::PostJson(*LinkManager::set_Total_Coins, body);
    if (reply.Is200()) {
        Log::Info("[LiveDataManager] ✅ Total coins saved → {}", reply.text);
    } else {
        Log::Warning("[LiveDataManager] ❌ Total coins save failed → code={} err={}", reply.code, reply.error);
    }
}

/// The reason that the server gives with a refusal, or nothing.
std::optional<std::string> RefusalOf(const std::string& replyText) {
    const std::optional<Json> reply = Json::Parse(replyText);
    const std::string* message = reply ? (*reply)["message"].As<std::string>() : nullptr;
    // `message` points into the parsed `reply`, so the text is copied out before that ends. A
    // reply that does not parse, or has no text under "message", gives nothing.
    return message ? std::optional(*message) : std::nullopt;
}

}  // namespace

bool LiveDataManager::IsRegisteredUser() {
    const std::string phoneNumber = kPhoneNumber.Get();
    // Either sign is enough: a player who finished the first drive without giving a phone number
    // counts as registered.
    const bool isRegistered = kFirstRunDone.Get() == 1 || !phoneNumber.empty();
    Log::Info("========== [LiveDataManager] Registration ==========");
    Log::Info("FristTimeUser: {}, phone: {}, registered: {}", kFirstRunDone.Get(),
              phoneNumber.empty() ? "EMPTY" : phoneNumber, BoolText(isRegistered));
    Log::Info("====================================================");
    return isRegistered;
}

ProfileDataV2 LiveDataManager::BuildPayloadFromPrefs() {
    ProfileDataV2 payload = BuildProfileFromPrefs();
    // The server adds this field to its total, so sending the saved distance with a full save
    // would count it again. Distance travels through SetDistanceToServer instead, one mission at a
    // time.
    payload.totaldistance = 0;
    return payload;
}

void LiveDataManager::TriggerAutoSave() {
    // With `autoSaveOnChange` off this does nothing, and that includes the follow-up save that
    // SaveFullProfile asks for.
    if (autoSaveOnChange) Restart(pendingAutoSave, SaveAfterDelay());
}

Routine LiveDataManager::SaveAfterDelay() {
    co_await Seconds(autoSaveDelay);
    SaveToServer();
}

void LiveDataManager::SaveToServer() {
    if (!IsRegisteredUser())
        return Log::Info("[LiveDataManager] ⚠ First-time user; skipping server save (no loading UI)");
    // This refusal and the one above raise no OnSaveFinished, whereas MayUpload does when it
    // refuses.
    if (isSaving) return Log::Warning("[LiveDataManager] Already saving...");
    if (MayUpload()) Start(SaveFullProfile());
}

void LiveDataManager::CommitNow() {
    // Replaces the save held in `commit`, but not one begun by SaveToServer, which keeps no
    // handle. Two saves can therefore overlap, and SaveFullProfile checks for unsent progress at
    // its end.
    if (MayUpload()) Restart(commit, SaveFullProfile());
}

// Holds uploads back until the local progress is linked to the server's profile, since values
// saved before that take no account of what the server holds. A refusal raises OnSaveFinished with
// false, so a listener still gets an answer.
bool LiveDataManager::MayUpload() const {
    if (IsProgressLinked()) return true;
    Log::Warning("[LiveDataManager] The server's profile has not been fetched yet; skipping server save.");
    OnSaveFinished.Raise(false, "");
    return false;
}

Routine LiveDataManager::CommitAndWait(float timeoutSeconds) {
    CommitNow();
    // When the commit is refused and no other save runs, `isSaving` is false and the wait ends at
    // once. Running out of time ends the wait but not the save. Real time is counted, so a paused
    // game does not stretch it.
    for (float left = timeoutSeconds; isSaving && left > 0; left -= Time::RealDelta()) co_await NextFrame();
}

Routine LiveDataManager::SaveFullProfile() {
    isSaving = true;
    views.BeginLoading(Localized("PROFILE_SYNC_SAVING"));
    // Built once, so both attempts send the same values. Progress made during the save is left to
    // the HasUnsentProgress check below.
    const ProfileDataV2 payload = BuildPayloadFromPrefs();
    Log::Info("[LiveDataManager] Payload JSON → {}", ToJson(payload));

    bool ok = false;
    std::string responseText;
    for (int attempt = 1; attempt <= kSaveAttempts && !ok; ++attempt) {
        const HttpReply reply = co_await PostWholeProfile(*LinkManager::setProfile, payload);
        ok = reply.Is200();
        // An empty reply does not erase an earlier one: if the first attempt is refused with a
        // message and the second gets no answer, the refusal is still there to report.
        if (ok || !reply.text.empty()) responseText = reply.text;
        if (ok) {
            Log::Info("[LiveDataManager] Save OK (attempt {}) → 200: {}", attempt, reply.text);
        } else {
            Log::Warning("[LiveDataManager] Save FAIL (attempt {}) code={} err={} resp={}", attempt, reply.code,
                         reply.error, reply.text);
            co_await RealSeconds(kRetryPause);
        }
    }

    views.EndLoading();
    // Reset along with `commit` before the event below, so that a listener can begin another save.
    // Otherwise SaveToServer would turn it away, and CommitNow would stop this routine in the
    // middle of its report.
    isSaving = false;
    commit = {};
    // Another save has crossed this one, or was turned away while it ran.
    if (ok && HasUnsentProgress() && !pendingAutoSave.IsRunning()) TriggerAutoSave();
    OnSaveFinished.Raise(ok, responseText);
    if (ok) co_return;
    Log::Error("[LiveDataManager] SaveToServer FAILED after retries.");
    if (const auto refusal = RefusalOf(responseText))
        Log::Error("[LiveDataManager] The server refused the profile: {}", *refusal);
}

Routine LiveDataManager::SyncFromServerWithUI() {
    co_await Seconds(kSyncDelay);
    auto* profiles = ProfileManager::Instance();
    // Leaves before BeginLoading, so no overlay is left open.
    if (!profiles) co_return Log::Error("[LiveDataManager] ❌ ProfileManager not found!");
    views.BeginLoading(Localized("PROFILE_SYNC_LOADING"));
    Log::Info("[LiveDataManager] 🔄 Requesting profile from server...");

    // False means that no OnProfileLoaded came within `serverSyncTimeout`, whatever the cause. The
    // saved values then stay as they are.
    if (co_await PullProfile(profiles)) {
        Log::Info("[LiveDataManager] ✓ Server sync SUCCESS!");
        views.ShowLoadingProgress(1);
        views.ShowLoadingStatus(Localized("PROFILE_SYNC_LOADED"));
        // Keeps the status readable for a moment before EndLoading.
        co_await Seconds(0.5f);
    } else {
        Log::Warning("[LiveDataManager] ⏰ Server sync TIMED OUT - Using local data");
        views.ShowLoadingStatus(Localized("PROFILE_SYNC_OFFLINE"));
        co_await Seconds(1);
    }
    views.EndLoading();
}

Task<bool> LiveDataManager::PullProfile(ProfileManager* profiles) {
    const Tracked subscription;  // The handler ends with this routine.
    bool received = false;
    // The handler writes to this routine's locals by reference, so it must not outlive the
    // routine. A reply that comes after the time-out is not applied here.
    profiles->OnProfileLoaded.Add(&subscription, [&](const ProfileDataV2& data) {
        Log::Info("[LiveDataManager] 📥 Server response received!");
        ApplyServerSnapshot(data);
        received = true;
    });
    // Asked for after subscribing, so that even an immediate reply reaches the handler.
    profiles->RefreshProfileFromServer();
    for (float elapsed = 0; !received && elapsed < serverSyncTimeout;) {
        elapsed += Time::Delta();
        // With a time-out of 10 s the bar stands at 0.5 after 5 s, and from 9 s on it stays at
        // 0.9.
        views.ShowLoadingProgress(std::min(elapsed / serverSyncTimeout, kFullestWhileWaiting));
        co_await NextFrame();
    }
    co_return received;
}

void LiveDataManager::ApplyServerSnapshot(ProfileDataV2 data) {
    Log::Info("[LiveDataManager] Server data: coins {}, gems {}, XP {}, level {}, phone {}, name {}", data.coins,
              data.gems, data.xp, data.level, data.phone_number, data.name);
    // Raised before anything is stored, so a server level of 0 is saved and shown as 1.
    data.level = std::max(data.level, 1);
    // Must come before the refreshes, which read the saved values and not `data`.
    SaveProfileToPrefs(data);
    Log::Info("[LiveDataManager] Server data saved locally.");

    RefreshUI();
    RefreshNameUI();
    SavedProfileChanged.Raise();
    // RefreshUI has just set `target` from the saved values, so these events carry what was really
    // stored.
    OnCoinsChanged.Raise(target.coins);
    OnGemsChanged.Raise(target.gems);
    OnXPChanged.Raise(target.xp);
    OnLevelChanged.Raise(target.level);
    Log::Info("[LiveDataManager] ✅ Server data applied successfully!");
}

void LiveDataManager::SetDistanceToServer(int kmThisMission) {
    // The amount is this mission's share and not a total: missions of 3 and 5 km send 3 and then
    // 5, and the server adds up 8.
    if (kmThisMission <= 0) return;
    Log::Info("[LiveDataManager] 🛣 Sending distance for this mission: {} km", kmThisMission);
    if (kPhoneNumber.Get().empty())
        return Log::Warning("[LiveDataManager] SetDistanceToServer: No phone number found.");
    Start(PostDistance(RequestFor(kPhoneNumber.Get()).Set("totaldistance", kmThisMission).Text()));
}

void LiveDataManager::SetTotalCoins(int coinsJustPaid) {
    // Zero passes and is posted, unlike in SetDistanceToServer.
    if (coinsJustPaid < 0) return;
    if (kPhoneNumber.Get().empty())
        return Log::Warning("[LiveDataManager] SetTotalCoins: No phone number found, skipping.");
    // The address is empty until the endpoints document is applied; coins reported before then are
    // logged and not sent.
    if (LinkManager::set_Total_Coins->empty()) return Log::Warning("[LiveDataManager] set_Total_Coins URL is empty.");
    Start(PostCoinsEarned(RequestFor(kPhoneNumber.Get()).Set("coins", coinsJustPaid).Text()));
}

}  // namespace busline
