/*
 * Mixes the vehicle's sounds each frame from the state of its engine, gearbox, pedals and tyres.
 * Loops are created silent at the start and then driven by volume, while a shared source plays the
 * single sounds. Those are set off by changes of state, so the previous state is kept between
 * frames.
 */
#include "kits/vehicle/addons/vehicle_audio.h"

#include "engine/core/clock.h"
#include "kits/vehicle/addons/tyre_effects.h"
#include "kits/vehicle/car_controller.h"

namespace busline {
namespace {

constexpr float kFadeRate = 3;  ///< Volume a second.
constexpr float kLowestPitch = 0.5f;
constexpr float kShiftVolume = 0.35f;
constexpr float kAirBrakeVolume = 0.6f;
constexpr float kSkidVolume = 0.5f;
constexpr float kPressureRate = 1.5f;  ///< With the pedal right down, a second.
constexpr float kAudiblePressure = 0.3f;

/// A loop plays only while it can be heard, and rests in a pause.
void SetLoop(AudioSource& source, float volume, float pitch = 1) {
    source.volume = volume;
    source.pitch = pitch;
    // The loop is stopped at no volume or at a time scale of 0, and the check for playing starts
    // it again once neither holds.
    if (volume <= 0 || Time::Scale() == 0) {
        source.Stop();
    } else if (!source.IsPlaying()) {
        source.Play();
    }
}

}  // namespace

// The source is not started here; `SetLoop` does that once the loop has some volume.
AudioSource& VehicleAudio::AddLoop(const ClipPtr& clip) {
    AudioSource& source = Owner().Add<AudioSource>();
    source.clip = clip;
    source.loop = true;
    return source;
}

void VehicleAudio::OnStart() {
    // Sources are added in the order of `engineLoops`, because `SoundEngine` pairs the two lists
    // by index.
    for (const EngineLoop& loop : engineLoops) engineSources.emplace_back(AddLoop(loop.clip));
    skidSource = AddLoop(skidLoop);
    oneShots = Owner().Add<AudioSource>();
    if (Car() && Car()->GetEngine()) Car()->GetEngine()->Cranked.Add(this, [this] { oneShots->PlayOneShot(starter); });
}

void VehicleAudio::OnFrame() {
    const CarController* vehicle = Car();
    // All three parts are needed below, so without one of them no sound is updated.
    if (!vehicle || !vehicle->GetEngine() || !vehicle->GetGearbox() || !vehicle->Inputs()) return;
    SoundEngine(*vehicle);
    SoundGearsAndBrakes(*vehicle);
    SoundTyres(*vehicle);
}

float VehicleAudio::ShareOfLoop(size_t index, float rpm) const {
    const float own = engineLoops[index].rpm;
    // Below its own revs a loop fades against the one before it, above them against the one after.
    // With loops at 800 and 1600, 1200 rpm gives each a share of 0.5. The first loop has no lower
    // neighbour and the last no higher one, so there they keep their full share.
    if (rpm < own) return index == 0 ? 1 : InverseLerp(engineLoops[index - 1].rpm, own, rpm);
    return index + 1 == engineLoops.size() ? 1 : InverseLerp(engineLoops[index + 1].rpm, own, rpm);
}

void VehicleAudio::SoundEngine(const CarController& vehicle) {
    const VehicleEngine& engine = *vehicle.GetEngine();
    // The exchange stores the new state while testing the old one, so the sound comes once, on the
    // frame that finds the engine stopped.
    if (std::exchange(wasRunning, engine.isRunning) && !engine.isRunning) oneShots->PlayOneShot(engineStop);

    // A gear change counts as no load, so the engine drops towards its coasting volume until the
    // change is over.
    const float load = vehicle.GetGearbox()->IsShifting() ? 0 : vehicle.Inputs()->throttle;
    const float wanted = engine.isRunning ? Lerp(coastingVolume, loadedVolume, load) : 0;
    engineVolume = MoveTowards(engineVolume, wanted, kFadeRate * Time::Delta());
    for (size_t i = 0; i < engineSources.size(); ++i) {
        // By the square root, two unrelated loops add up to the same loudness all through a fade.
        SetLoop(*engineSources[i], engineVolume * std::sqrt(ShareOfLoop(i, engine.rpm)),
                std::max(engine.rpm / engineLoops[i].rpm, kLowestPitch));
    }
}

void VehicleAudio::SoundGearsAndBrakes(const CarController& vehicle) {
    const bool isShifting = vehicle.GetGearbox()->IsShifting();
    // Only the start of a change sounds, and its volume follows the throttle.
    if (!std::exchange(wasShifting, isShifting) && isShifting)
        oneShots->PlayOneShot(gearShift, kShiftVolume * vehicle.Inputs()->throttle);

    const float pedal = vehicle.Inputs()->brake;
    // Pressure builds with the pedal and is let out on release. Held right down for 0.4 s it
    // reaches 0.6, and the release plays at 0.6 * 0.6 = 0.36.
    brakePressure = Clamp01(brakePressure + pedal * kPressureRate * Time::Delta());
    if (pedal > 0) return;
    if (brakePressure > kAudiblePressure) oneShots->PlayOneShot(airBrake, kAirBrakeVolume * brakePressure);
    // Emptied even when too low to be heard, so short taps do not add up.
    brakePressure = 0;
}

void VehicleAudio::SoundTyres(const CarController& vehicle) {
    float skid = 0;
    // The tyre that slides most sets the volume for all of them.
    for (const CarController::Wheel& wheel : vehicle.wheels) skid = std::max(skid, SkidOf(*wheel.collider));
    skidVolume = MoveTowards(skidVolume, kSkidVolume * skid, kFadeRate * Time::Delta());
    SetLoop(*skidSource, skidVolume);
}

}  // namespace busline
