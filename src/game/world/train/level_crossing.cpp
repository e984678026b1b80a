#include "game/world/train/level_crossing.h"

#include "engine/core/clock.h"
#include "game/world/train/train.h"
#include "kits/traffic/traffic_car.h"

namespace busline {
namespace {

constexpr float kRoadMargin = 8;
constexpr float kRaisedAngle = 80;
constexpr float kBarrierTime = 3;
constexpr float kFlashPeriod = 1;

/// The stretch of a lane that must be flowing before another car may follow over the rails.
constexpr Vec3 kExitSize{3, 2, 24};
constexpr Vec3 kExitCenter{0, 1, 10};
constexpr float kQueueSpeed = 3.5f;  ///< m/s.
constexpr Vec3 kTrackBedSize{8, 4, 5};
constexpr float kLastMoment = 1;

bool IsExitBlocked(const SceneObject& lane) {
    const auto isSlow = [](const Collider* hull) {
        return hull->Body() && Length(hull->Body()->Velocity()) < kQueueSpeed;
    };
    const QueryFilter vehicles{.layers = {Layer::Traffic, Layer::Player}};
    return std::ranges::any_of(Physics::OverlapBox(lane.WorldPose() * Pose{kExitCenter}, kExitSize, vehicles), isSlow);
}

/// The bus can still strand a car on the rails, by stopping dead in front of it or pushing it there.
void RemoveStrandedCars(const SceneObject& lane) {
    for (Collider* hull : Physics::OverlapBox(lane.WorldPose(), kTrackBedSize, {.layers = {Layer::Traffic}})) {
        if (auto* car = hull->Owner().Get<Civis::TrafficCar>()) car->Remove();
    }
}

}  // namespace

std::optional<float> LevelCrossing::SecondsToTrain() const {
    const SceneObject* train = trainManager ? trainManager->CurrentTrain() : nullptr;
    const auto* controller = train ? train->Get<TrainController>() : nullptr;
    if (!controller || !controller->IsMoving()) return {};
    const float ahead = Dot(Owner().Position() - train->Position(), train->Forward());
    if (ahead < -trainLength - kRoadMargin) return {};
    return (ahead - kRoadMargin) / controller->speed;
}

void LevelCrossing::OnFrame() {
    const float seconds = SecondsToTrain().value_or(kFloatMax);
    isClosed = seconds < warningTime;
    // The barriers wait for whoever was too near to stop.
    lowered = MoveTowards(lowered, seconds < warningTime - 1 ? 1 : 0, Time::Delta() / kBarrierTime);
    const bool isFirstLampLit = Repeat(Time::Now(), kFlashPeriod) < kFlashPeriod / 2;
    for (const Approach& approach : approaches) {
        SetActive(approach.stop, isClosed || lowered > 0.5f || IsExitBlocked(*approach.lane));
        SetActive(approach.lamps[0], isClosed && isFirstLampLit);
        SetActive(approach.lamps[1], isClosed && !isFirstLampLit);
        approach.barrier->SetLocalEuler({0, 0, kRaisedAngle * (1 - SmoothStep(lowered))});
        if (seconds < kLastMoment) RemoveStrandedCars(*approach.lane);
    }
}

}  // namespace busline
