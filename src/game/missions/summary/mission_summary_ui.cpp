#include "game/missions/summary/mission_summary_ui.h"

namespace busline {

void MissionSummaryUI::UpdateCoinsDisplay(int newCoinAmount, const std::string& extraText) {
    if (!txtEarnedCoins) return;
    txtEarnedCoins->text = fmt::format("Earned Coins :  <color=#F3CB47>{}</color> coins", newCoinAmount);
    if (!extraText.empty()) txtEarnedCoins->text += fmt::format(" <color=#DEA70D>{}</color>", extraText);
}

}  // namespace busline
