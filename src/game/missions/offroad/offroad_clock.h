#pragma once

#include "engine/ui/label.h"
#include "game/effects/stars.h"
#include "game/missions/offroad/offroad_end_trigger.h"

namespace busline {

/// Shows the running time, and the stars that it would still earn. Both stand still once the timer stops.
class OffroadClock : public Component {
public:
    Ref<OffroadEndTrigger> finish;
    Ref<Label> timeText;
    fx::StarRow stars;
    SpritePtr starOn;
    SpritePtr starOff;

private:
    void OnStart() override { Show(0); }
    void OnFrame() override;
    void Show(float seconds) const;
};

}  // namespace busline
