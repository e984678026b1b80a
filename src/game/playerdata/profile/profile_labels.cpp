/*
 * Finds the labels for the player's name and coins and fills them from the saved keys when a scene
 * has loaded. The static setters write the key first and redraw through the instance if there is
 * one, so a value set without it shows at the next redraw.
 */
#include "game/playerdata/profile/profile_labels.h"

#include "engine/core/scenes.h"
#include "engine/ui/label.h"
#include "game/playerdata/progress/wallet.h"

namespace busline {
namespace {

// One pass gathers both kinds of match, inactive labels included. The matches by name count only
// when no label carries the tag.
LabelList FindLabels(std::string_view tag, std::string_view objectName) {
    LabelList tagged, named;
    for (Label* label : FindAll<Label>(Inactive::Include)) {
        if (label->Owner().HasTag(tag)) tagged.push_back(label);
        if (label->Owner().Name() == objectName) named.push_back(label);
    }
    return tagged.empty() ? named : tagged;
}

}  // namespace

void ProfileUI::OnCreate() {
    if (ClaimAcrossLoads()) Scenes::Loaded.Add(this, [this] { OnSceneLoaded(); });
}

void ProfileUI::OnSceneLoaded() {
    if (nameTexts.empty()) nameTexts = FindLabels(kPlayerNameTag, "Txt_PlayerName");
    if (coinTexts.empty()) coinTexts = FindLabels(kPlayerCoinsTag, "Txt_PlayerCoins");
    UpdateProfileUI();
}

void ProfileUI::UpdateProfileUI() const {
    ShowInAll(nameTexts, kPlayerName.GetOr("Guest"));
    ShowInAll(coinTexts, std::to_string(kCoins.Get()));
}

void ProfileUI::SetPlayerName(const std::string& value) {
    kPlayerName.SetAndSave(value);
    if (Instance()) Instance()->UpdateProfileUI();
}

void ProfileUI::SetCoins(int value) {
    Wallet::Coins().Set(value);
    if (Instance()) Instance()->UpdateProfileUI();
}

}  // namespace busline
