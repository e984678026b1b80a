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

private:
    void OnLateFrame() override;
    SceneObject* Destination() const;
};

}  // namespace busline
