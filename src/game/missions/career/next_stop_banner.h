#pragma once

#include "engine/ui/label.h"
#include "game/missions/career/mission_manager.h"

namespace busline {

/// Says where to go next: the stop to pull in at, and after boarding the end of the route. It shows with the HUD.
class NextStopBanner : public Component {
public:
    Ref<MissionManager> missionManager;
    Ref<SceneObject> panel;
    Ref<Label> headingText;
    Ref<Label> stopText;
    Ref<Label> distanceText;
    float arrivalDistance = 40;  ///< From here on the heading says where to stand.
    float parkingDistance = 12;  ///< From here on it talks the driver onto the spot, metre by metre.

private:
    void OnLateFrame() override;
    void ShowWayAhead(float straightDistance) const;
    const char* ParkingAdvice(const SceneObject& stop) const;
    SceneObject* Destination() const;
};

}  // namespace busline
