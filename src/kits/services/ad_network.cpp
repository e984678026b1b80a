/*
 * Plays the part of an ad network by following `script`: calls are recorded, and their outcomes
 * arrive through `Later` as events or as a finished operation. A `RewardedAd` goes from `Load` to
 * `Show` to `Display`, and `Finish` ends it.
 */
#include "kits/services/ad_network.h"

#include "kits/services/ad_card.h"

namespace busline {

Operation<> AdNetwork::Initialize(const std::string& appKey) {
    Record(appKey.empty() ? "initialize" : "initialize " + appKey);
    const Operation<> start;
    Later(this, [this, start] { script == AdScript::FailToStart ? start.Fail("No connection") : start.Succeed(); });
    return start;
}

std::unique_ptr<RewardedAd> AdNetwork::CreateRewardedAd(std::string unitId) {
    return std::make_unique<RewardedAd>(*this, std::move(unitId));
}

void RewardedAd::Load() {
    network->Record("load");
    network->Later(this, [this] {
        // The script is read when the answer is due, not when `Load` was called.
        isReady = network->script != AdScript::NotReady && network->script != AdScript::FailToStart;
        isReady ? Loaded.Raise() : LoadFailed.Raise("No ad is available");
    });
}

void RewardedAd::Show() {
    network->Record("show");
    // Showing uses up the loaded ad at once, so another `Show` fails until a new `Load` succeeds.
    network->Later(this, [this, wasReady = std::exchange(isReady, false)] {
        wasReady ? Display() : DisplayFailed.Raise("The ad is not loaded");
    });
}

void RewardedAd::Display() {
    const AdScript script = network->script;
    if (script == AdScript::Reward || script == AdScript::CloseEarly) {
        // Put off, so that `Displayed` below is raised before the reward and the closing.
        network->Later(this, [this, script] { Finish(script == AdScript::Reward); });
    } else if (script == AdScript::ShowCard && *AdCard::design) {
        SceneObject& card = Instantiate(*AdCard::design);
        KeepAcrossLoads(card);
        card.Get<AdCard>()->Clicked.Add(this, [this] { Clicked.Raise(); });
        card.Get<AdCard>()->Closed.Add(this, &RewardedAd::Finish);
    } else {
        return DisplayFailed.Raise("The ad cannot be shown");
    }
    Displayed.Raise();
}

void RewardedAd::Finish(bool wasWatched) {
    // A `Rewarded` handler may destroy this ad; the reference is then null and `Closed` is not
    // touched.
    const Ref<RewardedAd> self = this;
    if (wasWatched) Rewarded.Raise({});
    if (self) Closed.Raise();
}

}  // namespace busline
