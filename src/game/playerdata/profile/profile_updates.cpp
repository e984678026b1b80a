// The profile client's small updates, which change a few fields or one list.
#include "game/playerdata/profile/profile_manager.h"
#include "game/playerdata/profile/profile_writes.h"
#include "game/playerdata/profile/saved_profile.h"
#include "game/playerdata/progress/progress_keys.h"

namespace busline {
namespace {

/// `kind` names the update in the log.
Routine PostUpdate(std::string url, Json body, std::string kind) {
    // Every update in this file goes through this routine, so this one check covers them all. A
    // refused update still gives its caller a handle from Start.
    if (!IsProgressLinked()) co_return Log::Warning("Cannot update: the server's profile has not been fetched yet.");
    Log::Info("{} Update JSON: {}", ToUpper(kind), body.Text());
    Log::Info("Sending to: {}", url);
    const HttpReply reply = co_await PostProfileChange(url, body.Text());
    Log::Info("{} Update Response: {}", kind, reply.text);
    if (reply.ok) {
        Log::Info("✓ {} update successful!", kind);
    } else {
        Log::Error("✗ {} update failed: {}", kind, reply.error);
    }
}

// False tells the caller to send nothing and return an empty handle. The list updates identify the
// player by the saved number, so without one there is nobody to update.
bool BeginListUpdate(std::string_view operation, std::string_view list) {
    if (kPhoneNumber.Get().empty()) {
        Log::Error("Cannot update: No phone number found!");
        return false;
    }
    Log::Info("=== {}: {} ===", operation, list);
    return true;
}

}  // namespace

// Builds a request that names the player and holds only the fields that were given. A number in
// `fields` takes precedence over the saved one.
void ProfileManager::UpdateSpecificFields(const ProfileFields& fields) {
    const std::string phoneNumber = fields.phoneNumber.empty() ? kPhoneNumber.Get() : fields.phoneNumber;
    if (phoneNumber.empty()) return Log::Error("Cannot update: No phone number provided!");
    Log::Info("=== UpdateSpecificFields called ===");

    Json body = RequestFor(phoneNumber);
    // An empty name counts as not given, so this method cannot blank the name on the server.
    if (!fields.name.empty()) body.Set("name", fields.name);
    const std::pair<const char*, std::optional<int>> numbers[] = {{"xp", fields.xp},
                                                                  {"level", fields.level},
                                                                  {"lastmission", fields.lastmission},
                                                                  {"avatarindex", fields.avatarindex},
                                                                  {"coins", fields.coins},
                                                                  {"gems", fields.gems}};
    // The optional tells a zero from a missing value. With level 4 and coins 0 set, the request
    // holds the phone number, the level and the coins, and says nothing of gems.
    for (const auto& [member, number] : numbers) {
        if (number) body.Set(member, *number);
    }
    Start(PostUpdate(setProfileUrl, body, "Partial"));
}

// `fieldName` goes into the request as the member's name, unchecked. `values` has to be the full
// list and not just the new ids, since it takes the place of the server's.
RoutineHandle ProfileManager::UpdateArrayField(const std::string& fieldName, const IdList& values) {
    if (!BeginListUpdate("UpdateArrayField", fieldName)) return {};
    return Start(PostUpdate(setProfileUrl, RequestFor(kPhoneNumber.Get()).Set(fieldName, values), "Array"));
}

RoutineHandle ProfileManager::UpdateAccessories(const std::string& category, const IdList& values) {
    if (!BeginListUpdate("UpdateAccessories", category)) return {};
    // The number was checked just above, which matters because UpdateAccessoryCategory does not
    // check it.
    return UpdateAccessoryCategory(kPhoneNumber.Get(), true, category, values);
}

RoutineHandle ProfileManager::UpdateInterior(const std::string& category, const IdList& values) {
    if (!BeginListUpdate("UpdateInterior", category)) return {};
    return UpdateAccessoryCategory(kPhoneNumber.Get(), false, category, values);
}

// Sends to whichever number it is given, so a direct caller has to make sure that it is not empty.
RoutineHandle ProfileManager::UpdateAccessoryCategory(const std::string& phoneNumber, bool isAccessories,
                                                      const std::string& category, const IdList& ids) {
    const char* group = isAccessories ? "accessories" : "interior";
    // The list sits one level down, inside its group: for the category "mirrors" the request has
    // "accessories" with "mirrors" as its single member. Other categories are not mentioned.
    return Start(PostUpdate(setProfileUrl, RequestFor(phoneNumber).Set(group, Json().Set(category, ids)), "Category"));
}

}  // namespace busline
