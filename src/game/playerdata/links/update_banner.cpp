/*
 * Decides whether to show an update banner, downloads its picture and fills in the panel.
 * UpdateBannerManager waits for the remote links, then runs LoadUpdateBanner, which asks
 * IsBannerDue and hands the picture to ShowBanner. ShowBanner passes the link and the required
 * flag to a new UpdateBannerItem, whose buttons act on them alone.
 */
#include "game/playerdata/links/update_banner.h"

#include "engine/device/device.h"
#include "engine/net/http.h"
#include "game/playerdata/links/link_manager.h"
#include "game/playerdata/links/online_settings.h"
#include "game/playerdata/links/open_button_links.h"
#include "game/shell/localization.h"

namespace busline {
namespace {

/// Without trailing zeroes, so that 1.2 and 1.2.0 come out the same.
std::optional<std::vector<int>> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& part : Split(version, '.')) {
        const std::optional<int> number = ParseInt(part);
        // One bad part rejects the whole version: "1.x" gives no numbers at all, not {1}.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

bool HaveLinksArrived() { return LinkManager::Instance() && LinkManager::Instance()->RemoteEndpointsApplied(); }
bool IsUpdateRequired() { return EqualsIgnoreCase(*LinkManager::update_required, "true"); }

}  // namespace

bool IsOlderVersion(std::string_view current, std::string_view latest) {
    const auto ours = VersionNumbers(current);
    const auto theirs = VersionNumbers(latest);
    // Vectors compare from the left: "1.9" and "1.10" become {1, 9} and {1, 10}, and 9 < 10 makes
    // the first older. When one is the start of the other, the shorter is older, so "1" is older
    // than "1.2". An unreadable version on either side gives false, and so no banner on that
    // ground.
    return ours && theirs && *ours < *theirs;
}

void UpdateBannerItem::OnCreate() {
    if (updateButton) updateButton->Clicked.Add(this, &UpdateBannerItem::OpenUpdateLink);
    if (closeButton) closeButton->Clicked.Add(this, &UpdateBannerItem::HandleClose);
}

void UpdateBannerItem::OpenUpdateLink() const { OpenLink(updateLink); }
void UpdateBannerItem::HandleClose() { isUpdateRequired ? ExitGame() : CloseBanner(); }
// Hides the parent where there is one, so whatever else lies under it disappears with the panel.
void UpdateBannerItem::CloseBanner() { SetActive(Owner().Parent() ? Owner().Parent() : &Owner(), false); }
void UpdateBannerItem::ExitGame() { Engine::Current().Quit(); }

void UpdateBannerManager::OnStart() {
    currentAppVersion = Device::Get().info.appVersion;
    Start(CheckOnceLinksArrive());
}

Routine UpdateBannerManager::CheckOnceLinksArrive() {
    co_await Until(HaveLinksArrived);
    RefreshBanner();
}

Routine UpdateBannerManager::LoadUpdateBanner() {
    // RefreshBanner is public and can be called before the links arrive, when the banner's fields
    // are not yet filled.
    if (!HaveLinksArrived()) co_return;
    SetActive(loadingPanel, true);
    // Hidden until ShowBanner succeeds, so a banner that is no longer due, or whose picture fails
    // to load, does not stay on screen.
    SetActive(bannerContainer, false);
    if (IsBannerDue()) {
        const Operation<TexturePtr> picture = Http::GetImage(*LinkManager::banner_url);
        co_await picture;
        if (picture.Succeeded()) ShowBanner(picture.Result());
    }
    SetActive(loadingPanel, false);
}

bool UpdateBannerManager::IsBannerDue() const {
    return EqualsIgnoreCase(*LinkManager::banner_visibility, "true") && !LinkManager::banner_url->empty() &&
           (IsUpdateRequired() || IsOlderVersion(currentAppVersion, *LinkManager::latest_version));
}

void UpdateBannerManager::ShowBanner(TexturePtr picture) {
    Destroy(currentBannerItem);
    // Clears the parent of panels that `currentBannerItem` does not track, such as one placed
    // there in the scene.
    if (bannerParent) std::ranges::for_each(bannerParent->Children(), [](SceneObject* child) { Destroy(child); });
    if (!updateBannerPanelPrefab) return;
    currentBannerItem = Instantiate(updateBannerPanelPrefab, bannerParent);
    auto* item = currentBannerItem->Get<UpdateBannerItem>();
    if (!item) return;

    item->isUpdateRequired = IsUpdateRequired();
    item->updateLink = LinkManager::playstore_url->empty() ? onlineSettings->StorePage() : *LinkManager::playstore_url;
    if (item->bannerImage) item->bannerImage->sprite = MakeSprite(std::move(picture));
    if (item->updateButtonText)
        item->updateButtonText->text = Localized(item->isUpdateRequired ? "UPDATE_NOW" : "UPDATE_BUTTON");
    // Comes last, so the container appears with its picture, link and text set. The early returns
    // above leave it hidden.
    SetActive(bannerContainer, true);
}

}  // namespace busline
