/*
 * Connects scene objects to the stores that outlive them: the live store's views, the menu's
 * refresh and the coin label. The binders attach when enabled and detach when disabled, so a store
 * is not left with labels of a scene that has gone.
 */
#include "game/playerdata/live/live_data_binders.h"

#include "engine/ui/label.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/profile/profile_manager.h"
#include "game/playerdata/progress/currency_bank.h"

namespace busline {

// Called on enable and again on start, so a store that did not exist at the first call is found at
// the second; `bound` stops a double binding.
void LiveDataUIBinder::TryBind() {
    auto* liveData = LiveDataManager::Instance();
    if (bound || !liveData) return;
    liveData->BindUI(views);
    liveData->BindNameTexts(nameTexts);
    bound = true;
}

void LiveDataUIBinder::OnDisable() {
    auto* liveData = LiveDataManager::Instance();
    if (!bound || !liveData) return;
    // The panel identifies this binder's views: if another scene has bound its own meanwhile, the
    // store keeps those.
    liveData->UnbindUI(views.loadingPanel);
    bound = false;
}

Routine MainMenuLiveRefresh::Refresh() {
    co_await NextFrame();
    const Ref<LiveDataManager> liveData = LiveDataManager::Instance();
    if (liveData && liveData->IsSaving()) co_await liveData->CommitAndWait();
    if (liveData) liveData->RefreshUI();
    if (auto* profiles = ProfileManager::Instance()) profiles->RefreshProfileFromServer();
}

void CoinTextBinder::Handle(int value) { ShowInAll({label}, std::to_string(value)); }

void CoinTextBinder::OnEnable() {
    if (!label) label = Owner().Get<Label>();
    auto* bank = CurrencyBank::Instance();
    if (!bank) return;
    bank->OnCoinsChanged.Add(this, &CoinTextBinder::Handle);
    // The event reports changes, so the present balance has to be shown by hand.
    Handle(bank->Coins());
}

void CoinTextBinder::OnDisable() {
    if (auto* bank = CurrencyBank::Instance()) bank->OnCoinsChanged.Remove(this);
}

}  // namespace busline
