/*
 * Reads the JSON text of a hill road into a `HillLayout`. Small helpers turn fields into points
 * and lines, and `Parse` fills the layout from them. Lines get a check of their own, since road
 * and river are later followed as paths.
 */
#include "art/hills/hill_layout.h"

#include "art/city/plan/layout_field.h"

namespace busline::art {
namespace {

Vec3 PointOf(const LayoutField& field) { return FromPlan(field["at"].Place(), field["height"].Number()); }

std::vector<Vec3> PointsOf(const LayoutField& list) {
    std::vector<Vec3> points;
    for (const LayoutField& point : list.List()) points.push_back(PointOf(point));
    return points;
}

std::vector<Vec3> LineOf(const LayoutField& list) {
    std::vector<Vec3> points = PointsOf(list);
    // Compared in plan only, so two neighbours less than 1 m apart are refused even when their
    // heights differ. Points that aren't neighbours may coincide.
    const auto coincide = [](Vec3 a, Vec3 b) { return Distance(ToPlan(a), ToPlan(b)) < 1; };
    if (points.size() < 2 || std::ranges::adjacent_find(points, coincide) != points.end())
        RefuseLayout("not a line", list.name);
    return points;
}

}  // namespace

HillLayout HillLayout::Parse(std::string_view json) {
    const Json document = ParseLayoutFile(json);
    const LayoutField file{document, "the file"};
    // Read as signed and then cast, so a negative seed is accepted and wraps round to a large one.
    HillLayout layout{.seed = static_cast<uint64_t>(file["seed"].As<int64_t>()),
                      .bounds = file["bounds"].Area(),
                      .start = file["start"].Name(),
                      .finish = file["finish"].Name(),
                      .road = LineOf(file["road"]),
                      .river = LineOf(file["river"]),
                      .spotHeights = PointsOf(file["spotHeights"])};
    for (const LayoutField& lake : file["lakes"].List())
        layout.lakes.push_back({PointOf(lake), lake["radius"].Number()});
    for (const LayoutField& factory : file["factories"].List())
        layout.factories.push_back({factory["name"].Name(), factory["at"].Place()});
    for (const LayoutField& turbine : file["turbines"].List()) layout.turbines.push_back(turbine.Place());
    return layout;
}

}  // namespace busline::art
