#pragma once

#include "art/city/town_works.h"
#include "art/hills/hill_art.h"

namespace busline::art {

/// Metres of height from one row of tea to the next. The texture and the bushes both follow these contours.
inline constexpr float kTeaRowRise = 0.9f;

/// The lettered boards of the hills, as landmarks of the sign atlas.
enum HillBoard : size_t { kStartBoard, kFinishBoard, kStartWordBoard, kFinishWordBoard, kFirstFactoryBoard };
MapLayout HillBoards(const HillLayout& layout);

/// The hills under construction: what the steps below share.
struct HillWorks {
    HillWorks(const HillLayout& layout, const HillRoad& road, const HillLand& land);

    const HillLayout& layout;
    const HillRoad& road;
    const HillLand& land;
    Rng rng;
    Nursery nursery;
    Scenery ground;
    Scenery props;
    HillArt art;

    Rect Board(size_t board) const { return SignAtlas(boards).Landmark(board); }
    /// Level with the road, so many metres to the right of its centre, and with its front to it.
    Pose Roadside(float along, float right) const;
    bool IsBridge(float along) const;
    /// Sets one of the specimens on the ground, at any turn and about that size.
    void Plant(const std::vector<Prop>& specimens, Vec2 place, float scale = 1);
    /// Keeps plants out of a circle.
    void Clear(Vec3 center, float radius) { clearings.push_back({ToPlan(center), radius}); }
    bool IsCleared(Vec2 place) const;
    /// Positive where tea grows, and more so towards the heart of a garden.
    float TeaAt(Vec2 place) const;
    /// 0..1.
    float ForestAt(Vec2 place) const;

private:
    MapLayout boards;
    std::vector<std::pair<Vec2, float>> clearings;
};

// In the order in which they claim land.
void BuildHillRoad(HillWorks& works);
void BuildBridges(HillWorks& works);
void BuildSettlements(HillWorks& works);
void BuildHillWaters(HillWorks& works);
void LaySlopes(HillWorks& works);
void PlantHills(HillWorks& works);

}  // namespace busline::art
