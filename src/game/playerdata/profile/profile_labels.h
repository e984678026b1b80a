#pragma once

#include <optional>

#include "engine/core/core.h"
#include "game/playerdata/live/live_data_views.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/shell/persistent_singleton.h"

namespace busline {

inline constexpr const char* kPlayerNameTag = "UI_PlayerName";
inline constexpr const char* kPlayerCoinsTag = "UI_PlayerCoins";

/// Holds the player's phone number for the entry panel's upload.
class LevelManager : public PersistentSingleton<LevelManager> {
public:
    std::string PhoneNumber;

    static LevelManager* getInstance() { return Instance(); }
    static std::optional<std::string> getPlayerNameNumber() { return kPhoneNumber.Find(); }

private:
    void OnStart() override { PhoneNumber = kPhoneNumber.Get(); }
};

/// Writes the saved name and coins into their labels whenever a scene has loaded.
class ProfileUI : public Singleton<ProfileUI> {
public:
    /// An empty list is looked for at each load: by tag, and else by the object's name.
    LabelList nameTexts;
    LabelList coinTexts;

    void UpdateProfileUI() const;
    static void SetPlayerName(const std::string& value);
    static void SetCoins(int value);

private:
    void OnCreate() override;
    void OnEnable() override { UpdateProfileUI(); }
    void OnStart() override { UpdateProfileUI(); }
    void OnSceneLoaded();
};

}  // namespace busline
