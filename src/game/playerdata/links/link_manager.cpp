/*
 * Downloads the endpoints document and publishes its contents through static links that other code
 * reads directly. OnCreate first publishes the still default `endpoints`, then starts the
 * download. A good reply goes through Apply, which stores the document, copies it to the links and
 * sets `apiLoaded`, the flag behind CanStartGame and RemoteEndpointsApplied. A failed download is
 * logged and leaves links and flag as they were.
 */
#include "game/playerdata/links/link_manager.h"

#include "engine/net/http.h"
#include "game/playerdata/links/online_settings.h"

namespace busline {

void LinkManager::OnCreate() {
    if (!ClaimAcrossLoads()) return;
    loadURLList();
    Start(LoadEndpoints());
}

Routine LinkManager::LoadEndpoints() {
    const HttpReply reply = co_await Http::Get(onlineSettings->OnServer(ServerPath::kEndpoints));
    // Starts as the transport error, so the log below has a reason both for a failed request and
    // for text that FromJson rejects.
    std::string error = reply.error;
    std::optional<ApiEndpoints> document = reply.ok ? FromJson<ApiEndpoints>(reply.text, &error) : std::nullopt;
    if (!document) {
        Log::Error("[LinkManager] Failed to load the endpoints: {}", error);
        co_return;
    }
    Log::Info("Android: API Endpoints loaded.");
    Apply(std::move(*document));
    Log::Info("✅ Android: apiLoaded={}, RemoteEndpointsApplied={}", BoolText(apiLoaded),
              BoolText(RemoteEndpointsApplied()));
}

void LinkManager::Apply(ApiEndpoints document) {
    // Stored first, because loadURLList copies from the member and not from the parameter.
    endpoints = std::move(document);
    loadURLList();
    *ReatUS = endpoints.ReatUS;
    *LikeUs = endpoints.LikeUs;
    *ShareURL = endpoints.ShareURL;
    *latest_version = endpoints.latest_version;
    *update_required = endpoints.update_required;
    *banner_visibility = endpoints.banner_visibility;
    *banner_url = endpoints.banner_url;
    *GetbannerjsonURL = endpoints.bannerjson;
    *GetwinstatusURL = endpoints.winstatus;
    *PlayStoreMarketVersion = endpoints.getPlayStoreMarketVersion;
    *RateStatus = endpoints.rateStatus;
    SeverStatus = endpoints.servermaintenance;
    apiLoaded = true;
}

void LinkManager::loadURLList() const {
    *getProfile = endpoints.getProfile;
    *setProfile = endpoints.setProfile;
    *privacyLink = endpoints.privacyLink;
    *termsLink = endpoints.termsLink;
    *ContactLink = endpoints.ContactLink;
    *faqLink = *GefaqLinkURL = endpoints.faqlink;
    *disclaimerlink = endpoints.disclaimerlink;
    *playstore_url = endpoints.playstore_url;
    *get_leaderboard = endpoints.get_leaderboard;
    *get_single_rank = endpoints.get_single_rank;
    *set_Total_Coins = endpoints.set_Total_Coins;
}

bool LinkManager::CanStartGame() {
    if (apiLoaded) return true;
    if (!apiCheckStartTime) apiCheckStartTime = Time::Now();
    // With the default of 10, a first poll at 4 s sets this at the first poll later than 14 s. The
    // result stays false, so a caller must read `timeoutTriggered` to tell a time-out from
    // waiting.
    if (Time::Now() - *apiCheckStartTime > TimeOutMaxTime) timeoutTriggered = true;
    return false;
}

}  // namespace busline
