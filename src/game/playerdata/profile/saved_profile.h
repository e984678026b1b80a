#pragma once

#include "game/playerdata/profile/profile_data.h"

// The profile as the saved settings hold it, and how far the server has followed it.
namespace busline {

ProfileDataV2 BuildProfileFromPrefs();
/// Writes and saves everything but the distance. A missing group leaves its keys as they are.
void SaveProfileToPrefs(const ProfileDataV2& profile);
ProfileDataV2 NewPlayerProfile(std::string phoneNumber, std::string name);

/// The number that the saved progress belongs to. Under any other, the server's profile takes its place.
inline const SavedKey<std::string> kSyncedNumber{"SyncedNumber"};

/// False under a new number until the server has said whether it knows that player, and while a saved field of the
/// profile that fell back to its default waits for the server's value. Nothing may be uploaded before then: it would
/// replace a profile that has not been fetched yet, or good progress with a default.
bool IsProgressLinked();

/// A saved field of the profile could not be read and fell back to its default.
bool HasFallenBackProgress();
/// Gives every field of `saved` that fell back the server's value. True when any did.
bool TakeWhatFellBack(ProfileDataV2& saved, const ProfileDataV2& server);
/// Once the server has answered, what the saved fields hold is the player's progress again.
void ClearFallBacks();

/// Equal for two profiles exactly when they hold the same progress.
std::string ProgressStamp(ProfileDataV2 profile);
/// Notes that this profile is being sent, so that the server may no longer hold another that it confirmed.
void MarkOnItsWay(const ProfileDataV2& profile);
/// Notes that the server holds this profile.
void MarkOnServer(const ProfileDataV2& profile);
/// Whether the saved progress differs from what the server last confirmed, whoever changed it and in whichever run.
bool HasUnsentProgress();

}  // namespace busline
