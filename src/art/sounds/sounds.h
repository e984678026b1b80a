#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

/// Every sound of the game. Each is synthesised on first use and kept; any thread may ask, so a scene's preparation
/// can take the wait. Those named `...Loop` repeat without a seam.
namespace busline::art::sounds {

/// The revs at which the engine loops sound right at a pitch of 1.
inline constexpr float kEngineIdleRpm = 700;
inline constexpr float kEngineLowRpm = 1200;
inline constexpr float kEngineHighRpm = 2000;

ClipPtr EngineIdleLoop();
ClipPtr EngineLowLoop();
ClipPtr EngineHighLoop();
/// Cranks for about a second and catches.
ClipPtr Starter();
ClipPtr EngineStop();
ClipPtr GearShift();
ClipPtr AirBrake();
ClipPtr SkidLoop();
ClipPtr Crash();
ClipPtr DoorOpen();
ClipPtr DoorClose();
ClipPtr ReverseBeeperLoop();
/// The same horns in the same order, short and looping. A clip's name is the one to show the player.
std::vector<ClipPtr> TapHorns();
std::vector<ClipPtr> HoldHorns();
ClipPtr WiperMotorLoop();
ClipPtr WiperTick();
ClipPtr FuelPumpLoop();

ClipPtr LightRainLoop();
ClipPtr MediumRainLoop();
ClipPtr HeavyRainLoop();
ClipPtr WindLoop();
ClipPtr TrainLoop();
ClipPtr TrainHorn();
ClipPtr CarHorn();

ClipPtr Click();
ClipPtr Error();
ClipPtr Typing();
ClipPtr Whoosh();
ClipPtr Impact();
ClipPtr Coin();
ClipPtr ChestFull();
ClipPtr Star();
ClipPtr Sparkle();
/// A piece of confetti.
ClipPtr Pop();
/// Rises for about a second.
ClipPtr ProgressFill();
ClipPtr StepComplete();
/// A route, a run or the tutorial is done.
ClipPtr Fanfare();
ClipPtr LevelUp();
ClipPtr MenuTuneLoop();
ClipPtr RewardTuneLoop();

}  // namespace busline::art::sounds
