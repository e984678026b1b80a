#pragma once

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/saved_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace busline {

/// Hands its object's presses to whoever has set its callbacks.
class HornButton : public Component, public PointerHandler {
public:
    std::function<void()> onDown;
    std::function<void()> onUp;
    std::function<void()> onTap;

private:
    void OnPointerDown(const PointerEvent&) override { Call(onDown); }
    void OnPointerUp(const PointerEvent&) override { Call(onUp); }
    void OnPointerClick(const PointerEvent&) override { Call(onTap); }

    static void Call(const std::function<void()>& callback) {
        if (callback) callback();
    }
};

/// A toot for a tap and a blast for as long as the button is held, in the sound that the player last chose.
class BusHornController : public Component {
public:
    static inline const SavedKey<int> PrefKeyTap{"TAP_HORN"};
    static inline const SavedKey<int> PrefKeyHold{"HOLD_HORN"};
    static constexpr float HoldThreshold = 0.2f;  ///< Seconds of real time.

    Ref<AudioSource> hornSource;  ///< The one on its own object when empty.
    std::vector<ClipPtr> tapHornClips;
    std::vector<ClipPtr> holdHornClips;
    float hornVolume = 1;
    Ref<Button> changeHornButton;
    Ref<HornButton> hornButton;
    Ref<Label> hornNameLabel;

    void StartHorn();
    void StopHorn();
    void CycleHorn();

private:
    void OnCreate() override;
    void PlayTap() const;
    void PlayHold() const;
    void ShowLabel();
    Routine HoldDetect();
    Routine HideLabelAfterDelay(float seconds) const;

    int tapIndex = 0;
    int holdIndex = 0;
    int presses = 0;  ///< Fingers and keys on the horn now.
    bool isHolding = false;
    RoutineHandle holdRoutine;  ///< Runs only while the finger is down.
    RoutineHandle labelRoutine;
};

}  // namespace busline
