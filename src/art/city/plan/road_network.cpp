/*
 * Derives lanes, junction turns, kerbs, level crossings and stops from a layout, then answers
 * questions about them. Each road yields a centre line and two opposite lanes, and each lane adds
 * an arm to the junction it enters. Once the arms are sorted, turns link the lanes; kerbs follow
 * the leftmost turns, and routes search through all of them. The constructor's steps build on one
 * another, and lane numbers tie the lists together, so their order must hold.
 */
#include "art/city/plan/road_network.h"

#include <queue>
#include <stdexcept>

namespace busline::art {
namespace {

constexpr float kBendRadius = 55;
constexpr float kCornerRadius = 11;
constexpr float kLongestStep = 8;
constexpr float kWaypointSpacing = 6;
constexpr float kResetSpacing = 30;

// Heights come from the layout alone, so shapes can be worked out flat first. The result is a new
// path, whose length takes in the slopes.
Path Draped(const Path& path, const MapLayout& layout) {
    std::vector<Vec3> points;
    for (const Vec3 point : path.Points()) points.push_back(layout.OnLand(ToPlan(point)));
    return Path(points);
}

Pose Draped(const Pose& pose, const MapLayout& layout, float lift = 0) {
    return {layout.OnLand(ToPlan(pose.position)) + kUp * lift, pose.rotation};
}

Pose EndOf(const Path& path) { return path.PoseAt(path.Length()); }

/// From the centre of one junction to the centre of the other.
Path WholeRoad(const MapLayout& layout, const MapLayout::Road& road) {
    std::vector<Vec3> corners{FromPlan(layout.junctions[road.from].at)};
    for (const Vec2 bend : road.bends) corners.push_back(FromPlan(bend));
    corners.push_back(FromPlan(layout.junctions[road.to].at));
    return Path::Rounded(corners, kBendRadius, kLongestStep);
}

/// How far from a junction's centre its roads begin: enough for the kerb of its sharpest corner.
float MouthDistance(const MapLayout& layout, std::span<const Path> roads, int junction) {
    std::vector<Vec3> leaving;
    for (size_t i = 0; i < roads.size(); ++i) {
        if (layout.roads[i].from == junction) leaving.push_back(roads[i].PoseAt(0).Forward());
        // A road that ends here points into the junction, so its heading is turned round. A road
        // that starts and ends here counts twice.
        if (layout.roads[i].to == junction) leaving.push_back(-EndOf(roads[i]).Forward());
    }
    // Starting at 90 keeps a mouth at least 17 m out, even where two roads meet in a straight
    // line.
    float sharpest = 90;
    for (size_t a = 0; a < leaving.size(); ++a) {
        for (size_t b = 0; b < a; ++b) sharpest = std::min(sharpest, Angle(leaving[a], leaving[b]));
    }
    // The kerb's arc is centred 6 + 11 = 17 m from both centre lines, and this is how far along
    // them it begins: 17 m at a right angle, 29.4 m at 60 degrees.
    return (kRoadHalfWidth + kCornerRadius) / std::tan(sharpest * kDegToRad / 2);
}

// Has to be called twice in a row for each road, first the way it is listed and then reversed.
// Then `index ^ 1` names the opposite lane, 6 for 7 and 7 for 6, even before that lane exists.
void AddLane(RoadNetwork& network, const MapLayout& layout, const Path& centerLine, int from, int to) {
    const int index = static_cast<int>(network.lanes.size());
    const Path path = Draped(centerLine.Beside(kLaneOffset), layout);
    const Pose stopLine = path.PoseAt(path.Length() - kStopLineSetback);
    // 2.6 - 6 - 0.7 puts the post 4.1 m left of the lane's middle, which is 0.7 m beyond the
    // road's edge.
    const Pose post = stopLine * Pose{{kLaneOffset - kRoadHalfWidth - 0.7f, 0, 0}};
    network.lanes.push_back({path, from, to});
    network.junctions[to].arms.push_back(
        {index, index ^ 1, EndOf(centerLine), stopLine, Draped(post, layout, kKerbHeight)});
}

void AddRoads(RoadNetwork& network, const MapLayout& layout) {
    std::vector<Path> whole;
    // All roads are laid out in full before any is cut, because a mouth depends on the headings of
    // every road at its junction.
    for (const MapLayout::Road& road : layout.roads) whole.push_back(WholeRoad(layout, road));
    for (size_t i = 0; i < whole.size(); ++i) {
        const MapLayout::Road& road = layout.roads[i];
        const float start = MouthDistance(layout, whole, road.from);
        const float end = whole[i].Length() - MouthDistance(layout, whole, road.to);
        // Both lanes need room for their setback. Between two right-angled junctions, a road of 40
        // m keeps 40 - 34 = 6 m, less than the 10 m needed, and throws.
        if (end - start < 2 * kStopLineSetback) throw std::runtime_error(fmt::format("road {} is too short", i));
        const Path& centerLine = network.centerLines.emplace_back(Draped(whole[i].Slice(start, end), layout));
        AddLane(network, layout, centerLine, road.from, road.to);
        AddLane(network, layout, centerLine.Reversed(), road.to, road.from);
    }
}

void ConnectArms(RoadNetwork& network, const MapLayout& layout, std::vector<RoadNetwork::Arm>& arms) {
    // Sorted by the way each arm points out of the junction. For a driver coming from the south,
    // the next arm clockwise is the west one, on the left, so the loop below meets the turns from
    // left to right.
    std::ranges::sort(arms, {}, [](const RoadNetwork::Arm& arm) { return Heading(-arm.mouth.Forward()); });
    for (size_t i = 0; i < arms.size(); ++i) {
        RoadNetwork::Arm& arm = arms[i];
        // Arms within about 45 degrees of the first arm's line, on either side of the junction,
        // share its phase; the rest get the other.
        arm.phase = std::abs(Dot(arm.mouth.Forward(), arms[0].mouth.Forward())) > 0.7f ? 0 : 1;
        // Starting at 1 leaves out the arm itself, and with it the U-turn.
        for (size_t step = 1; step < arms.size(); ++step) {
            const int laneOut = arms[(i + step) % arms.size()].laneOut;
            const Pose from = EndOf(network.lanes[arm.laneIn].path);
            const Pose to = network.lanes[laneOut].path.PoseAt(0);
            network.lanes[arm.laneIn].turns.push_back(static_cast<int>(network.turns.size()));
            network.turns.push_back({Draped(Path::Joining(from, to), layout), arm.laneIn, laneOut,
                                     SignedAngle(from.Forward(), to.Forward(), kUp)});
        }
    }
}

/// Turning left at every junction leads once around a block.
void TraceKerbs(RoadNetwork& network, const MapLayout& layout) {
    // An even lane runs with the centre line and an odd one against it, so left of the lane is
    // always the outer edge of its own side.
    const auto edgeOf = [&](int lane) {
        const Path& centerLine = network.centerLines[lane / 2];
        return (lane % 2 == 0 ? centerLine : centerLine.Reversed()).Beside(kRoadHalfWidth);
    };
    std::vector<bool> isTraced(network.lanes.size());
    for (int first = 0; first < std::ssize(network.lanes); ++first) {
        Path kerb;
        // Each lane is entered by exactly one leftmost turn, so the walk comes back to `first` and
        // no lane falls into two loops.
        for (int lane = first; !isTraced[lane];) {
            isTraced[lane] = true;
            const Path edge = edgeOf(lane);
            // `lane` moves on before the corner is drawn, because the corner joins this edge to
            // the next. The last corner ends where the first edge began, which closes the loop.
            lane = network.turns[network.lanes[lane].turns.front()].toLane;
            kerb.Append(edge.Points());
            kerb.Append(Path::Joining(EndOf(edge), edgeOf(lane).PoseAt(0)).Points());
        }
        if (kerb.Length() > 0) network.kerbs.push_back(Draped(kerb, layout));
    }
}

void FindLevelCrossings(RoadNetwork& network, float railwayZ) {
    for (int road = 0; road < std::ssize(network.centerLines); ++road) {
        const std::vector<Vec3>& points = network.centerLines[road].Points();
        for (size_t i = 1; i < points.size(); ++i) {
            // A point right on the line counts with the larger z. With the line at 50, points at
            // 40, 50 and 60 give one crossing, not two.
            if ((points[i - 1].z < railwayZ) == (points[i].z < railwayZ)) continue;
            const float t = InverseLerp(points[i - 1].z, points[i].z, railwayZ);
            network.levelCrossings.push_back({Lerp(points[i - 1], points[i], t), road});
        }
    }
    std::ranges::sort(network.levelCrossings, {}, [](const auto& crossing) { return crossing.center.x; });
}

/// With a zero `heading`, lanes of any direction count.
RoadNetwork::LanePlace NearestHeading(const RoadNetwork& network, Vec3 point, Vec3 heading) {
    // Stays at the start of lane 0 if no lane runs the right way.
    RoadNetwork::LanePlace best;
    float least = kFloatMax;
    for (int lane = 0; lane < std::ssize(network.lanes); ++lane) {
        const float along = network.lanes[lane].path.Nearest(point);
        const Pose pose = network.lanes[lane].path.PoseAt(along);
        const float gap = Distance(ToPlan(pose.position), ToPlan(point));
        // Lanes that run more than 90 degrees off the heading are passed over. At equal gaps the
        // lower lane number stays.
        if (gap >= least || Dot(pose.Forward(), heading) < 0) continue;
        least = gap;
        best = {lane, along};
    }
    return best;
}

/// The turns of the shortest way from the end of one lane into another.
std::vector<int> ShortestTurns(const RoadNetwork& network, int fromLane, int toLane) {
    using Step = std::pair<float, std::vector<int>>;
    // Dijkstra's search over lanes. Pairs compare by length first, so the shortest way so far is
    // on top; equal lengths are settled by the turn lists, which keeps the result repeatable.
    std::priority_queue<Step, std::vector<Step>, std::greater<>> open;
    std::vector<bool> isLeft(network.lanes.size());
    for (open.push({}); !open.empty();) {
        const auto [length, taken] = open.top();
        open.pop();
        const int lane = taken.empty() ? fromLane : network.turns[taken.back()].toLane;
        // Tested before `isLeft`, and only after a turn, so a way can lead round the block and
        // back into the lane it started from.
        if (lane == toLane && !taken.empty()) return taken;
        if (isLeft[lane]) continue;
        isLeft[lane] = true;
        for (const int turn : network.lanes[lane].turns) {
            // The first lane counts in full and the last not at all. That shifts every way by the
            // same amount and leaves their ranking alone.
            Step next{length + network.lanes[lane].path.Length() + network.turns[turn].path.Length(), taken};
            next.second.push_back(turn);
            open.push(std::move(next));
        }
    }
    throw std::runtime_error("no road joins the two places");
}

}  // namespace

RoadNetwork::RoadNetwork(const MapLayout& layout) {
    // Kept in the layout's order, since roads refer to junctions by index.
    for (const auto& junction : layout.junctions) junctions.push_back({layout.OnLand(junction.at), junction.hasLights});
    AddRoads(*this, layout);
    for (size_t i = 0; i < junctions.size(); ++i) {
        // A lone arm would have no turn to offer, and `TraceKerbs` takes the first turn of every
        // lane.
        if (junctions[i].arms.size() < 2) throw std::runtime_error(layout.junctions[i].id + " is a dead end");
        ConnectArms(*this, layout, junctions[i].arms);
    }
    TraceKerbs(*this, layout);
    if (layout.railwayZ) FindLevelCrossings(*this, *layout.railwayZ);

    const auto inLane = [&](Vec2 place) {
        // Direction is left open here, so the side of the road on which the rough point lies
        // decides the lane.
        const LanePlace nearest = NearestLane(FromPlan(place));
        return lanes[nearest.lane].path.PoseAt(nearest.along);
    };
    spawn = inLane(layout.spawn);
    for (const MapLayout::Stop& stop : layout.stops) {
        const Pose lane = inLane(stop.at);
        // 2.6 - 4.1 moves the bay 1.5 m left of the lane's middle. The platform lies 5.1 m left,
        // halfway across the pavement, turned right to face the road.
        const Pose bay = lane * Pose{{kLaneOffset - kBayOffset, 0, 0}};
        const Pose platform = lane * Pose{{kLaneOffset - kRoadHalfWidth - kPavementWidth / 2, 0, 0}, Yaw(90)};
        stops.push_back({stop.id, stop.name, Draped(bay, layout), Draped(platform, layout, kKerbHeight)});
    }
}

const RoadNetwork::Stop& RoadNetwork::StopNamed(std::string_view id) const {
    // An unknown id yields the index one past the end, which `at` turns into the exception.
    return stops.at(std::ranges::find(stops, id, &Stop::id) - stops.begin());
}

RoadNetwork::LanePlace RoadNetwork::NearestLane(Vec3 point) const { return NearestHeading(*this, point, Vec3{0}); }

RoadNetwork::LanePlace RoadNetwork::NearestLane(const Pose& pose) const {
    return NearestHeading(*this, pose.position, pose.Forward());
}

Path RoadNetwork::Drive(const Pose& from, const Pose& to) const {
    const LanePlace start = NearestLane(from);
    const LanePlace end = NearestLane(to);
    const Path& first = lanes[start.lane].path;
    // A goal further on in the same lane needs no turns. One that lies behind has to be reached by
    // going round.
    if (start.lane == end.lane && start.along <= end.along) return first.Slice(start.along, end.along);

    Path drive = first.Slice(start.along, first.Length());
    for (const int index : ShortestTurns(*this, start.lane, end.lane)) {
        const Turn& turn = turns[index];
        const Path& lane = lanes[turn.toLane].path;
        drive.Append(turn.path.Points());
        // The search stops on entering the goal's lane, so only the last lane is cut short.
        // `Append` drops the points repeated where lanes and turns meet.
        drive.Append((turn.toLane == end.lane ? lane.Slice(0, end.along) : lane).Points());
    }
    return drive;
}

float RoadNetwork::DistanceFromRoad(Vec3 point) const {
    const Path& kerb = *std::ranges::min_element(kerbs, {}, [&](const Path& each) { return each.DistanceTo(point); });
    const Pose edge = kerb.PoseAt(kerb.Nearest(point));
    // The road is on the right of a kerb, so this is positive for a point off the road and
    // negative on the asphalt, where it becomes 0.
    return std::max(0.0f, Dot(edge.position - point, edge.Right()));
}

std::vector<Path> RoadNetwork::Pavements() const {
    std::vector<Path> pavements;
    for (const Path& kerb : kerbs) {
        std::vector<Vec3> points = kerb.Beside(kPavementWidth * 0.55f).Points();
        // `Beside` shifts the first and last points by the headings of different segments, which
        // can part them; this closes the loop again.
        points.back() = points.front();
        for (Vec3& point : points) point.y += kKerbHeight;
        pavements.emplace_back(points);
    }
    return pavements;
}

std::vector<Vec3> RoadNetwork::Waypoints() const {
    std::vector<Vec3> waypoints;
    for (const Junction& junction : junctions) waypoints.push_back(junction.center);
    for (size_t road = 0; road < centerLines.size(); ++road) {
        // Centre lines stop at the mouths, so both junction centres are added to bridge the gaps.
        Path whole({{junctions[lanes[2 * road].fromJunction].center}});
        whole.Append(centerLines[road].Points());
        whole.Append({{junctions[lanes[2 * road].toJunction].center}});
        const int gaps = RoundToInt(whole.Length() / kWaypointSpacing);
        // Both ends are left out, as the junction centres are already listed: 60 m makes 10 gaps
        // and 9 points.
        for (int i = 1; i < gaps; ++i) waypoints.push_back(whole.PointAt(whole.Length() * i / gaps));
    }
    return waypoints;
}

std::vector<Pose> RoadNetwork::ResetMarkers() const {
    constexpr float kClearOfRails = 12;
    std::vector<Pose> markers;
    for (const Lane& lane : lanes) {
        for (const Pose& pose : lane.path.Every(kResetSpacing)) {
            const auto isNear = [&](const LevelCrossing& crossing) {
                // Leaves out markers within 12 m of a crossing, so that no vehicle is put back on
                // the rails.
                return Distance(crossing.center, pose.position) < kClearOfRails;
            };
            if (std::ranges::none_of(levelCrossings, isNear)) markers.push_back(pose);
        }
    }
    return markers;
}

}  // namespace busline::art
