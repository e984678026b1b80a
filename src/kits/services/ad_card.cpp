/*
 * Counts down a rewarded ad in real seconds and reports on closing whether the countdown had
 * ended.
 */
#include "kits/services/ad_card.h"

namespace busline {

Routine AdCard::CountDown() {
    SetActive(onceEarned, false);
    for (float left = duration; left > 0; left -= Time::RealDelta()) {
        // Rounded up, so 4.2 shows 5 and 0 is never shown.
        SetText(secondsText, std::to_string(static_cast<int>(std::ceil(left))));
        if (ring) ring->fillAmount = left / duration;
        co_await NextFrame();
    }
    isEarned = true;
    SetActive(whileCounting, false);
    SetActive(onceEarned, true);
}

void AdCard::Close() {
    // Keeps a second call from raising `Closed` again.
    if (Owner().IsDoomed()) return;
    Destroy(&Owner());
    Closed.Raise(isEarned);
}

}  // namespace busline
