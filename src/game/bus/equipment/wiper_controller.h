/*
 * Declares a component that swings one wiper arm through its states, and a button that gives the
 * same command to a whole list of arms. The button's three public commands differ only in the
 * member function they hand to ForEach. Other code can read an arm's state and angle but changes
 * the state only through the public commands.
 */
#pragma once

#include "engine/audio/audio_source.h"

namespace busline {

inline constexpr const char* kWiperTag = "Wiper";

/// Sweeps its object, a wiper arm, about its x axis.
class WiperController : public Component {
public:
    enum class WiperType { Left, Right };
    enum class State { Idle, Wiping, Returning };

    WiperType wiperType = WiperType::Left;
    float sweepSpeed = 280;  ///< Degrees a second.
    float returnSpeed = 340;
    // With the defaults the arm rests at the upper end of the custom range.
    float restAngle = -90;
    bool useCustomRange = false;
    // The default custom range spans 130 degrees, about 0.46 s of travel at 280 degrees a second.
    float customMin = -220;
    float customMax = -90;
    float startDwell = 1;  ///< Seconds.
    float endpointDwell = 0.2f;
    bool lockYZ = true;
    float fixedY = 90;
    float fixedZ = 90;

    Ref<AudioSource> motorSource;
    ClipPtr motorLoop;
    float motorVolume = 0.8f;
    float audioFadeSpeed = 6;  ///< Volume a second.
    Ref<AudioSource> sfxSource;
    ClipPtr reversalTick;

    State GetState() const { return state; }
    float CurrentAngle() const { return currentAngle; }

    void StartWiping();
    void Toggle();
    void StopAndPark();
    void ForceStopParkNow();

private:
    void OnCreate() override;
    void OnFrame() override;
    void TickWiping();
    void TickReturning();
    void ApplyRotation(float x) const;
    void PlayTick() const;
    void HandleAudio(bool isMoving) const;

    float minAngle = 0;
    float maxAngle = 0;
    float currentAngle = 0;
    Vec3 restEuler{0};
    float direction = -1;
    State state = State::Idle;
    float dwellTimer = 0;
};

/// Works every wiper of the loaded scenes at once.
class WiperButton : public Component {
public:
    void Toggle() { ForEach(&WiperController::Toggle); }
    void StartAll() { ForEach(&WiperController::StartWiping); }
    void StopAndParkAll() { ForEach(&WiperController::StopAndPark); }
    void RefreshWipers();

private:
    void FindWipers();
    // Takes only methods without arguments or result.
    void ForEach(void (WiperController::*operation)());

    std::vector<Ref<WiperController>> wipers;
    // Kept beside the list because an empty list can't tell a search that found nothing from no
    // search yet.
    bool hasSearched = false;
};

}  // namespace busline
