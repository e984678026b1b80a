#include "game/garage/screens/showroom.h"

#include "engine/audio/audio_source.h"
#include "game/garage/fittings/bus_rear_sticker_manager.h"
#include "game/garage/fittings/paint_manager.h"
#include "game/garage/store/store_details.h"
#include "game/playerdata/live/live_data_manager.h"

namespace busline {
namespace {

constexpr float kFramingSharpness = 10;

/// The profile may have come from another installation, and what it has paid for must not be sold again.
void OwnWhatTheProfileLists(SceneObject& buses) {
    for (auto* paint : buses.GetAllInChildren<Ostrel_VehicleUpgrade_PaintManager>(Inactive::Include)) {
        paint->ApplyServerPaints(LoadArray(kOwnedPaints));
    }
    for (auto* decals : buses.GetAllInChildren<BusRearStickerManager>(Inactive::Include))
        decals->MergeServerOwnership();
}

}  // namespace

void GarageShowroom::OnCreate() { modifyButton->Clicked.Add(this, &GarageShowroom::Modify); }

void GarageShowroom::OnFrame() {
    if (garagePanel->IsActive() != isOpen) {
        isOpen = !isOpen;
        isOpen ? Open() : Close();
    }
    if (!isOpen) return store->carousel->SetIndexInstant(SelectedIndex());
    FollowCarousel();
    FollowCoins();
    FrameBus();
}

void GarageShowroom::FrameBus() const {
    // A narrow screen sees more above and below, so that the bus still fits beside the sheet.
    const Vec2 room = Vec2{orbit->cam->PixelSize()} / Canvas::PixelsPerUnit();
    const float halfHeight = std::tan(menuFieldOfView / 2 * kDegToRad) * room.y / Canvas::kReferenceSize.y;
    orbit->cam->fieldOfView = 2 * std::atan(halfHeight) * kRadToDeg;
    orbit->framingYaw =
        Lerp(orbit->framingYaw, screens->IsUiHidden() ? 0 : framingYaw, Damp(kFramingSharpness, Time::Delta()));
}

void GarageShowroom::Open() {
    menuView = orbit->Owner().WorldPose();
    menuFieldOfView = orbit->cam->fieldOfView;
    shownCoins = kCoins.Get();
    OwnWhatTheProfileLists(store->carousel->Owner());
    screens->ShowFirstScreen();
    orbit->framingYaw = 0;
    orbit->SetEnabled(true);
    orbit->ForceReset();
}

/// The profile is saved here, however the player leaves: also by Escape past the hidden screens.
void GarageShowroom::Close() const {
    orbit->SetEnabled(false);
    orbit->Owner().SetPose(menuView);
    orbit->cam->fieldOfView = menuFieldOfView;
    if (auto* liveData = LiveDataManager::Instance()) liveData->OnBackFromGarage();
}

void GarageShowroom::Modify() const {
    if (!IsOwnedServerId(ToServerId(store->CurrentIndex())) || store->carousel->IsSliding()) return;
    if (store->CurrentIndex() != kActiveBusIndex.Get()) store->OnPrimaryActionClicked();
    screens->OnClickModify();
}

void GarageShowroom::FollowCarousel() const {
    const int shown = store->CurrentIndex();
    for (int bus = 0; bus < std::ssize(shownWithBus); ++bus) SetAllActive(shownWithBus[bus], bus == shown);
    const bool isOwned = IsOwnedServerId(ToServerId(shown));
    const bool isSelected = isOwned && shown == SelectedIndex();
    SetActive(priceTag, !isOwned);
    SetActive(ownedTag, isOwned && !isSelected);
    SetActive(selectedTag, isSelected);
    modifyButton->interactable = isOwned;
}

/// The counters would take minutes to roll down a bus's price, so in the garage they jump to the new balance.
void GarageShowroom::FollowCoins() {
    const int before = std::exchange(shownCoins, kCoins.Get());
    if (shownCoins == before) return;
    if (shownCoins < before) Audio::Play(purchaseSound);
    if (auto* liveData = LiveDataManager::Instance()) liveData->RefreshUI();
}

void GarageScreensSwitch::Show(bool isShown) const {
    if (!screens) return;
    screens->alpha = isShown ? 1 : 0;
    screens->blocksRaycasts = isShown;
}

}  // namespace busline
