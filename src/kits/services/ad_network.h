#pragma once

#include <memory>

#include "engine/core/operation.h"
#include "kits/services/service.h"

namespace busline {

/// How an ad network behaves. It is read at each step, so it may change between two ads.
enum class AdScript {
    ShowCard,  ///< The player sees an `AdCard` and decides.
    FailToStart,
    NotReady,  ///< No ad loads.
    FailToShow,
    CloseEarly,  ///< As if the player had closed the card at once.
    Reward,      ///< As if the player had watched it to its end.
};

class RewardedAd;

class AdNetwork : public Service {
public:
    AdScript script = AdScript::ShowCard;

    /// It may be called again, by anyone.
    Operation<> Initialize(const std::string& appKey = "");
    void ValidateIntegration() { Record("validate"); }
    /// Not yet loaded.
    std::unique_ptr<RewardedAd> CreateRewardedAd(std::string unitId);

private:
    friend class RewardedAd;
};

/// The network that is asked first.
class MediationNetwork final : public AdNetwork {
public:
    static MediationNetwork& Get() { return Engine::Get<MediationNetwork>(); }
};

/// The fallback.
class MobileAdsNetwork final : public AdNetwork {
public:
    static MobileAdsNetwork& Get() { return Engine::Get<MobileAdsNetwork>(); }
};

struct AdReward {
    int amount = 1;
    std::string name = "coins";
};

/// An ad that can be shown once for each load. Its events come on the main thread, never inside a call.
class RewardedAd final : public Tracked {
public:
    RewardedAd(AdNetwork& network, std::string unitId) : network(network), unitId(std::move(unitId)) {}

    Event<> Loaded;
    Event<const std::string&> LoadFailed;
    Event<> Displayed;
    Event<const std::string&> DisplayFailed;
    Event<> Clicked;
    Event<const AdReward&> Rewarded;  ///< Just ahead of `Closed`.
    Event<> Closed;

    const std::string& UnitId() const { return unitId; }
    bool IsReady() const { return isReady; }
    void Load();
    void Show();

private:
    void Display();
    void Finish(bool wasWatched);

    Ref<AdNetwork> network;
    std::string unitId;
    bool isReady = false;
};

}  // namespace busline
