/*
 * Turns a View and its draw list into OpenGL calls. Draw uploads the values that all shaders
 * share, clears the target, and sends each item through DrawSurface, which picks a program variant
 * from material, lights and quality; the sky takes its own short path, and both end in Finish,
 * which sets the blending state and draws. The constructor sets the depth and blend functions
 * once, and the rest of the pass relies on them staying so.
 */
#include "engine/render/passes/world_pass.h"

#include "engine/render/debug_lines.h"
#include "engine/render/passes/billboards.h"

namespace busline {
namespace {

constexpr Color kErrorColor{1, 0, 1};
/// The share of the sun that shows on the far side of a leaf or an awning.
constexpr float kTranslucency = 0.6f;

/// Mirrors the block in view.glsl.
struct ViewUniforms {
    Mat4 viewProjection;
    Mat4 toShadowMap;
    Vec4 eye;
    // The w holds the size of a shadow texel in metres, as the alpha of sunColor holds it in
    // texture coordinates.
    Vec4 towardSun;
    Vec4 sunColor;
    Color ambientSky;
    Color ambientEquator;
    Color ambientGround;
    Color fogColor;
    // Slope and offset of the fog: distance * x + y.
    Vec4 fogRamp;
    Vec4 shadowArea;
};

Vec4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }

ViewUniforms UniformsOf(const View& view, const SunShadows& shadows) {
    const RenderSettings& air = view.settings;
    const Color sunColor = view.sun ? view.sun->color * view.sun->intensity : kBlack;
    // Leaves the ramp at least a tenth of the sight, so that a start at or beyond the sight cannot
    // divide by zero. From 60 to 300 m the slope is 1 / 240 and the offset -0.25, which gives 0 at
    // 60 m and 1 at 300 m. Without fog both are 0.
    const float fogStart = std::min(air.fogStart, view.sight * 0.9f);
    const float perMetre = view.HasFog() ? 1 / (view.sight - fogStart) : 0;
    return {.viewProjection = view.viewProjection,
            .toShadowMap = shadows.toMap,
            .eye = {view.pose.position, 1},
            .towardSun = {view.sun ? -view.sun->Owner().Forward() : kUp, shadows.texelMetres},
            .sunColor = ToVector(sunColor.WithAlpha(shadows.texelUv)),
            .ambientSky = air.ambientSky,
            .ambientEquator = air.ambientEquator,
            .ambientGround = air.ambientGround,
            .fogColor = air.fogColor,
            .fogRamp = {perMetre, -fogStart * perMetre, 0, 0},
            .shadowArea = shadows.area};
}

void Upload(const ViewUniforms& uniforms) {
    // Writes to whatever buffer is bound to GL_UNIFORM_BUFFER. The constructor's glBindBufferBase
    // binds viewUniforms there too, so code that binds another one must put it back.
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

/// A sphere seen from inside, clear toward the horizon, which it ends at: beneath it the clear stands in for it.
MeshPtr MakeDome() {
    constexpr uint32_t kSides = 32;
    constexpr float kHazeHeight = 2.5f;
    constexpr float kHeights[] = {0, kHazeHeight, 10, 20, 32, 48, 68, 90};
    MeshData mesh;
    for (const float height : kHeights) {
        // The last side repeats the first one's place with a texture coordinate of 1 instead of 0,
        // or the whole texture would be squeezed backwards into the closing strip.
        for (uint32_t side = 0; side <= kSides; ++side) {
            const float around = static_cast<float>(side) / kSides;
            const Vec3 direction = Euler(-height, around * 360, 0) * kForward;
            const auto here = static_cast<uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back({direction,
                                     -direction,
                                     {around, Clamp(direction.y, 0.002f, 0.998f)},
                                     Pack(kWhite.WithAlpha(height / kHazeHeight))});
            // The first ring has none below it, and the first vertex of a ring has none before it.
            // Vertex 34, the second of the second ring, has 1 below it and makes the triangles 0,
            // 33, 34 and 0, 34, 1.
            if (side == 0 || here <= kSides) continue;
            const uint32_t below = here - kSides - 1;
            mesh.indices.insert(mesh.indices.end(), {below - 1, here - 1, here, below - 1, here, below});
        }
    }
    return std::make_shared<Mesh>(std::move(mesh));
}

Shader::Kind BindShader(Material& material) {
    // Found once and kept in the material, so a new name in `shader` is not looked up while
    // boundShader is set. A shader that is not found is sought again at each draw, and shows in
    // kErrorColor.
    if (!material.boundShader) material.boundShader = Shader::Find(material.shader);
    return material.boundShader ? material.boundShader->kind : Shader::Kind::Error;
}

/// Turns normals as the matrix turns surfaces, even when it flattens or mirrors them.
glm::mat3 NormalMatrix(const glm::mat3& m, bool isMirrored) {
    // The cross products are the inverse transpose times the determinant, got without a division,
    // so a scale of 0 does no harm. A negative determinant turns them round, which the sign
    // undoes: a scale of (-1, 1, 1) gives (1, -1, -1), then (-1, 1, 1). The results are not of
    // unit length.
    return glm::mat3{Cross(m[1], m[2]), Cross(m[2], m[0]), Cross(m[0], m[1])} * (isMirrored ? -1.0f : 1.0f);
}

/// The spot lights that may reach a surface, padded with dark ones to a number that the shader is compiled for.
struct SpotSet {
    SpotSet() = default;
    SpotSet(const View& view, const DrawItem& item) {
        if (view.spots.empty()) return;
        const SceneObject& object = item.renderer->Owner();
        const Bounds bounds = item.surface->mesh->LocalBounds().Transformed(object.WorldMatrix());
        for (const ViewSpot& spot : view.spots) {
            const bool overlaps = glm::all(
                glm::lessThanEqual(glm::max(bounds.min, spot.reach.min), glm::min(bounds.max, spot.reach.max)));
            if (overlaps && spot.layers.Has(object.GetLayer()))
                std::ranges::copy(spot.uniforms, &uniforms[3 * count++]);
        }
        // Rounds 1 up to 2 and 3 up to 4, so programs exist only for 0, 2 and 4 spots. The added
        // one is all zeros from the initialiser. An odd kMostSpots would let this run past the
        // array.
        count += count % 2;
    }

    std::array<Vec4, 3 * View::kMostSpots> uniforms{};
    uint8_t count = 0;
};

/// A block of houses or a grove is one mesh, most of which lies behind its own front. Nothing else is worth sorting,
/// least of all a mesh that several vehicles show from different sides.
bool HidesItself(const DrawItem& item) {
    const Layer layer = item.renderer ? item.renderer->Owner().GetLayer() : Layer::Default;
    return (layer == Layer::Buildings || layer == Layer::Foliage) && !IsBlended(item.GetMaterial());
}

// An enabled Skybox on the camera goes before the scene's. The result may be null, which Draw
// takes as no sky.
MaterialPtr SkyOf(const View& view) {
    if (!view.camera.drawsSky || view.camera.isOrthographic) return nullptr;
    const auto* own = view.camera.Owner().Get<Skybox>();
    return own && own->IsEnabled() && own->material ? own->material : view.settings.skybox;
}

}  // namespace

WorldPass::WorldPass(gl::Gpu& gpu) : gpu(gpu), dome(MakeDome()) {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewUniforms);
    // Gives the buffer its storage before the first draw, as DrawAlone uploads nothing itself.
    Upload({});
    // The sky is drawn at depth 1, the very value that the depth is cleared to, so GL_LESS would
    // reject all of it.
    glDepthFunc(GL_LEQUAL);
    // Expects colours already multiplied by their alpha, which is why Draw multiplies the clear
    // colour too. A colour with an alpha of 0 is simply added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void WorldPass::Draw(const View& view, const SunShadows& shadows, const DrawList& list) {
    Upload(UniformsOf(view, shadows));

    // Beneath the horizon a clear sky shows only the fog, and one that lets light through shows what lies behind it:
    // where nothing stands there, the clear gives the same colour for less.
    const MaterialPtr sky = SkyOf(view);
    const Color background = sky && !IsBlended(*sky) ? view.settings.fogColor.WithAlpha(1) : view.camera.background;
    // glClear obeys the depth mask, and Finish leaves that off after a blended item.
    glDepthMask(GL_TRUE);
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);

    // Solid things lay down the depth first, so that the sky is painted only where they left gaps.
    // Blended ones write no depth and need all that shows through them to be there already.
    for (const DrawItem& item : list.solid) DrawSurface(view, shadows, item);
    if (sky) DrawSky(view, sky);
    for (const DrawItem& item : list.blended) DrawSurface(view, shadows, item);

    // Debug lines show through everything. Their item has no renderer, so DrawSurface draws them
    // unlit, unculled and in world coordinates.
    glDisable(GL_DEPTH_TEST);
    if (!view.camera.target && !DebugLines::Segments().empty()) {
        const Surface lines{DebugLineRibbons(view), MakeMaterial({.shader = shaders::kUnlit, .blend = Blend::Alpha})};
        DrawSurface(view, shadows, {&lines});
    }
}

void WorldPass::DrawAlone(const View& view, const SunShadows& shadows, const DrawItem& item) {
    glEnable(GL_DEPTH_TEST);
    // The driver readies its programs only for a draw that has triangles.
    DrawSurface(view, shadows, item, true);
    glDisable(GL_DEPTH_TEST);
}

// Overrides of the item go before the material's own values. Whatever needs light also needs a
// renderer, whose object gives the place and the layer.
void WorldPass::DrawSurface(const View& view, const SunShadows& shadows, const DrawItem& item, bool isWhole) {
    static const PropertyBlock kNoOverrides;
    Material& material = item.GetMaterial();
    const PropertyBlock& overrides = item.overrides ? *item.overrides : kNoOverrides;
    const Shader::Kind kind = BindShader(material);
    const bool isLit = kind == Shader::Kind::Lit && item.renderer;
    const bool glows = material.keywords.contains(kEmissionKeyword);
    const TexturePtr& emissionMap = overrides.emissionMap ? overrides.emissionMap : material.emissionMap;
    const bool hasGloss = isLit && material.gloss > 0 && !material.keywords.contains(kNoHighlightsKeyword);
    const bool isShadowed = isLit && item.renderer->receivesShadows && !IsBlended(material);
    const SpotSet spots = isLit ? SpotSet(view, item) : SpotSet();

    const gl::Variant variant{.isLit = isLit,
                              .isTextured = item.MainTexture() != nullptr,
                              .isCutout = material.blend == Blend::Cutout,
                              .isBlended = IsBlended(material),
                              .hasEmissionMap = glows && emissionMap,
                              .hasGloss = hasGloss,
                              .hasFineGloss = hasGloss && Quality::Settings().hasFineGloss,
                              .hasSharpTextures = Quality::Settings().sharpensTextures,
                              .spots = spots.count,
                              .shadowTaps = isShadowed ? shadows.taps : uint8_t{0}};
    const gl::Program& program = gpu.Use(variant);

    const Mat4 model = item.renderer ? item.renderer->Owner().WorldMatrix() : Mat4{1};
    const bool isMirrored = glm::determinant(glm::mat3{model}) < 0;
    program.Set(gl::Uniform::Model, model);
    program.Set(gl::Uniform::Emission,
                glows ? ToVector(overrides.emissionColor.value_or(material.emissionColor)) : Vec4{0});
    if (isLit) program.Set(gl::Uniform::NormalMatrix, NormalMatrix(model, isMirrored));
    if (spots.count > 0) program.Set(gl::Uniform::Spots, std::span(spots.uniforms).first(3 * spots.count));
    if (variant.hasEmissionMap) gpu.Bind(emissionMap, gl::Unit::Emission, WorldSampling(*emissionMap));

    std::optional<std::pair<float, float>> depths;
    if (HidesItself(item)) {
        // Multiplying by the transpose gives the direction along which points of the mesh have the
        // same order as their depths in the world, even when the model is scaled.
        const gl::Heading heading =
            gpu.SortFor(item.surface->mesh, glm::transpose(glm::mat3{model}) * view.pose.Forward());
        // Much of a block that the camera stands in lies behind it.
        if (!isWhole) depths = view.DepthsAlong(gl::DirectionOf(heading), model);
    }

    // Mirroring reverses the order of corners on the screen, so the front face changes with it;
    // otherwise culling would remove the outside.
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
    gl::Switch(GL_CULL_FACE, item.renderer && !material.isDoubleSided);
    Finish(program, item, kind == Shader::Kind::Error ? kErrorColor : overrides.color.value_or(material.color), depths);
}

void WorldPass::DrawSky(const View& view, const MaterialPtr& sky) {
    const auto draw = [&](const Surface& surface) {
        if (!IsDrawable(surface)) return;
        Material& material = *surface.material;
        const gl::Variant variant{
            .source = gl::Source::Sky, .isTextured = material.texture != nullptr, .isBlended = IsBlended(material)};
        Finish(gpu.Use(variant), {&surface},
               BindShader(material) == Shader::Kind::Error ? kErrorColor : material.color);
    };
    glDisable(GL_CULL_FACE);
    // Puts the sky at the farthest depth whatever the size of its meshes. The range must be set
    // back afterwards, or the blended items would land there too.
    glDepthRangef(1, 1);
    draw({dome, sky});
    for (const Surface& body : view.settings.skyBodies) draw(body);
    glDepthRangef(0, 1);
}

void WorldPass::Finish(const gl::Program& program, const DrawItem& item, Color tint,
                       std::optional<std::pair<float, float>> depths) {
    const Material& material = item.GetMaterial();
    gl::Switch(GL_BLEND, IsBlended(material));
    // Blended surfaces are tested against the depth but do not write it, so they cannot cut holes
    // in those drawn after them.
    glDepthMask(!IsBlended(material));
    const auto lift = static_cast<float>(material.decalLevel);
    gl::Switch(GL_POLYGON_OFFSET_FILL, lift != 0);
    // Pulls decals toward the camera so that they do not flicker against the surface they lie on.
    // Level 2 gives a factor of -1 and -8 units.
    glPolygonOffset(-0.5f * lift, -4 * lift);

    program.Set(gl::Uniform::Tint, ToVector(tint));
    program.Set(gl::Uniform::UvTransform, item.UvTransform());
    // The third number is 0 for additive materials and 1 for all others.
    program.Set(gl::Uniform::Finish,
                Vec4{material.gloss, material.isDoubleSided ? kTranslucency : 0, material.blend != Blend::Additive, 0});
    if (const TexturePtr& texture = item.MainTexture()) gpu.Bind(texture, gl::Unit::Main, WorldSampling(*texture));
    gpu.Draw(item.surface->mesh, item.parts, depths);
}

}  // namespace busline
