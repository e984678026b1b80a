#pragma once

#include "engine/audio/audio_source.h"
#include "kits/traffic/traffic_car.h"

namespace busline::Civis {

/// Raises the pitch of a car's engine loop with its speed.
class TrafficEngineSound : public Component {
public:
    Ref<TrafficCar> car;
    Ref<AudioSource> source;
    float idlePitch = 1;
    float topPitch = 1.8f;

private:
    void OnFrame() override { source->pitch = Lerp(idlePitch, topPitch, car->GetSpeed() / car->carSetting.limitSpeed); }
};

}  // namespace busline::Civis
