#pragma once

#include <functional>
#include <optional>

#include "art/city/plan/path.h"
#include "engine/input/input.h"
#include "kits/vehicle/car_controller.h"
#include "support/hand_clock.h"

namespace busline {

/// Drives the player's bus with nothing but the keys of the HUD, in whichever control mode is set.
///
///     Driver driver(play);
///     ASSERT_TRUE(driver.Follow(network.Drive(driver.Bus().WorldPose(), network.StopNamed("fort").pose)));
class Driver {
public:
    explicit Driver(const HandClock& clock) : clock(clock) {}

    float cruiseSpeed = 45;           ///< km/h.
    float cornerAcceleration = 2.6f;  ///< m/s², which sets the speed in bends.
    /// Seconds that a steering key stays down, or up, once it has changed: a person taps at a few times a second.
    float shortestTap = 0;
    /// Asked each frame of a drive: a steering key that it names is held in place of the driver's own steering, as a
    /// person holds one through a corner.
    std::function<std::optional<Key>()> heldKey;
    bool obeysSignals = true;
    /// Runs each frame of a drive. Replace it to watch or to time them.
    std::function<void()> runFrame = [this] { clock.Step(); };

    /// Throws when there is no player's bus.
    static CarController& Car();
    static SceneObject& Bus() { return Car().Owner(); }

    /// Waits for the controls, starts the engine unless it runs, and selects drive.
    [[nodiscard]] bool GetReady(float seconds = 30) const;
    /// Gets ready, drives the middle of the bus along the path, which begins near it, and stops within 2 m of the end.
    /// It slows for bends and waits behind traffic and at signals. Being held by the game near the end counts as
    /// arriving. False when it runs out of time.
    [[nodiscard]] bool Follow(const art::Path& path, float seconds = 300);
    /// The same, but lets go of the keys as soon as the condition holds; false when the path or the time ends first.
    [[nodiscard]] bool FollowUntil(const art::Path& path, const std::function<bool()>& condition, float seconds = 300);
    /// Brakes to a stand.
    void Stop() const;

    /// Metres along the path of the present or the last drive.
    float Progress() const { return progress; }

private:
    bool HasArrived(const art::Path& path) const;
    void Steer(const art::Path& path);
    void Pedal(const art::Path& path) const;
    float SafeSpeed(const art::Path& path) const;
    void Tap(Key key) const;
    void SteerKey(Key key, bool isDown);

    const HandClock& clock;
    float progress = 0;
    float steeringDebt = 0;
    float leftChanged = -kFloatMax;  ///< Game time at which A went down or up.
    float rightChanged = -kFloatMax;
};

}  // namespace busline
