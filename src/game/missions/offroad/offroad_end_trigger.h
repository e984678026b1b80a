#pragma once

#include "engine/core/core.h"
#include "game/bus/player_trigger.h"

namespace busline {

class OffroadMissionSummaryUI;

/// The finish line of the off-road run: it scores the time, credits the rewards and shows the result.
class OffroadEndTrigger : public PlayerTrigger {
public:
    Ref<OffroadMissionSummaryUI> summaryUI;
    std::string startPoint = "Hatton";
    std::string endPoint = "Nuwara Eliya";
    float distanceKm = 65;

    /// The longest times that earn so many stars, in seconds.
    float fiveStarTime = 180;
    float fourStarTime = 210;
    float threeStarTime = 240;
    float twoStarTime = 270;
    int fiveStarCoins = 1500;
    int fiveStarXP = 1000;
    int coinsDeductionPerStar = 200;
    int xpDeductionPerStar = 120;

    int CalculateStars(float seconds) const;
    int CalculateCoins(int stars) const;
    int CalculateXP(int stars) const;

    /// For a developer's buttons. A simulated finish pays for real.
    void SimulateMissionEnd(float simulatedTimeSeconds);
    void SimulateMissionEndWithStars(int targetStars);
    void Test5Star() { SimulateMissionEndWithStars(5); }
    void Test4Star() { SimulateMissionEndWithStars(4); }
    void Test3Star() { SimulateMissionEndWithStars(3); }
    void Test2Star() { SimulateMissionEndWithStars(2); }
    void Test1Star() { SimulateMissionEndWithStars(1); }
    void ButtonTest5Stars() { ButtonTestStars(5); }
    void ButtonTest4Stars() { ButtonTestStars(4); }
    void ButtonTest3Stars() { ButtonTestStars(3); }
    void ButtonTest2Stars() { ButtonTestStars(2); }
    void ButtonTest1Star() { ButtonTestStars(1); }
    void ResetTrigger();
    void ButtonReset();

private:
    void OnPlayerEnter() override;
    void ButtonTestStars(int stars);
    Routine EndMissionRoutine(float seconds, std::string_view headline);
    void Credit(int coins, int xp) const;

    bool fired = false;
};

}  // namespace busline
