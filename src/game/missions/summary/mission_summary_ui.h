#pragma once

#include "engine/core/core.h"
#include "engine/ui/label.h"

namespace busline {

/// The screen that sums up a finished city route.
class MissionSummaryUI : public Component {
public:
    Ref<Label> txtEarnedCoins;

    /// Shows the amount that an ad has raised the coins to.
    void UpdateCoinsDisplay(int newCoinAmount, const std::string& extraText);
};

}  // namespace busline
