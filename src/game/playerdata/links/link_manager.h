#pragma once

#include <optional>

#include "engine/core/core.h"
#include "engine/net/json_record.h"

namespace busline {

/// The endpoints document: the game's remote addresses and switches. The server spells the names.
struct ApiEndpoints {
    std::string PlayerProfileUrl;
    std::string ReatUS;
    std::string LikeUs;
    std::string ShareURL;
    std::string privacyLink;
    std::string termsLink;
    std::string ContactLink;
    std::string latest_version;
    std::string update_required;
    std::string banner_visibility;
    std::string banner_url;
    std::string playstore_url;
    std::string get_leaderboard;
    std::string get_single_rank;
    std::string set_Total_Coins;
    float getPlayStoreMarketVersion = 0;
    int rateStatus = 0;
    int servermaintenance = 0;
    std::string setProfile;
    std::string getProfile;
    std::string bannerjson;
    std::string winstatus;
    std::string faqlink;
    std::string disclaimerlink;

    JSON_FIELDS(PlayerProfileUrl, ReatUS, LikeUs, ShareURL, privacyLink, termsLink, ContactLink, latest_version,
                update_required, banner_visibility, banner_url, playstore_url, get_leaderboard, get_single_rank,
                set_Total_Coins, getPlayStoreMarketVersion, rateStatus, servermaintenance, setProfile, getProfile,
                bannerjson, winstatus, faqlink, disclaimerlink)
};

/// Fetches the endpoints document, once for the whole run, and tells the entry scene whether the game may start.
class LinkManager : public Singleton<LinkManager> {
public:
    // The shared links, empty until the document is applied: `*LinkManager::setProfile`.
    static inline Static<std::string> getProfile, setProfile, ReatUS, LikeUs, ShareURL;
    static inline Static<std::string> privacyLink, termsLink, ContactLink, faqLink;
    static inline Static<std::string> latest_version, update_required, banner_visibility, banner_url;
    static inline Static<std::string> disclaimerlink, playstore_url;
    static inline Static<float> PlayStoreMarketVersion;
    static inline Static<int> RateStatus;
    static inline Static<std::string> get_leaderboard, get_single_rank, set_Total_Coins;
    static inline Static<std::string> GetbannerjsonURL, GetwinstatusURL, GefaqLinkURL;

    float TimeOutMaxTime = 10;  ///< Seconds of game time from the first `CanStartGame`.

    int SeverStatus = 0;            ///< 1: under maintenance.
    bool timeoutTriggered = false;  ///< Stays set even if the document comes after all.
    ApiEndpoints endpoints;

    bool RemoteEndpointsApplied() const { return apiLoaded; }
    /// Poll it: the time-out is measured here.
    bool CanStartGame();
    /// Copies the addresses of `endpoints` into the shared links again.
    void loadURLList() const;

    const std::string& GetPlayerProfileUrl() const { return endpoints.PlayerProfileUrl; }
    const std::string& GetSaveDataUrl() const { return endpoints.setProfile; }
    const std::string& GetGetDataUrl() const { return endpoints.getProfile; }
    const std::string& GetPrivacy() const { return endpoints.privacyLink; }
    const std::string& GetTerms() const { return endpoints.termsLink; }
    const std::string& GetContact() const { return endpoints.ContactLink; }
    const std::string& GetFaq() const { return endpoints.faqlink; }
    const std::string& Getdisclaimerlink() const { return endpoints.disclaimerlink; }
    const std::string& Getbanner_url() const { return endpoints.banner_url; }
    const std::string& Getplaystore_url() const { return endpoints.playstore_url; }
    const std::string& GetLeaderboard_url() const { return endpoints.get_leaderboard; }
    const std::string& GetSigle_rank() const { return endpoints.get_single_rank; }
    /// Reads the address of the coins-earned post.
    const std::string& SetTotal_coins() const { return endpoints.set_Total_Coins; }

private:
    void OnCreate() override;
    Routine LoadEndpoints();
    void Apply(ApiEndpoints document);

    bool apiLoaded = false;
    std::optional<float> apiCheckStartTime;
};

}  // namespace busline
