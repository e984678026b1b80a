/*
 * Turns the mission timer's elapsed seconds into a clock text and a row of lit and unlit stars.
 */
#include "game/missions/offroad/offroad_clock.h"

#include "game/missions/offroad/offroad_mission_timer.h"

namespace busline {

void OffroadClock::OnFrame() {
    const OffroadMissionTimer* timer = OffroadMissionTimer::Instance();
    if (timer && timer->IsMissionActive()) Show(timer->GetElapsedTime());
}

void OffroadClock::Show(float seconds) const {
    // Seconds are rounded down, so 125.8 shows as 2:05; three earned stars light indexes 0 to 2.
    const int whole = FloorToInt(seconds);
    timeText->text = fmt::format("{}:{:02}", whole / 60, whole % 60);
    const int earned = finish->CalculateStars(seconds);
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->sprite = i < earned ? starOn : starOff;
}

}  // namespace busline
