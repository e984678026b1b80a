#pragma once

#include "engine/core/core.h"
#include "game/playerdata/profile/profile_data.h"

namespace busline {

/// The fields of a partial update. What is left empty stays as the server has it.
struct ProfileFields {
    std::string phoneNumber;  ///< The saved number when empty.
    std::string name;
    std::optional<int> xp, level, lastmission, avatarindex, coins, gems;
};

/// The client of the game server's profile service. No request of its own is tried twice.
class ProfileManager : public Singleton<ProfileManager> {
public:
    /// After a lookup has found the profile, with what the saved settings now hold of it.
    Event<const ProfileDataV2&> OnProfileLoaded;

    /// A profile was read since the last refresh began.
    bool IsProfileLoaded() const { return isProfileLoaded; }
    const std::optional<ProfileDataV2>& CurrentProfile() const { return currentProfile; }

    /// Takes the server's profile into the saved settings, or creates one when it has none. Progress that the server
    /// has not received yet is never overwritten: it is uploaded instead.
    void LoadOrCreateProfile(const std::string& phoneNumber, const std::string& playerName);
    void RetrieveProfile(const std::string& phoneNumber);
    void RefreshProfileFromServer();
    /// Resets the saved progress to a new player's and uploads it.
    void CreateProfile(const std::string& phoneNumber, const std::string& name);

    /// Uploads the whole saved profile.
    void SaveToServer();
    void UpdateData() { SaveToServer(); }
    void APISaveData() { SaveToServer(); }
    void SaveProfileFull(ProfileDataV2 profile);

    void UpdateSpecificFields(const ProfileFields& fields);
    void UpdateFieldsPartial(const ProfileFields& fields) { UpdateSpecificFields(fields); }
    /// Each replaces one list on the server. The handle runs until the server has answered.
    RoutineHandle UpdateArrayField(const std::string& fieldName, const IdList& values);
    RoutineHandle UpdateAccessories(const std::string& category, const IdList& values);
    RoutineHandle UpdateInterior(const std::string& category, const IdList& values);
    RoutineHandle UpdateAccessoryCategory(const std::string& phoneNumber, bool isAccessories,
                                          const std::string& category, const IdList& ids);

    /// Takes the endpoints document's addresses, where it has any, in place of the built-in ones.
    void RefreshURLsFromLinkManager();

private:
    void OnCreate() override;
    Routine LookUp(std::string phoneNumber, std::string name);
    Routine UploadAsNewProfile();
    Routine Upload(ProfileDataV2 profile);

    std::string getProfileUrl;
    std::string setProfileUrl;
    bool isProfileLoaded = false;
    std::optional<ProfileDataV2> currentProfile;
};

}  // namespace busline
