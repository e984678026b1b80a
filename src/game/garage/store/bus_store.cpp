/*
 * Ties the shown bus to its texts, price and purchase. The frame update watches the carousel and
 * the language, and refreshes the panel when either differs from the last one seen. A press takes
 * payment if the bus is not owned, then saves the ownership list and the choice, and pushes the
 * profile. The stats binder reads that saved choice instead of the carousel, so browsing alone
 * does not change its figures.
 */
#include "game/garage/store/bus_store.h"

#include "game/garage/store/store_details.h"
#include "game/playerdata/profile/profile_manager.h"
#include "game/playerdata/progress/wallet.h"
#include "game/shell/localization.h"

namespace busline {
namespace {

using BusDefinition = GarageBusStoreBinder::BusDefinition;

std::string CurrentLang() {
    const auto* localization = LocalizationManager::Instance();
    return localization ? localization->GetCurrentLanguage() : kEnglish;
}

// Out-of-range indexes land on the ends: with three entries, 5 gives the third and -1 the first.
const BusDefinition* NearestEntry(const std::vector<BusDefinition>& catalog, int idx) {
    return catalog.empty() ? nullptr : &catalog[Clamp(idx, 0, static_cast<int>(catalog.size()) - 1)];
}

void PushProfileToServer() {
    auto* profiles = ProfileManager::Instance();
    if (!profiles) return Log::Warning("[GarageBusStoreBinder] ProfileManager.Instance is null; cannot push.");
    profiles->UpdateData();
}

}  // namespace

void GarageBusStoreBinder::OnCreate() {
    if (primaryActionButton) primaryActionButton->Clicked.Add(this, &GarageBusStoreBinder::OnPrimaryActionClicked);
}

void GarageBusStoreBinder::OnFrame() {
    // RefreshForIndex stores both values, so one change causes one refresh.
    if (CurrentIndex() != lastIndex || CurrentLang() != lastLang) RefreshForIndex(CurrentIndex());
}

int GarageBusStoreBinder::CurrentIndex() const {
    if (!carousel) return kActiveBusIndex.Get();
    return Clamp(carousel->CurrentIndex(), 0, static_cast<int>(carousel->buses.size()) - 1);
}

const BusDefinition* GarageBusStoreBinder::GetDef(int idx) const { return NearestEntry(catalog, idx); }

void GarageBusStoreBinder::RefreshForIndex(int idx) {
    lastIndex = idx;
    lastLang = CurrentLang();
    if (const BusDefinition* bus = GetDef(idx)) {
        SetText(aboutText, lastLang == kSinhala && !IsBlank(bus->about_si) ? bus->about_si : bus->about);
        SetText(priceHeaderText, PriceText(bus->priceCoins));
    }
    ApplyBuySelectUI(idx);
}

void GarageBusStoreBinder::ApplyBuySelectUI(int idx) const {
    SetText(primaryActionLabel, Localized(IsOwnedServerId(ToServerId(idx)) ? "GARAGE_SELECT" : "GARAGE_BUY"));
}

void GarageBusStoreBinder::OnPrimaryActionClicked() {
    const int idx = CurrentIndex();
    // Ownership is tested first, so an owned bus costs nothing. Pay comes last because it spends
    // the coins, and without a catalogue entry there is no price to buy at.
    if (!IsOwnedServerId(ToServerId(idx)) && !(GetDef(idx) && Pay(GetDef(idx)->priceCoins))) return;
    Select(idx);
    PushProfileToServer();
    ApplyBuySelectUI(idx);
}

bool GarageBusStoreBinder::Pay(int price) const {
    const int coins = Wallet::Coins().Balance();
    if (Wallet::Coins().TrySpend(price)) return true;
    SetActive(notEnoughCoinsPopup, true);
    SetText(notEnoughCoinsMessage,
            fmt::format(fmt::runtime(Localized("GARAGE_BUS_TOO_DEAR")), WithThousands(price), WithThousands(coins)));
    return false;
}

void GarageBusStoreBinder::Select(int idx) const {
    const int id = ToServerId(idx);
    IdList owned = GetOwnedServerIds();
    // With ids 1,2,3 owned, choosing index 2 moves id 3 to the front: 3,1,2. Erasing first
    // prevents a duplicate; the other branch keeps the order and appends only an id that is
    // missing.
    if (putSelectedFirstInArray) {
        std::erase(owned, id);
        owned.insert(owned.begin(), id);
    } else if (!IsOwnedServerId(id)) {
        owned.push_back(id);
    }
    SaveOwnedServerIds(owned);
    // Saves the index, not the server id, which is one higher.
    kActiveBusIndex.SetAndSave(idx);
}

void ModifyPanelStatsBinder::RefreshFromSelection() {
    const auto& catalog = store && !store->catalog.empty() ? store->catalog : overrideCatalog;
    const BusDefinition* bus = NearestEntry(catalog, kActiveBusIndex.Get());
    if (!bus) return;
    SetText(speedValueText, bus->stats.speed);
    SetText(fuelValueText, bus->stats.fuel);
    SetText(wheelValueText, bus->stats.wheel);
    SetText(capacityValueText, bus->stats.capacity);
    SetText(aboutText, bus->about);
}

}  // namespace busline
