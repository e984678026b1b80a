/*
 * Moves the profile between the saved settings and ProfileDataV2, and tracks whether the server
 * holds the same progress. That state is two saved keys: the number the progress belongs to and
 * the stamp of the last confirmed profile. Sending a different profile clears the stamp, a
 * confirmation writes both, and HasUnsentProgress compares the stamp with one made fresh from the
 * settings. TakeWhatFellBack has to run before ClearFallBacks, since it finds the damaged fields
 * by the marks that ClearFallBacks removes.
 */
#include "game/playerdata/profile/saved_profile.h"

#include "engine/core/log.h"
#include "game/playerdata/progress/progress_keys.h"

namespace busline {
namespace {

const SavedKey<std::string> kSyncedProgress{"SyncedProgress"};

/// Names the saved list of one category of a group.
using CategoryKey = SavedKey<std::string> (*)(std::string_view category);

// `keyOf` picks the family of keys: a category "x" is read from "acc_x" with OwnedAccessories and
// from "int_x" with OwnedInterior.
template <class Group>
Group LoadGroup(CategoryKey keyOf) {
    Group group;
    detail::ForEachField(group, [&](std::string_view category, IdList& ids) { ids = LoadArray(keyOf(category)); });
    return group;
}

template <class Group>
void SaveGroup(CategoryKey keyOf, const std::optional<Group>& group) {
    if (!group) return;
    detail::ForEachField(*group,
                         [&](std::string_view category, const IdList& ids) { SaveArray(keyOf(category), ids); });
}

/// Calls `visit` with the name of each saved key of the profile's top level and the field that mirrors it.
template <class Visit>
void ForEachTopField(Visit visit) {
    // The phone number and the distance are left out, so neither counts as fallen back nor is
    // replaced by the server's value.
    visit(kPlayerName.Name(), &ProfileDataV2::name);
    visit(kXP.Name(), &ProfileDataV2::xp);
    visit(kLevel.Name(), &ProfileDataV2::level);
    visit(kLastMission.Name(), &ProfileDataV2::lastmission);
    visit(kAvatarIndex.Name(), &ProfileDataV2::avatarindex);
    visit(kOwnedBuses.Name(), &ProfileDataV2::buses);
    visit(kOwnedHorns.Name(), &ProfileDataV2::horns);
    visit(kOwnedPaints.Name(), &ProfileDataV2::paints);
    visit(kCoins.Name(), &ProfileDataV2::coins);
    visit(kGems.Name(), &ProfileDataV2::gems);
}

/// The names of every saved key of the profile.
std::vector<std::string> ProfileKeyNames() {
    std::vector<std::string> names;
    ForEachTopField([&](const std::string& key, auto) { names.push_back(key); });
    // A default-made group is enough here, as only its category names are read and none of its
    // ids.
    const auto addGroup = [&]<class Group>(CategoryKey keyOf, Group group) {
        detail::ForEachField(group,
                             [&](std::string_view category, IdList&) { names.push_back(keyOf(category).Name()); });
    };
    addGroup(OwnedAccessories, AccessoriesData{});
    addGroup(OwnedInterior, InteriorData{});
    return names;
}

// Replaces just the lists whose own key fell back, so the group's other lists stay as saved. If
// either side has no group, it changes nothing and returns false.
template <class Group>
bool TakeCategories(CategoryKey keyOf, std::optional<Group>& saved, std::optional<Group> server) {
    if (!saved || !server) return false;
    bool took = false;
    detail::ForEachField(*saved, [&](std::string_view category, IdList& ids) {
        if (!keyOf(category).FellBack()) return;
        // The visitor hands out one group's fields at a time, so the server's list is found by its
        // category name.
        detail::ForEachField(*server, [&](std::string_view name, const IdList& theirs) {
            if (name == category) ids = theirs;
        });
        took = true;
    });
    return took;
}

}  // namespace

// Both groups are filled in every case, so a profile built here never has a missing group, even
// when all the lists are empty.
ProfileDataV2 BuildProfileFromPrefs() {
    return {.phone_number = kPhoneNumber.Get(),
            .name = kPlayerName.Get(),
            .xp = kXP.Get(),
            .level = kLevel.Get(),
            .lastmission = kLastMission.Get(),
            .avatarindex = kAvatarIndex.Get(),
            .buses = LoadArray(kOwnedBuses),
            .horns = LoadArray(kOwnedHorns),
            .paints = LoadArray(kOwnedPaints),
            .coins = kCoins.Get(),
            .gems = kGems.Get(),
            .accessories = LoadGroup<AccessoriesData>(OwnedAccessories),
            .interior = LoadGroup<InteriorData>(OwnedInterior),
            .totaldistance = kTotalDistance.Get()};
}

void SaveProfileToPrefs(const ProfileDataV2& profile) {
    kPhoneNumber.Set(profile.phone_number);
    kPlayerName.Set(profile.name);
    kCoins.Set(profile.coins);
    kGems.Set(profile.gems);
    kXP.Set(profile.xp);
    kLevel.Set(profile.level);
    kLastMission.Set(profile.lastmission);
    kAvatarIndex.Set(profile.avatarindex);
    SaveArray(kOwnedBuses, profile.buses);
    SaveArray(kOwnedHorns, profile.horns);
    SaveArray(kOwnedPaints, profile.paints);
    SaveGroup(OwnedAccessories, profile.accessories);
    SaveGroup(OwnedInterior, profile.interior);
    SavedSettings::Save();
}

// Builds the profile without saving it. The starter items are parsed from the keys' own defaults,
// so buses and horns become {1} and paints {101}.
ProfileDataV2 NewPlayerProfile(std::string phoneNumber, std::string name) {
    return {.phone_number = std::move(phoneNumber),
            .name = std::move(name),
            .level = 1,
            .buses = ParseIntArray(kOwnedBuses.Default()),
            .horns = ParseIntArray(kOwnedHorns.Default()),
            .paints = ParseIntArray(kOwnedPaints.Default()),
            .coins = 1000,
            .gems = 75,
            .accessories = AccessoriesData{},
            .interior = InteriorData{}};
}

bool IsProgressLinked() { return kSyncedNumber.Get() == kPhoneNumber.Get() && !HasFallenBackProgress(); }

bool HasFallenBackProgress() {
    return std::ranges::any_of(ProfileKeyNames(), [](const std::string& key) { return SavedSettings::FellBack(key); });
}

// Works on the struct alone: the settings still hold the defaults, and their marks, when it
// returns.
bool TakeWhatFellBack(ProfileDataV2& saved, const ProfileDataV2& server) {
    bool took = false;
    ForEachTopField([&](const std::string& key, auto field) {
        if (!SavedSettings::FellBack(key)) return;
        Log::Info("The saved {} fell back to its default; the server's is taken.", key);
        saved.*field = server.*field;
        took = true;
    });
    // `|=` does not short-circuit, so the interior is handled even when something was already
    // taken.
    took |= TakeCategories(OwnedAccessories, saved.accessories, server.accessories);
    took |= TakeCategories(OwnedInterior, saved.interior, server.interior);
    return took;
}

void ClearFallBacks() {
    for (const std::string& key : ProfileKeyNames()) SavedSettings::ClearFallBack(key);
}

// Takes a copy, so zeroing the distance does not reach the caller. Profiles that differ only in
// distance, say 120 and 135, get the same stamp.
std::string ProgressStamp(ProfileDataV2 profile) {
    profile.totaldistance = 0;  // The server keeps its own sum.
    return ToJson(profile);
}

void MarkOnItsWay(const ProfileDataV2& profile) {
    // Sending the confirmed progress once more keeps the stamp, so a mere repeat does not turn it
    // into unsent progress.
    if (ProgressStamp(profile) != kSyncedProgress.Get()) kSyncedProgress.SetAndSave("");
}

void MarkOnServer(const ProfileDataV2& profile) {
    // A reply may come after the player has entered another number.
    if (profile.phone_number != kPhoneNumber.Get()) return;
    kSyncedNumber.Set(profile.phone_number);
    kSyncedProgress.SetAndSave(ProgressStamp(profile));
}

// Compares contents instead of keeping a flag, so progress that is changed and then changed back
// counts as sent again.
bool HasUnsentProgress() { return ProgressStamp(BuildProfileFromPrefs()) != kSyncedProgress.Get(); }

}  // namespace busline
