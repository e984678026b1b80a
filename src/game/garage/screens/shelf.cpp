/*
 * The shelf redraws its marks each late frame from what isOwned and fitted report, so a purchase
 * or a fitting shows without a call to it. A picture is made on a background thread, and the frame
 * that finds it done hands it to the image.
 */
#include "game/garage/screens/shelf.h"

#include "engine/core/background.h"

namespace busline {

void GarageShelf::OnCreate() {
    for (int i = 0; i < std::ssize(items); ++i) items[i].button->Clicked.Add(this, [this, i] { chosen = i; });
}

void GarageShelf::OnLateFrame() {
    if (items.empty()) return;  // A category with nothing on sale yet.
    const int onBus = Clamp(fitted(), 0, static_cast<int>(items.size()) - 1);
    // The click also runs the handler that sets chosen, so the loop below marks it in this same
    // frame.
    if (std::exchange(hasJustOpened, false)) items[onBus].button->Clicked.Raise();
    for (int i = 0; i < std::ssize(items); ++i) {
        const bool owns = isOwned(i);
        SetActive(items[i].chosenMark, i == chosen);
        SetActive(items[i].priceTag, !owns);
        SetActive(items[i].ownedTag, owns && i != onBus);
        SetActive(items[i].fittedTag, owns && i == onBus);
    }
}

void DeferredPicture::OnStart() {
    making = Background::Run([make = source](const std::stop_token&) { return make(); });
}

void DeferredPicture::OnFrame() {
    if (!making || !making->IsDone()) return;
    if (making->Succeeded()) {
        auto& image = *Owner().Get<Image>();
        image.sprite = MakeSprite(making->Result());
        image.color = kWhite;
    } else {
        Log::Error("[DeferredPicture] {}", making->Error());
    }
    // Disabling ends the polling, after a failure too.
    SetEnabled(false);
}

}  // namespace busline
