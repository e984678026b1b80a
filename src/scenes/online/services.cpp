/*
 * Creates the entry scene's service objects, two of them on every call and the others, with the
 * catalog and the ad card's design, only while no `LinkManager` exists.
 */
#include "scenes/online/services.h"

#include "engine/content/content.h"
#include "game/playerdata/ads/mediation_ads_manager.h"
#include "game/playerdata/links/link_manager.h"
#include "game/playerdata/links/online_settings.h"
#include "game/playerdata/services/service_start.h"
#include "kits/services/ad_card.h"
#include "scenes/online/ad_card_design.h"

namespace busline {

void AddOnlineServices(Scene& scene) {
    scene.Create("AdsManager").Add<AdsManager>();
    scene.Create("Analytics").Add<LoadingScript>();
    // The link manager stands for the whole group below: once it exists, a further call adds just
    // the two objects above.
    if (LinkManager::Instance()) return;

    Content::SetDefaultCatalog(onlineSettings->Catalog());
    *AdCard::design = BuildAdCard;
    scene.Create("LinkManager").Add<LinkManager>();
    scene.Create("MediationAdsManager").Add<MediationAdsManager>();
    scene.Create("SocialSdkInit").Add<SocialSdkInit>();
    scene.Create("CrashReportingInit").Add<CrashReportingInit>();
    scene.Create("PushNotificationManager").Add<PushNotificationManager>();
}

}  // namespace busline
