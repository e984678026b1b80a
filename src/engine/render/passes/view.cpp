/*
 * Settles once what a camera's drawing needs. The constructor works out fog, sight and view
 * corners, then walks the lights: the strongest directional one becomes the sun, and spots whose
 * reach touches the frustum are ranked and cut to the room the quality level gives. The queries
 * only read that state, so a moved camera or light needs a new View.
 */
#include "engine/render/passes/view.h"

#include "engine/core/find.h"
#include "engine/render/quality.h"

namespace busline {
namespace {

constexpr int kFewestSpots = 2;
constexpr float kFaintest = 0.01f;
/// Metres over which a spot light fades before a nearer one takes its place.
constexpr float kHandOverDistance = 10;

struct Candidate {
    const Light* light;
    Bounds reach;
    // Lower goes first. Below 0 it marks a player's lamp, which ChooseSpots never dims.
    float rank;
};

// A cone 60 degrees wide and 20 m long strays at most 20 * sin 30 = 10 m from its axis. Past a
// half angle of 90 degrees the sine would shrink again, hence the cap.
Bounds ReachOf(const Light& spot) {
    const float halfAngle = std::min(spot.spotAngle / 2, 90.0f) * kDegToRad;
    const float radius = spot.range * std::sin(halfAngle);
    return Bounds{{-radius, -radius, 0}, {radius, radius, spot.range}}.Transformed(ToMatrix(spot.Owner().WorldPose()));
}

ViewSpot Describe(const Candidate& candidate, Vec3 eye, float strength) {
    const Light& light = *candidate.light;
    const float outer = std::cos(light.spotAngle / 2 * kDegToRad);
    const float inner = std::cos(light.innerSpotAngle / 2 * kDegToRad);
    // Stretches the cosine to run from 0 at the outer cone to 1 at the inner one. The floor keeps
    // equal angles from dividing by zero.
    const float sharpness = 1 / std::max(inner - outer, 0.001f);
    const Color color = light.color * (light.intensity * strength);
    return {candidate.reach,
            light.cullingMask,
            {Vec4{light.Owner().Position() - eye, 1 / (light.range * light.range)},
             Vec4{light.Owner().Forward() * sharpness, -outer * sharpness}, Vec4{color.r, color.g, color.b, 0}}};
}

std::array<Vec3, 8> CornersOf(const Camera& camera, const Mat4& viewProjection, Vec3 eye, float sight) {
    const Mat4 fromClip = glm::inverse(viewProjection);
    // Depth in the view is never more than distance, so the box cut at the sight's depth holds all within the sight.
    const float share = camera.isOrthographic ? 1 : std::min(1.0f, sight / camera.farClip);
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 4; ++i) {
        const Vec2 onScreen{i % 2 == 0 ? -1 : 1, i < 2 ? -1 : 1};
        const Vec4 near = fromClip * Vec4{onScreen, -1, 1};
        const Vec4 far = fromClip * Vec4{onScreen, 1, 1};
        corners[i] = Vec3{near} / near.w;
        const Vec3 deep = Vec3{far} / far.w;
        // With a sight of 90 m and a far plane at 300 m, share is 0.3 and the corner slides to a
        // depth of 90 m. Parallel rays do not meet at the eye, so an orthographic view stays
        // uncut.
        corners[4 + i] = camera.isOrthographic ? deep : eye + (deep - eye) * share;
    }
    return corners;
}

std::vector<ViewSpot> ChooseSpots(std::vector<Candidate> candidates, Vec3 eye) {
    // The id settles equal ranks, so the choice does not hang on the order in which the lights
    // were found.
    std::ranges::sort(candidates, {},
                      [](const Candidate& each) { return std::pair(each.rank, each.light->Owner().Id()); });
    const size_t room = View::RoomForSpots();
    // A spot dims to nothing as its rank nears the first one left out, so the two swap unseen.
    // With room for two and ranks 12, 25 and 31, the second shines at (31 - 25) / 10 = 0.6.
    const float firstLeftOut = candidates.size() > room ? candidates[room].rank : kFloatMax;
    std::vector<ViewSpot> spots;
    for (size_t i = 0; i < std::min(room, candidates.size()); ++i) {
        const float rank = candidates[i].rank;
        spots.push_back(
            Describe(candidates[i], eye, rank < 0 ? 1 : Clamp01((firstLeftOut - rank) / kHandOverDistance)));
    }
    return spots;
}

}  // namespace

// Members are initialised in the order the struct declares them, and HasFog, sight and corners
// read earlier ones, so moving a field there can make them read unset values.
View::View(const Camera& camera)
    : camera(camera),
      settings(RenderSettings::Current()),
      pose(camera.Owner().WorldPose()),
      viewProjection(camera.ViewProjection()),
      frustum(viewProjection),
      detailScale(Quality::Settings().detailDistanceScale),
      sight(HasFog() ? std::min(settings.fogEnd, camera.farClip) : kFloatMax),
      corners(CornersOf(camera, viewProjection, pose.position, sight)),
      isGraded(!camera.target && Quality::Settings().gradesColors) {
    std::vector<Candidate> candidates;
    for (const Light* light : FindAll<Light>()) {
        if (!light->IsEnabled() || light->intensity < kFaintest) continue;
        if (light->type == Light::Type::Directional) {
            if (!sun || light->intensity > sun->intensity) sun = light;
        } else if (const Bounds reach = ReachOf(*light); light->range > 0 && frustum.Touches(reach)) {
            // The player's own lamps go first, the longest beams before the others; the rest go by distance.
            const bool isPlayers = light->Owner().GetLayer() == Layer::Player;
            const float rank = isPlayers ? -light->range : Distance(light->Owner().Position(), pose.position);
            candidates.push_back({light, reach, rank});
        }
    }
    spots = ChooseSpots(std::move(candidates), pose.position);
}

size_t View::RoomForSpots() { return Clamp(Quality::Settings().pixelLightCount, kFewestSpots, kMostSpots); }

std::optional<float> View::DistanceIfShown(const MeshRenderer& renderer) const {
    const Layer layer = renderer.Owner().GetLayer();
    if (!camera.cullingMask.Has(layer)) return std::nullopt;
    const float distance = Distance(renderer.WorldBounds().ClosestPoint(pose.position), pose.position);
    const float layerLimit = camera.layerCullDistances[static_cast<size_t>(layer)];
    // At a scale of 1.7 a maxDistance of 100 reaches to 170 m, while the layer's own limit is not
    // stretched. The minimum is included and the maximum is not, so ranges that meet at 50 never
    // both hold.
    const float scaled = distance / detailScale;
    const bool isShown = distance < sight && scaled >= renderer.minDistance && scaled < renderer.maxDistance &&
                         (layerLimit <= 0 || distance <= layerLimit);
    return isShown ? std::optional(distance) : std::nullopt;
}

std::pair<float, float> View::DepthsAlong(Vec3 direction, const Mat4& model) const {
    const Mat4 intoMesh = glm::inverse(model);
    float nearest = kFloatMax;
    float deepest = -kFloatMax;
    // Depth along a direction has its extremes at the corners of a convex shape, so these eight
    // points are enough.
    for (const Vec3 corner : corners) {
        const float depth = Dot(Vec3{intoMesh * Vec4{corner, 1}}, direction);
        nearest = std::min(nearest, depth);
        deepest = std::max(deepest, depth);
    }
    return {nearest, deepest};
}

float View::HeightAt(Vec3 point) const {
    if (camera.isOrthographic) return 2 * camera.orthographicSize;
    return 2 * Distance(point, pose.position) * std::tan(camera.fieldOfView / 2 * kDegToRad);
}

}  // namespace busline
