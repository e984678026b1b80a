/*
 * Looks a player up on the profile service, decides whether the server's copy or the saved keys
 * count, and uploads whole profiles. An unclear reply changes nothing, an unknown player gets a
 * profile uploaded, and a known player's profile either replaces the saved keys or gives way to
 * newer local progress. Requests are coroutines, so the keys can change while one waits, and
 * LookUp compares the progress before and after. SaveProfileFull needs IsProgressLinked to hold,
 * while creating a profile does not.
 */
#include "game/playerdata/profile/profile_manager.h"

#include "engine/net/http.h"
#include "game/playerdata/links/link_manager.h"
#include "game/playerdata/links/online_settings.h"
#include "game/playerdata/profile/profile_writes.h"
#include "game/playerdata/profile/saved_profile.h"
#include "game/playerdata/progress/progress_keys.h"

namespace busline {
namespace {

/// Nothing, with the reason logged, unless the server has plainly said whether it knows the player.
std::optional<APIResponseV2> ReadLookupReply(const HttpReply& reply) {
    Log::Info("Response Code: {}", reply.code);
    Log::Info("Response: {}", reply.text);
    // A 404 passes because its body can still say that the player is unknown, but that body has to
    // parse like any other. Another code, such as 500, settles nothing.
    if (reply.code != 200 && reply.code != 404) {
        Log::Error("Network Error: {}", reply.error);
        Log::Info("Response Text: {}", reply.text);
        return std::nullopt;
    }
    std::string error;
    std::optional<APIResponseV2> response = FromJson<APIResponseV2>(reply.text, &error);
    if (!response) {
        Log::Error("JSON Parse Error: {}", error);
    } else if (response->status != "success") {
        // Callers read a reply without data as an unknown player, so data that came with another
        // status must not get through.
        response->data.reset();
    } else if (response->data && response->data->phone_number.empty()) {
        Log::Error("JSON Parse Error: the profile has no phone number");
        // The whole reply is dropped, not just its data. With only the data gone, LookUp would
        // take the player for unknown and upload a profile over the existing one.
        response.reset();
    }
    return response;
}

void TakeServerProfile(const ProfileDataV2& profile) {
    Log::Info("Saving the server's profile locally...");
    SaveProfileToPrefs(profile);
    // The mark is built from the keys as they read back, since they may hold a value within their
    // own range and not as it was sent. LookUp stamps progress from the same source.
    MarkOnServer(BuildProfileFromPrefs());
    Log::Info("✓ Profile saved locally");
}

// Overwrites the saved progress on the spot and sends nothing; both callers follow it with
// UploadAsNewProfile.
void ResetToNewPlayer(const std::string& phoneNumber, const std::string& name) {
    Log::Info("=== Creating NEW Profile ===");
    kSyncedNumber.Set(phoneNumber);
    SaveProfileToPrefs(NewPlayerProfile(phoneNumber, name));
    ClearFallBacks();  // What fell back has been replaced with the new player's.
    Log::Info("Default values saved locally");
}

/// `kind` names the upload in the log.
Task<HttpReply> PostProfile(std::string url, ProfileDataV2 profile, std::string kind) {
    Log::Info("Sending to: {}", url);
    const HttpReply reply = co_await PostWholeProfile(url, profile);
    Log::Info("{} Response Code: {}", kind, reply.code);
    Log::Info("{} Response: {}", kind, reply.text);
    co_return reply;
}

void LogOutcome(const HttpReply& reply, std::string_view success, std::string_view failure) {
    if (reply.ok) return Log::Info("✓ {}", success);
    Log::Error("✗ {}: {}", failure, reply.error);
    Log::Error("Response: {}", reply.text);
}

}  // namespace

void ProfileManager::OnCreate() {
    if (!ClaimAcrossLoads()) return;
    getProfileUrl = onlineSettings->OnServer(ServerPath::kGetProfile);
    setProfileUrl = onlineSettings->OnServer(ServerPath::kSetProfile);
    // Comes after the built-in addresses, because it replaces only those for which the link
    // manager has a non-empty one.
    RefreshURLsFromLinkManager();
    Log::Info("ProfileManager initialized");
    Log::Info("GET URL: {}", getProfileUrl);
    Log::Info("SET URL: {}", setProfileUrl);
}

void ProfileManager::RefreshURLsFromLinkManager() {
    if (!LinkManager::getProfile->empty()) getProfileUrl = *LinkManager::getProfile;
    if (!LinkManager::setProfile->empty()) setProfileUrl = *LinkManager::setProfile;
}

void ProfileManager::LoadOrCreateProfile(const std::string& phoneNumber, const std::string& playerName) {
    Log::Info("=== LoadOrCreateProfile called for: {} ===", phoneNumber);
    Start(LookUp(phoneNumber, playerName));
}

void ProfileManager::RetrieveProfile(const std::string& phoneNumber) {
    LoadOrCreateProfile(phoneNumber, kPlayerName.GetOr(kDefaultPlayerName));
}

void ProfileManager::RefreshProfileFromServer() {
    if (kPhoneNumber.Get().empty()) return Log::Warning("Cannot refresh the profile: no phone number is saved yet.");
    // Set again only when a lookup finds a profile. After a failed refresh it stays false, while
    // `currentProfile` still holds the earlier one.
    isProfileLoaded = false;
    Start(LookUp(kPhoneNumber.Get(), kPlayerName.GetOr(kDefaultPlayerName)));
}

// The strings are taken by value because the routine outlives the call that started it; references
// could dangle once it waits for the reply.
Routine ProfileManager::LookUp(std::string phoneNumber, std::string name) {
    RefreshURLsFromLinkManager();
    const std::string body = ToJson(GetProfileRequest{phoneNumber});
    Log::Info("Step 1: Checking if profile exists for: {}", phoneNumber);
    Log::Info("GET Request JSON: {}", body);
    Log::Info("Sending to: {}", getProfileUrl);

    // A save may overtake this request, so the reply can be out of date even when nothing is left unsent by then.
    const bool wasUnsent = HasUnsentProgress();
    const std::string stampWhenAsked = ProgressStamp(BuildProfileFromPrefs());
    const std::optional<APIResponseV2> response = ReadLookupReply(co_await Http::PostJson(getProfileUrl, body));
    // Without a clear answer the keys, the fallbacks and `currentProfile` stay as they were, and
    // no event is raised.
    if (!response) co_return;

    // Judged after the wait, by the keys as they are now. Both the number the progress was synced
    // under and the saved number must be the one asked for.
    const bool isOwnProgress = kSyncedNumber.Get() == phoneNumber && kPhoneNumber.Get() == phoneNumber;
    if (!response->data) {
        Log::Info("Profile NOT FOUND. Creating new profile...");
        // The player's own progress is kept and becomes the new profile. Progress under any other
        // number is reset first, so that it is not uploaded as this player's.
        if (isOwnProgress) {
            ClearFallBacks();  // No better copy exists.
        } else {
            ResetToNewPlayer(phoneNumber, name);
        }
        // This path ends without OnProfileLoaded, and `isProfileLoaded` is not set.
        co_await UploadAsNewProfile();
        co_return;
    }

    Log::Info("Profile EXISTS! Loading data...");
    ProfileDataV2 profile = *response->data;
    // `wasUnsent` covers changes made before the request, the stamps those made during it. Either
    // keeps the local copy, but for another number the server's profile is taken whatever the keys
    // hold.
    if (isOwnProgress && (wasUnsent || ProgressStamp(BuildProfileFromPrefs()) != stampWhenAsked)) {
        Log::Info("The saved progress is newer than the server's. Keeping it.");
        profile = BuildProfileFromPrefs();
        // A field that fell back to its default is no progress of the player's, whatever else is newer.
        if (TakeWhatFellBack(profile, *response->data)) {
            SaveProfileToPrefs(profile);
            profile = BuildProfileFromPrefs();  // As the saved keys hold it, within their ranges.
        }
        ClearFallBacks();
        // The upload runs as a routine of its own, so the event below does not wait for the
        // server's answer.
        if (HasUnsentProgress()) SaveProfileFull(profile);
    } else {
        TakeServerProfile(profile);
        ClearFallBacks();
    }
    currentProfile = profile;
    isProfileLoaded = true;
    OnProfileLoaded.Raise(profile);
}

void ProfileManager::CreateProfile(const std::string& phoneNumber, const std::string& name) {
    // The reset is done before this method returns; only the upload goes on afterwards.
    ResetToNewPlayer(phoneNumber, name);
    Start(UploadAsNewProfile());
}

Routine ProfileManager::UploadAsNewProfile() {
    // A snapshot: progress made while the request is under way is not part of it.
    const ProfileDataV2 profile = BuildProfileFromPrefs();
    Log::Info("CREATE Request JSON: {}", ToJson(profile));
    LogOutcome(co_await PostProfile(setProfileUrl, profile, "Create"), "Profile created successfully!",
               "Create Profile Failed");
}

void ProfileManager::SaveToServer() {
    if (kPhoneNumber.Get().empty()) return Log::Error("Cannot save the profile: no phone number is saved.");
    Log::Info("=== SaveToServer called ===");
    SaveProfileFull(BuildProfileFromPrefs());
}

void ProfileManager::SaveProfileFull(ProfileDataV2 profile) {
    // Uploading before the server's profile has been fetched could replace progress that this
    // device has never seen.
    if (!IsProgressLinked()) return Log::Warning("Cannot save the profile: the server's has not been fetched yet.");
    Start(Upload(std::move(profile)));
}

Routine ProfileManager::Upload(ProfileDataV2 profile) {
    RefreshURLsFromLinkManager();
    Log::Info("SAVE Full Profile JSON: {}", ToJson(profile));
    LogOutcome(co_await PostProfile(setProfileUrl, profile, "Save"), "Profile saved successfully!", "Save Failed");
}

}  // namespace busline
