/*
 * Takes the car from one lane to the next: at the last node it picks an exit and switches lanes,
 * at node 0 it waits for its claims, and on reaching the new lane's entry it gives them back.
 * `EnterJunction` keeps the lane it left in the `myOld` fields, which the claims and their release
 * depend on. The claims themselves lie in `nodeZeroCar` of each lane, where other cars see them,
 * and `MayCrossJunction` is asked again at each look.
 */
#include "engine/core/core.h"
#include "kits/traffic/traffic_car.h"

namespace busline::Civis {
namespace {

constexpr float kNodeReach = 5;
constexpr float kClosedRoadBrake = 6000;
/// A turn across the traffic begins by driving straight on this far past the lane's end.
constexpr float kCarefulAdvance = 7;
/// So much of a following lane is searched for a queue.
constexpr float kQueueSearch = 30;
constexpr float kQueueSpeed = 8;

}  // namespace

void TrafficCar::DefineNewPath() { countWays = atualWayScript->NodeCount(); }

void TrafficCar::VerificaPoints() {
    if (distanceToNode >= kNodeReach) return;
    if (currentNode >= countWays - 1) return EnterJunction();
    // Reaching node 0 ends the crossing, so the claims are released just here.
    if (currentNode++ == 0) LeaveJunction();
}

void TrafficCar::EnterJunction() {
    const std::vector<LaneSide>& exits = NextWays();
    const LaneSide next = exits.empty() ? LaneSide{} : exits[TestWay()];
    if (!next.way || (exits.size() == 1 && next.way->bloked)) {
        // Marking its own road closed lets cars further back choose another exit through
        // `CheckStoped`.
        atualWayScript->bloked = true;
        brake2 = kClosedRoadBrake;
        status = StatusCar::bloked;
        if (!next.way) return;
    }
    myOldWay = std::exchange(atualWay, next.way->Owner());
    myOldWayScript = std::exchange(atualWayScript, next.way);
    myOldSideAtual = std::exchange(sideAtual, next.side);
    DefineNewPath();
    currentNode = 0;

    // The lane has been switched by now, so this is the bearing of the new lane's entry.
    signalled = TurnAt(GetAngulo(Owner().WorldPose(), GetNodePosition()));
    const Turn acrossTraffic = atualWayScript->rightHand != 0 ? Turn::Right : Turn::Left;
    nodeSteerCarefully = !myOldWayScript->IsSingleFile() && signalled == acrossTraffic;
    if (nodeSteerCarefully) {
        // Measured on from the old lane's last node, this point lies 7 m straight past its end.
        avanceNode = myOldWayScript->AvanceNode(myOldSideAtual, myOldWayScript->NodeCount() - 1, kCarefulAdvance);
    }
}

void TrafficCar::LeaveJunction() {
    atualWayScript->UnSetNodeZero(sideAtual, *this);
    hasRightOfWay = false;
    status = StatusCar::transitingNormally;
    nodeSteerCarefully = false;
    // A careful turn holds the whole junction, and a car that was pushed across may still hold its claim.
    if (myOldWayScript) {
        myOldWayScript->UnSetNodeZero(1 - myOldSideAtual, *this);
        BookAllPathOptions(*myOldWayScript, myOldSideAtual, false);
    }
    avanceNode.reset();
    signalled = Turn::None;
    SetActive(LightLeft, false);
    SetActive(LightRight, false);
}

bool TrafficCar::MayCrossJunction() {
    // Once under way it clears the junction: stopping there would only put it in the player's path.
    if (behind || (!hasRightOfWay && IsPlayerCrossing()) || !atualWayScript->BookNodeZero(*this)) return false;
    // Any other crossing needs no more than the entry of its own new lane.
    if (!nodeSteerCarefully || !myOldWayScript || myOldWayScript->oneway) return true;
    // The exits are checked before any is booked, so a rival from another road at the last one
    // does not leave the others half taken.
    return myOldWayScript->SetNodeZero(1 - myOldSideAtual, *this) &&
           CheckBookAllPathOptions(*myOldWayScript, myOldSideAtual) &&
           BookAllPathOptions(*myOldWayScript, myOldSideAtual, true);
}

bool TrafficCar::CheckBookAllPathOptions(const CivisWaypointsContainer& way, int side) const {
    return std::ranges::none_of(way.nextWay[side], [&](const LaneSide& next) {
        if (!next.way) {
            Log::Warning("wScript Error");
            return false;
        }
        const TrafficCar* holder = next.way->nodeZeroCar[next.side];
        // A holder from this car's own road does not fail the check, nor do two careful turns that
        // both still head straight in.
        return holder && holder != this && next.way->GetNodeZeroOldWay(next.side) != myOldWay &&
               !(Get_avanceNode() && holder->Get_avanceNode());
    });
}

bool TrafficCar::BookAllPathOptions(const CivisWaypointsContainer& way, int side, bool book) {
    for (const auto& [next, nextSide] : way.nextWay[side]) {
        if (!next) continue;
        // A holder still heading into its own careful turn is overridden; any other car stops the
        // booking.
        const TrafficCar* holder = next->nodeZeroCar[nextSide];
        if (!book) {
            next->UnSetNodeZero(nextSide, *this);
        } else if (!next->SetNodeZero(nextSide, *this, holder && holder->Get_avanceNode())) {
            return false;
        }
    }
    return true;
}

// A car that has left no lane yet starts the chord where it stands.
Chord TrafficCar::WayAcrossJunction() const {
    const Vec3 from = myOldWayScript ? myOldWayScript->LastNode(myOldSideAtual) : Owner().Position();
    return {ToPlan(from), ToPlan(atualWayScript->Node(sideAtual, 0))};
}

int TrafficCar::TestWay() const {
    const int count = static_cast<int>(NextWays().size());
    int choice = Random().Int(0, count);
    if (count < 2) return choice;
    // `CheckStoped` has to come first, as `VerifyTraffic` follows the way without testing it for
    // null.
    if (!CheckStoped(choice) && VerifyTraffic(choice, kQueueSearch) >= kQueueSearch && !NeedsCarefulCrossing(choice)) {
        return choice;
    }
    // Rooms of 12, 29 and 30 m pick the third; if none has room, the random choice stands.
    float mostRoom = 0;
    for (int way = 0; way < count; ++way) {
        const float room = CheckStoped(way) ? 0 : VerifyTraffic(way, kQueueSearch);
        if (room <= mostRoom) continue;
        mostRoom = room;
        choice = way;
    }
    return choice;
}

bool TrafficCar::CheckStoped(int way) const { return !NextWays()[way].way || NextWays()[way].way->bloked; }

Vec3 TrafficCar::GetNodeNextWay(int way, int node) const {
    return NextWays()[way].way->Node(NextWays()[way].side, node);
}

/// From one lane of a one-way road, over the other.
bool TrafficCar::NeedsCarefulCrossing(int way) const {
    if (!atualWayScript->oneway || !atualWayScript->doubleLine) return false;
    const Turn turn = TurnAt(GetAngulo(Owner().WorldPose(), GetNodeNextWay(way, 0)));
    return turn == (sideAtual == 0 ? Turn::Right : Turn::Left);
}

/// How much room there is at the start of a following lane.
float TrafficCar::VerifyTraffic(int way, float length) const {
    const Vec3 start = GetNodeNextWay(way, 0);
    const auto hit = Physics::Raycast(start + kUp * 0.5f, Normalized(GetNodeNextWay(way, 1) - start), length);
    // Anything but a traffic car counts as free road.
    const TrafficCar* car = hit ? hit->collider->Owner().GetInParents<TrafficCar>() : nullptr;
    if (!car) return length;
    // A car on the move gives 29 of 30, so a lane that is quite empty still wins.
    return car->speed < kQueueSpeed ? hit->distance : length - 1;
}

}  // namespace busline::Civis
