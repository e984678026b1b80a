#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "kits/vehicle/vehicle_add_on.h"

namespace busline {

/// The sounds of driving: the engine by revs and load, its starter, gear changes, air brakes and tyres.
class VehicleAudio : public VehicleAddOn {
public:
    /// The engine as it sounds at certain revs. Each fades into its neighbours.
    struct EngineLoop {
        ClipPtr clip;
        float rpm = 0;
    };

    std::vector<EngineLoop> engineLoops;  ///< In rising revs.
    ClipPtr starter;
    ClipPtr engineStop;
    ClipPtr gearShift;
    ClipPtr airBrake;
    ClipPtr skidLoop;
    float coastingVolume = 0.4f;
    float loadedVolume = 0.75f;

private:
    void OnStart() override;
    void OnFrame() override;
    AudioSource& AddLoop(const ClipPtr& clip);
    void SoundEngine(const CarController& vehicle);
    void SoundGearsAndBrakes(const CarController& vehicle);
    void SoundTyres(const CarController& vehicle);
    float ShareOfLoop(size_t index, float rpm) const;

    std::vector<Ref<AudioSource>> engineSources;
    Ref<AudioSource> skidSource;
    Ref<AudioSource> oneShots;
    float engineVolume = 0;
    float skidVolume = 0;
    float brakePressure = 0;
    bool wasRunning = false;
    bool wasShifting = false;
};

}  // namespace busline
