#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ranges>
#include <string>
#include <thread>

#include "art/tools/mesh_builder.h"
#include "engine/core/scenes.h"
#include "engine/render/debug_lines.h"
#include "engine/render/lens_flare.h"
#include "engine/render/occluder.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/passes/draw_list.h"
#include "engine/render/posed_model.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/text/glyph_atlas.h"
#include "support/screenshot.h"
#include "support/test_engine.h"

namespace busline {
namespace {

constexpr int kSide = 64;
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// A camera ten metres above the origin, looking down with north up.
class Picture : public testing::Test {
protected:
    Picture() { camera.Owner().SetRotation(Euler(90, 0, 0)); }

    static MeshRenderer& Floor(Material material, float halfSide = 500, float height = 0) {
        const float h = halfSide;
        const MeshPtr mesh =
            art::MeshBuilder().Quad({-h, height, -h}, {-h, height, h}, {h, height, h}, {h, height, -h}).Build();
        return AddModel(CreateObject("Floor"), {{mesh, MakeMaterial(std::move(material))}});
    }

    /// Hard shadows from a sun almost overhead, on the ground: a still roof west of the middle, whose shadow falls at
    /// x = 13 of the middle row, and a mover of that half side on that layer in the middle.
    static MeshRenderer& BesideAStillShadow(float halfSide, Layer layer) {
        Quality::SetLevel(Quality::kLevelCount - 1);
        Floor({}).Owner().SetLayer(Layer::Ground);
        Floor({}, 1, 12).Owner().SetPosition({-3.5f, 0, 0});
        MeshRenderer& mover = Floor({}, halfSide, 12);
        mover.Owner().SetLayer(layer);
        Light& sun = CreateObject("Sun").Add<Light>();
        sun.type = Light::Type::Directional;
        sun.shadows = Shadows::Hard;
        sun.Owner().SetRotation(Euler(89, 0, 0));
        return mover;
    }
    /// Darker than the sunlit ground at the west edge of the middle row.
    static bool IsShaded(const Bitmap& picture, int x) { return picture.At(x, 32).r < picture.At(2, 32).r - 50; }

    static Material Plain(Color color) { return {.shader = shaders::kUnlit, .color = color}; }
    /// Which drops from the card the textures that the last drawing did without.
    void LetANewSceneCome() {
        TakeScreenshot();
        window.isDrawing = true;
        Scenes::SetBuildList({{"Next", [](Scene&) {}}});
        Scenes::Load("Next", LoadMode::Additive);
        engine.Step();
        window.isDrawing = false;
    }
    static Color32 At(int x, int y) { return TakeScreenshot().At(x, y); }
    static Color32 Middle() { return At(kSide / 2, kSide / 2); }

    TestEngine engine;
    Window& window = OpenOffscreenWindow({kSide, kSide});
    Camera& camera = LookFrom({0, 10, 0}, {0, 0, 0});
};

TEST_F(Picture, TexturesStandUprightAndFollowEdits) {
    Bitmap bitmap(1, 8, kRed);
    for (int y = 0; y < 4; ++y) bitmap.At(0, y) = Pack(kGreen);
    const TexturePtr texture = MakeTexture(bitmap);
    Floor({.shader = shaders::kUnlit, .texture = texture}, 6);
    EXPECT_EQ(At(32, 16), Pack(kGreen));
    EXPECT_EQ(At(32, 48), Pack(kRed));
    texture->Edit() = Bitmap(2, 2, kWhite);
    EXPECT_EQ(At(32, 48), Pack(kWhite));
}

TEST_F(Picture, EachEditOfATallTextureShowsInItsOwnPlace) {
    const TexturePtr texture = MakeTexture(Bitmap(1, 100, kRed), {.mipmaps = false});
    Floor({.shader = shaders::kUnlit, .texture = texture}, 6);
    for (const Color top : {kGreen, kRed, kWhite}) {
        for (int y = 0; y < 40; ++y) texture->Edit().At(0, y) = Pack(top);
        EXPECT_EQ(At(32, 8), Pack(top));
        EXPECT_EQ(At(32, 23), Pack(top));
        EXPECT_EQ(At(32, 48), Pack(kRed));
    }
}

TEST_F(Picture, ATextureSeenFromAfarShowsTheMeanOfItsTexels) {
    // Odd sides leave a row and a column out of each smaller level.
    Bitmap checks(63, 63, kRed);
    for (int y = 0; y < checks.Height(); ++y) {
        for (int x = y % 2; x < checks.Width(); x += 2) checks.At(x, y) = Pack(kGreen);
    }
    Floor({.shader = shaders::kUnlit, .texture = MakeTexture(std::move(checks))}, 0.5f);
    const Color32 seen = Middle();
    EXPECT_NEAR(seen.r, 128, 8);
    EXPECT_NEAR(seen.g, 128, 8);
    EXPECT_EQ(seen.b, 0);
}

TEST_F(Picture, DecalsWinOverTheSurfaceTheyLieOnAndMirroredThingsKeepTheirFront) {
    Floor({.shader = shaders::kUnlit, .color = kGreen, .decalLevel = 1}, 3).Owner().SetLocalScale({-1, 1, 1});
    Floor(Plain(kRed));
    LookFrom({0, 2, -9}, {0, 0, 0}, 10);
    EXPECT_EQ(Middle(), Pack(kGreen));
}

TEST_F(Picture, APosedModelShowsItsPartsWhereTheirJointsAreWithOneSlotAMaterial) {
    const auto square = [](Color color, float height) {
        const MeshPtr mesh =
            art::MeshBuilder().Quad({-1, height, -1}, {-1, height, 1}, {1, height, 1}, {1, height, -1}).Build();
        return Model{{mesh, MakeMaterial(Plain(color))}};
    };
    SceneObject& figure = CreateObject("Figure");
    PosedModel& posed = figure.Add<PosedModel>();
    posed.still = square(kGreen, 0);
    SceneObject& joint = figure.AddChild("Joint", {4, 0, 0});
    posed.parts.push_back({joint, square(kRed, 0)});
    SceneObject& sameColor = figure.AddChild("Joint", {-4, 0, 0});
    posed.parts.push_back({sameColor, {{square(kRed, 0).front().mesh, posed.parts.front().model.front().material}}});
    const MeshRenderer& renderer = AddModel(figure, posed.Posed());
    EXPECT_EQ(renderer.SlotCount(), 2);
    EXPECT_EQ(Middle(), Pack(kGreen));

    // Raised over the middle, then mirrored there, which must leave its front facing up.
    joint.SetLocalPosition({0, 1, 0});
    engine.Step();
    EXPECT_EQ(Middle(), Pack(kRed));
    joint.SetLocalScale({-1, 1, 1});
    joint.SetLocalPosition({0.5f, 1, 0});
    engine.Step();
    EXPECT_EQ(Middle(), Pack(kRed));
    joint.SetLocalPosition({4, 1, 0});
    engine.Step();
    EXPECT_EQ(Middle(), Pack(kGreen));
}

TEST_F(Picture, ASpotLightsTheMiddleOfAHugeTriangleEvenWithNoPixelLights) {
    Quality::Settings().pixelLightCount = 0;
    RenderSettings::Current().ambientSky = kBlack;
    Floor({});
    Instantiate([](SceneObject& lamp) { lamp.Add<Light>(); }, {{0, 4, 0}, Euler(90, 0, 0)});
    EXPECT_GT(Middle().r, 100);
    EXPECT_EQ(At(2, 2).r, 0);
}

TEST_F(Picture, TheSunLightsEachSideAsItsNormalsFace) {
    // The west half faces a low sun in the west, the east half faces east: only the direction of the normals differs.
    RenderSettings::Current().ambientSky = kBlack;
    RenderSettings::Current().ambientEquator = kBlack;
    RenderSettings::Current().ambientGround = kBlack;
    art::MeshBuilder halves;
    halves.Quad({-9, 0, -9}, {-9, 0, 9}, {-1, 0, 9}, {-1, 0, -9}).Quad({1, 0, -9}, {1, 0, 9}, {9, 0, 9}, {9, 0, -9});
    halves.Edit(0, [](Vertex& vertex) {
        const float side = vertex.position.x < 0 ? -1.0f : 1.0f;
        vertex.normal = Normalized({side, 1, 0.2f * side});
    });
    AddModel(CreateObject("Halves"), {{halves.Build(), MakeMaterial({})}});
    Light& sun = CreateObject("Sun").Add<Light>();
    sun.type = Light::Type::Directional;
    sun.Owner().SetRotation(Euler(30, 90, 0));
    const Bitmap picture = TakeScreenshot();
    EXPECT_GT(picture.At(8, 32).r, 100);
    EXPECT_LT(picture.At(56, 32).r, 20);
}

TEST_F(Picture, OnlyTheHigherLevelsHaveShadows) {
    Floor({}).Owner().SetLayer(Layer::Ground);
    Floor({}, 2, 12);
    Light& sun = CreateObject("Sun").Add<Light>();
    sun.type = Light::Type::Directional;
    sun.shadows = Shadows::Soft;
    sun.Owner().SetRotation(Euler(89, 0, 0));
    for (int level = 0; level < Quality::kLevelCount; ++level) {
        Quality::SetLevel(level);
        EXPECT_EQ(Middle().r < At(2, 32).r - 50, level > 0) << level;
    }
}

TEST_F(Picture, SunShadowsFollowWhatMovesAndAreNotDrawnAgainWhileNothingDoes) {
    Quality::SetLevel(Quality::kLevelCount - 1);
    Floor({}).Owner().SetLayer(Layer::Ground);
    MeshRenderer& roof = Floor({}, 2, 12);
    Light& sun = CreateObject("Sun").Add<Light>();
    sun.type = Light::Type::Directional;
    sun.shadows = Shadows::Soft;
    sun.Owner().SetRotation(Euler(89, 0, 0));
    // A view that creeps keeps the world from being kept whole, as it is on a drive, but not the still shadows.
    bool isNudged = false;
    const auto drawFrame = [&] {
        isNudged = !isNudged;
        camera.Owner().SetPosition({0, isNudged ? 10.001f : 10.0f, 0});
        return TakeScreenshot();
    };
    const auto isShaded = [&](int x) {
        const Bitmap picture = drawFrame();
        return picture.At(x, 32).r < picture.At(2, 32).r - 50;
    };
    const auto trianglesDrawn = [&] {
        drawFrame();
        return window.Stats().triangles;
    };

    drawFrame();  // The first rehearses every material.
    EXPECT_TRUE(isShaded(32));
    const int alone = trianglesDrawn();

    roof.Owner().SetPosition({3.5f, 0, 0});
    EXPECT_FALSE(isShaded(32));
    EXPECT_TRUE(isShaded(52));
    EXPECT_GT(trianglesDrawn(), alone);
    for (int frame = 0; frame < 150; ++frame) drawFrame();
    EXPECT_EQ(trianglesDrawn(), alone);
    EXPECT_FALSE(isShaded(32));
    EXPECT_TRUE(isShaded(52));
}

TEST_F(Picture, AWalkersShadowLeavesNothingBehindAndTheStillShadowsStay) {
    MeshRenderer& walker = BesideAStillShadow(0.6f, Layer::People);

    TakeScreenshot();  // The first rehearses every material.
    // Pixels of the walker's shadow at each step, about five and a half a metre from the middle.
    int before = 32;
    for (const auto& [metres, pixel] : {std::pair(1.5f, 40), {3.0f, 49}, {4.5f, 57}, {1.5f, 40}, {0.0f, 32}}) {
        walker.Owner().SetPosition({metres, 0, 0});
        const Bitmap picture = TakeScreenshot();
        EXPECT_TRUE(IsShaded(picture, pixel)) << metres;
        EXPECT_FALSE(IsShaded(picture, before)) << metres;
        EXPECT_TRUE(IsShaded(picture, 13)) << metres;
        before = pixel;
    }
}

TEST_F(Picture, AWalkerThatMovesALittleEachFrameLeavesNoTrail) {
    MeshRenderer& walker = BesideAStillShadow(0.6f, Layer::People);

    TakeScreenshot();  // The first rehearses every material.
    // Each step covers most of the last one's shadow, which must not stay behind when the walker has gone on.
    Bitmap picture;
    for (int step = 1; step <= 30; ++step) {
        walker.Owner().SetPosition({0.1f * static_cast<float>(step), 0, 0});
        picture = TakeScreenshot();
        EXPECT_TRUE(IsShaded(picture, 13)) << step;
    }
    EXPECT_TRUE(IsShaded(picture, 49));
    EXPECT_FALSE(IsShaded(picture, 32));
    EXPECT_FALSE(IsShaded(picture, 40));
}

TEST_F(Picture, AMoverTooLargeToSetAsideLeavesNothingBehindEither) {
    MeshRenderer& lorry = BesideAStillShadow(30, Layer::Traffic);
    lorry.Owner().SetPosition({36, 0, 0});

    const int sunlit = TakeScreenshot().At(2, 32).r;  // The first also rehearses every material.
    const auto isShaded = [&](const Bitmap& picture, int x) { return picture.At(x, 32).r < sunlit - 50; };
    // Over the middle, then beside the view, then over it again: it covers more than a quarter of the map.
    for (const auto& [metres, isOver] : {std::pair(0.0f, true), {36.0f, false}, {0.0f, true}, {36.0f, false}}) {
        lorry.Owner().SetPosition({metres, 0, 0});
        const Bitmap picture = TakeScreenshot();
        EXPECT_EQ(isShaded(picture, 32), isOver) << metres;
        EXPECT_EQ(isShaded(picture, 50), isOver) << metres;
        EXPECT_TRUE(isShaded(picture, 13)) << metres;
    }
}

TEST_F(Picture, AMoverIsDrawnIntoTheShadowsOnlyWhereTheViewCanSeeItsShadow) {
    Quality::SetLevel(Quality::kLevelCount - 1);
    Floor({}).Owner().SetLayer(Layer::Ground);
    // Standing two metres up and looking north, with the sun behind: a shadow falls ten metres north of a roof that
    // is ten metres up.
    camera.Owner().SetPosition({0, 2, 0});
    camera.Owner().SetRotation(Euler(10, 0, 0));
    Light& sun = CreateObject("Sun").Add<Light>();
    sun.type = Light::Type::Directional;
    sun.shadows = Shadows::Hard;
    sun.Owner().SetRotation(Euler(45, 0, 0));
    MeshRenderer& mover = Floor({}, 1, 10);
    mover.Owner().SetLayer(Layer::Traffic);

    mover.SetEnabled(false);
    TakeScreenshot();  // The first rehearses every material.
    const Bitmap alone = TakeScreenshot();
    mover.SetEnabled(true);
    const auto darkened = [&](const Bitmap& picture) {
        return std::ranges::count_if(std::views::iota(0, kSide * kSide), [&](int i) {
            return picture.At(i % kSide, i / kSide).r < alone.At(i % kSide, i / kSide).r - 50;
        });
    };

    // The frustum's test lets it be drawn in the world, where it has no pixels, so it is counted with and without its
    // shadow. A view that creeps keeps the world from being kept whole.
    bool isNudged = false;
    const auto trianglesDrawn = [&](bool casts) {
        mover.castsShadows = casts;
        for (int frame = 0; frame < 2; ++frame) {  // Where it was is put back first.
            isNudged = !isNudged;
            camera.Owner().SetPosition({0, isNudged ? 2.001f : 2.0f, 0});
            TakeScreenshot();
        }
        return window.Stats().triangles;
    };
    const auto shadowTriangles = [&] {
        const int without = trianglesDrawn(false);
        return trianglesDrawn(true) - without;
    };

    // Behind the camera, but its shadow lies ahead.
    mover.Owner().SetPosition({0, 0, -4});
    EXPECT_GT(darkened(TakeScreenshot()), 20);
    EXPECT_GT(shadowTriangles(), 0);
    // Behind the camera, and so is its shadow, though well inside the shadowed ground.
    mover.Owner().SetPosition({0, 0, -14});
    camera.Owner().SetPosition({0, 2, 0});
    EXPECT_EQ(TakeScreenshot().Pixels(), alone.Pixels());
    EXPECT_EQ(shadowTriangles(), 0);
}

TEST_F(Picture, TheHighestLevelSmoothsEdgesAndGradesTheWorld) {
    Floor(Plain(Grey(0.5f)));
    MeshRenderer& slant = Floor(Plain(kRed), 2, 1);
    slant.Owner().SetRotation(Euler(0, 20, 0));
    const auto hasMidTones = [&] {
        const Bitmap picture = TakeScreenshot();
        int between = 0;
        for (int x = 0; x < kSide; ++x) {
            const Color32 pixel = picture.At(x, 32);
            between += pixel.g > 20 && pixel.g < 110;  // neither the red nor the grey
        }
        return between > 0;
    };
    EXPECT_FALSE(hasMidTones());
    EXPECT_EQ(At(2, 2), At(32, 2));

    Quality::SetLevel(Quality::kLevelCount - 1);
    EXPECT_TRUE(hasMidTones());
    // The finished picture is graded, whether the samples smoothed its edges or the filter does.
    EXPECT_LT(At(2, 2).g + 10, At(32, 2).g);
    // Without samples, as in the city, the filter smooths the steps. It blurs along an edge and never across, so one
    // that runs along the pixels stays sharp.
    Quality::Settings().antiAliasing = 0;
    EXPECT_TRUE(hasMidTones());
    slant.Owner().SetRotation(kNoRotation);
    EXPECT_FALSE(hasMidTones());
    const Color32 corner = At(2, 2);
    const Color32 middle = At(32, 2);
    EXPECT_LT(corner.g + 10, middle.g);
    EXPECT_GT(middle.r, middle.b);
}

TEST_F(Picture, BeneathTheHorizonWhereNothingStandsTheSkyShowsTheFogOrWhatItLetsThrough) {
    constexpr Color kFog{0.2f, 0.6f, 0.4f};
    RenderSettings& air = RenderSettings::Current();
    air.fogColor = kFog;
    air.skybox = MakeMaterial({.shader = shaders::kSky, .color = kBlue});
    camera.background = kRed;
    camera.Owner().SetRotation(kNoRotation);  // Level, ten metres over nothing.
    const auto bottom = [] { return At(kSide / 2, kSide - 2); };
    for (int level = 0; level < Quality::kLevelCount; ++level) {
        Quality::SetLevel(level);
        // Colours graded as they are drawn are the fog's no longer, and still not the background.
        if (Quality::Settings().gradesColors) {
            EXPECT_NE(bottom(), Pack(kRed));
            EXPECT_NE(bottom(), Pack(kFog));
        } else {
            EXPECT_EQ(At(kSide / 2, 1), Pack(kBlue)) << level;
            EXPECT_EQ(bottom(), Pack(kFog)) << level;
        }
    }
    air.skybox = MakeMaterial({.shader = shaders::kSky, .color = kBlue.WithAlpha(0.5f), .blend = Blend::Alpha});
    Quality::SetLevel(0);
    EXPECT_EQ(bottom(), Pack(kRed));
}

TEST_F(Picture, OfABlockThatTheCameraStandsInOnlyTheSideBeforeItIsDrawn) {
    // Two walls of one block, ten metres either side of its middle, which is turned and moved away from the origin.
    const MeshPtr walls = art::MeshBuilder()
                              .Quad({-5, -5, 10}, {-5, 5, 10}, {5, 5, 10}, {5, -5, 10})
                              .Quad({-5, -5, -10}, {-5, 5, -10}, {5, 5, -10}, {5, -5, -10})
                              .Build();
    MeshRenderer& block =
        AddModel(CreateObject("Block"), {{walls, MakeMaterial({.shader = shaders::kUnlit, .isDoubleSided = true})}});
    block.Owner().SetLayer(Layer::Buildings);
    block.Owner().SetPosition({100, 0, 0});
    block.Owner().SetRotation(Euler(0, 90, 0));

    for (const float ahead : {110.0f, 90.0f}) {
        LookFrom({100, 0, 0}, {ahead, 0, 0});
        EXPECT_EQ(Middle(), Pack(kWhite)) << ahead;
        EXPECT_EQ(window.Stats().triangles, 2) << ahead;
    }
    // From outside, both lie ahead.
    LookFrom({70, 0, 0}, {110, 0, 0});
    EXPECT_EQ(Middle(), Pack(kWhite));
    EXPECT_EQ(window.Stats().triangles, 4);
}

TEST_F(Picture, APartOfAMeshThatIsOutOfSightOrBehindAWallIsLeftOutAndTheRestLooksAsBefore) {
    // Looking north from two metres up, at a wall six metres high twenty metres ahead.
    LookFrom({0, 2, 0}, {0, 2, 10});
    SceneObject& wall = CreateObject("Wall");
    AddModel(wall, {{art::MeshBuilder().Box({0, 3, 20}, {40, 6, 1}).Build(), MakeMaterial(Plain(kBlue))}});
    wall.Add<Occluder>().blocks.push_back({Pose{{0, 3, 20}}, {40, 6, 1}});
    // Posts of a block of houses, which is drawn nearest first: one before the wall, one behind the camera and one
    // behind the wall.
    art::MeshBuilder builder;
    for (const float z : {10.0f, -10.0f, 40.0f}) builder.Box({1, 1, z}, {1, 2, 1});
    MeshData posts = builder.Build()->Data();
    const auto postTriangles = static_cast<int>(posts.indices.size() / 9);
    const auto addPosts = [&](std::vector<uint32_t> partStarts) -> MeshRenderer& {
        posts.partStarts = std::move(partStarts);
        MeshRenderer& renderer =
            AddModel(CreateObject("Posts"), {{std::make_shared<Mesh>(posts), MakeMaterial(Plain(kRed))}});
        renderer.Owner().SetLayer(Layer::Buildings);
        return renderer;
    };

    MeshRenderer& whole = addPosts({});
    TakeScreenshot();  // The first rehearses every material.
    const Bitmap picture = TakeScreenshot();
    const int wholeTriangles = window.Stats().triangles;
    // Even in one piece, the post behind the camera lies wholly nearer than what the view can see.
    EXPECT_EQ(wholeTriangles, 12 + 2 * postTriangles);
    whole.SetEnabled(false);

    const auto third = static_cast<uint32_t>(3 * postTriangles);
    addPosts({third, 2 * third});
    EXPECT_EQ(TakeScreenshot().Pixels(), picture.Pixels());
    EXPECT_EQ(window.Stats().triangles, 12 + postTriangles);
    // Turned round, only the post behind is drawn; with the wall gone, the one behind it is drawn too.
    LookFrom({0, 2, 0}, {0, 2, -10});
    TakeScreenshot();
    EXPECT_EQ(window.Stats().triangles, postTriangles);
    wall.SetActive(false);
    LookFrom({0, 2, 0}, {0, 2, 10});
    TakeScreenshot();
    EXPECT_EQ(window.Stats().triangles, 2 * postTriangles);
}

TEST_F(Picture, AMeshDrawsItsLastFaceHoweverManyVerticesAndFacesComeBefore) {
    // A floor made of the last four vertices and the last two faces. Counted in two bytes, its corners would be some of
    // the others, which all lie in one point; sent in pieces, the last piece must reach the card too.
    for (const size_t before : {70'000, 3'001}) {
        MeshData data{.vertices = std::vector<Vertex>(before), .indices = std::vector<uint32_t>(3 * (before / 2))};
        for (const Vec3 corner : {Vec3{-50, 0, -50}, {-50, 0, 50}, {50, 0, 50}, {50, 0, -50}})
            data.vertices.push_back({.position = corner});
        const auto first = static_cast<uint32_t>(data.vertices.size() - 4);
        for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) data.indices.push_back(first + corner);
        MeshRenderer& floor =
            AddModel(CreateObject("Floor"), {{std::make_shared<Mesh>(std::move(data)), MakeMaterial(Plain(kGreen))}});
        // Buildings are drawn in depth order, the rest whole.
        for (const Layer layer : {Layer::Default, Layer::Buildings}) {
            floor.Owner().SetLayer(layer);
            EXPECT_EQ(Middle(), Pack(kGreen)) << before << " " << static_cast<int>(layer);
        }
        Destroy(&floor.Owner());
        engine.Step();
        EXPECT_NE(Middle(), Pack(kGreen)) << before;
    }
}

TEST_F(Picture, LayersAndDistancesHideThings) {
    MeshRenderer& floor = Floor(Plain(kRed));
    const auto trianglesDrawn = [&] {
        TakeScreenshot();
        return window.Stats().triangles;
    };
    EXPECT_EQ(trianglesDrawn(), 2);
    floor.maxDistance = 9;
    EXPECT_EQ(trianglesDrawn(), 0);
    floor.maxDistance = 11;
    floor.Owner().SetLayer(Layer::Minimap);
    EXPECT_EQ(trianglesDrawn(), 0);
    floor.Owner().SetLayer(Layer::Props);
    floor.Owner().SetPosition({600, 0, 0});
    EXPECT_EQ(trianglesDrawn(), 0);
    floor.Owner().SetPosition({0, 0, 0});
    EXPECT_EQ(trianglesDrawn(), 2);
    camera.layerCullDistances[static_cast<size_t>(Layer::Props)] = 9;
    EXPECT_EQ(trianglesDrawn(), 0);
}

TEST_F(Picture, ThePlayerIsDrawnFirstAndWhatIsInsideItAfterItsWallsHoweverNearItLies) {
    MeshRenderer& walls = Floor(Plain(kRed), 2, 1);
    MeshRenderer& seats = Floor(Plain(kBlue), 1, 2);
    MeshRenderer& house = Floor(Plain(kGreen), 1, 1.5f);
    house.Owner().SetPosition({2, 0, 0});
    for (MeshRenderer* part : {&walls, &seats}) part->Owner().SetLayer(Layer::Player);
    const auto order = [&] {
        std::vector<const MeshRenderer*> drawn;
        for (const DrawItem& item : DrawList(View(camera)).solid) drawn.push_back(item.renderer);
        return drawn;
    };
    EXPECT_THAT(order(), testing::ElementsAre(&seats, &walls, &house));
    seats.isInside = true;
    EXPECT_THAT(order(), testing::ElementsAre(&walls, &seats, &house));
}

TEST_F(Picture, TheOverlayShowsACamerasTextureInsideItsRoundedClip) {
    Floor(Plain(kGreen));
    camera.target = MakeRenderTexture({16, 16});
    FillOverlay.Add(&camera, [&](Overlay& overlay) {
        overlay.vertices = {{{0, 0}}, {{0, 2 * kSide}, {0, 2}}, {{2 * kSide, 0}, {2, 0}}};
        overlay.indices = {0, 1, 2};
        overlay.batches = {{camera.target, OverlayClip{{{0, 0}, {32, 32}}, 16}, 0, 3}};
    });
    EXPECT_EQ(At(16, 48), Pack(kGreen));
    EXPECT_EQ(At(1, 62), Pack(kBlack));
    EXPECT_EQ(At(16, 16), Pack(kBlack));
}

TEST_F(Picture, FlatColourDrawnFromAPageOfGlyphsIsTheColourItself) {
    Floor(Plain(kGreen));
    TexturePtr page;
    for (uint32_t glyph = 1; !page && glyph < 100; ++glyph)
        page = Engine::Get<GlyphAtlas>().Find(Typeface::Icons(), glyph, 24, 0, 0).texture;
    ASSERT_NE(page, nullptr);
    FillOverlay.Add(&camera, [&](Overlay& overlay) {
        const Color32 paint = Pack(Color{0.8f, 0.3f, 0.6f, 0.5f});
        for (const float left : {0.0f, 32.0f}) {
            const auto first = static_cast<uint32_t>(overlay.vertices.size());
            for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 64}, Vec2{32, 64}, Vec2{32, 0}}) {
                overlay.vertices.push_back({corner + Vec2{left, 0}, GlyphAtlas::WhiteUv(), paint});
            }
            for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) overlay.indices.push_back(first + corner);
        }
        overlay.batches = {{nullptr, std::nullopt, 0, 6}, {page, std::nullopt, 6, 6}};
    });
    const Bitmap shown = TakeScreenshot();
    EXPECT_NE(shown.At(16, 32), Pack(kGreen));
    EXPECT_EQ(shown.At(16, 32), shown.At(48, 32));
}

TEST_F(Picture, AGlyphShowsInTheColourOfItsTextWithTheWorldAroundIt) {
    Floor(Plain(kRed));
    const GlyphAtlas::Entry* glyph = nullptr;
    for (uint32_t index = 1; (!glyph || !glyph->texture) && index < 100; ++index)
        glyph = &Engine::Get<GlyphAtlas>().Find(Typeface::Icons(), index, 40, 0, 0);
    ASSERT_NE(glyph->texture, nullptr);
    const GlyphAtlas::Entry entry = *glyph;
    FillOverlay.Add(&camera, [&](Overlay& overlay) {
        // The same paint, flat on the left and through the glyph on the right, both below a strip of floor.
        const Color32 paint = Pack(Color{0.2f, 0.9f, 0.4f});
        const Rect flat{GlyphAtlas::WhiteUv(), GlyphAtlas::WhiteUv()};
        for (const auto& [left, right, uv] : {std::tuple(0.0f, 16.0f, flat), {16.0f, 64.0f, entry.uv}}) {
            const auto first = static_cast<uint32_t>(overlay.vertices.size());
            overlay.vertices.push_back({{left, 0}, uv.min, paint});
            overlay.vertices.push_back({{left, 48}, {uv.min.x, uv.max.y}, paint});
            overlay.vertices.push_back({{right, 48}, uv.max, paint});
            overlay.vertices.push_back({{right, 0}, {uv.max.x, uv.min.y}, paint});
            for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) overlay.indices.push_back(first + corner);
        }
        overlay.batches = {{entry.texture, std::nullopt, 0, 12}};
    });
    const Bitmap shown = TakeScreenshot();
    const Color32 painted = shown.At(8, 40);
    const Color32 floor = shown.At(32, 4);
    int paintedInGlyph = 0;
    int floorInGlyph = 0;
    for (int y = 16; y < kSide; ++y) {
        for (int x = 16; x < kSide; ++x) {
            paintedInGlyph += shown.At(x, y) == painted;
            floorInGlyph += shown.At(x, y) == floor;
        }
    }
    EXPECT_NE(painted, floor);
    EXPECT_GT(paintedInGlyph, 50);
    EXPECT_GT(floorInGlyph, 50);
}

/// Squares of the interface over a red floor, which a test moves and paints.
class StillWorld : public Picture {
protected:
    struct Square {
        Vec2 corner;
        Color color;
        float side = 16;
    };

    StillWorld() {
        Floor(Plain(kRed));
        FillOverlay.Add(&camera, [this](Overlay& overlay) {
            for (const Square& square : squares) {
                const auto first = static_cast<uint32_t>(overlay.vertices.size());
                const Vec2 far = square.corner + square.side;
                for (const Vec2 point :
                     {square.corner, Vec2{square.corner.x, far.y}, far, Vec2{far.x, square.corner.y}}) {
                    overlay.vertices.push_back({point, {0, 0}, Pack(square.color)});
                }
                for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) overlay.indices.push_back(first + corner);
                if (isOneBatch && !overlay.batches.empty()) {
                    overlay.batches.back().indexCount += 6;
                } else {
                    overlay.batches.push_back(
                        {texture, std::nullopt, static_cast<uint32_t>(overlay.indices.size() - 6), 6});
                }
            }
        });
        window.isDrawing = true;
        engine.Step(3);
    }

    /// Counted from the bottom left, as the interface is.
    static Color32 Under(int x, int y) { return At(x, kSide - 1 - y); }

    int64_t FramesShownBy(int frames) {
        const int64_t before = window.FramesShown();
        engine.Step(frames);
        return window.FramesShown() - before;
    }

    /// A page of glyphs one texel large, and covered.
    static TexturePtr CoveredPage() {
        CoverageMap page(1, 1);
        page.At(0, 0) = 255;
        return std::make_shared<Texture>(std::move(page), Wrap::Clamp);
    }

    std::vector<Square> squares{{{8, 8}, kGreen}, {{40, 40}, kGreen.WithAlpha(0.5f)}};
    TexturePtr texture;
    bool isOneBatch = false;
};

TEST_F(StillWorld, ShowsNoFrameWhileNothingMovesAndOneForEachChange) {
    EXPECT_EQ(FramesShownBy(5), 0);
    squares[0].corner = {24, 8};
    EXPECT_EQ(FramesShownBy(5), 1);
    EXPECT_EQ(Under(10, 10), Pack(kRed));
    EXPECT_EQ(Under(26, 10), Pack(kGreen));

    squares[0].color = kBlue;
    EXPECT_EQ(FramesShownBy(5), 1);
    EXPECT_EQ(Under(26, 10), Pack(kBlue));

    for (int step = 1; step <= 3; ++step) {
        camera.Owner().SetPosition({0, 10.0f + step, 0});
        EXPECT_EQ(FramesShownBy(1), 1);
    }
    engine.Step(2);
    EXPECT_EQ(FramesShownBy(5), 0);
    EXPECT_EQ(Under(26, 10), Pack(kBlue));
}

TEST_F(StillWorld, RedrawsWhatChangedOverTheWorldAndNotOverItself) {
    const Color32 halfGreen = Under(44, 44);
    EXPECT_NEAR(halfGreen.g, 128, 2);
    EXPECT_NEAR(halfGreen.r, 128, 2);
    // Each move blends the half-green square again, which only the world under it may take.
    for (int step = 0; step < 4; ++step) {
        squares[0].corner = {34 + step, 34};
        engine.Step();
    }
    squares[0].corner = {8, 8};
    engine.Step();
    EXPECT_EQ(Under(44, 44), halfGreen);
    EXPECT_EQ(Under(36, 36), Pack(kRed));
    EXPECT_EQ(Under(10, 10), Pack(kGreen));
}

TEST_F(StillWorld, AChangeRedrawsOnlyTheTrianglesOfTheInterfaceThatReachIt) {
    isOneBatch = true;
    engine.Step(2);
    const Color32 halfGreen = Under(44, 44);
    squares[0].corner = {10, 8};
    EXPECT_EQ(FramesShownBy(1), 1);
    // The world put back under the one square, and the square.
    EXPECT_EQ(window.Stats().triangles, 2 + 2);
    EXPECT_EQ(Under(9, 10), Pack(kRed));
    EXPECT_EQ(Under(24, 10), Pack(kGreen));
    EXPECT_EQ(Under(44, 44), halfGreen);
}

TEST_F(StillWorld, AnEditedTextureOrAChangeInTheWorldIsRedrawnButNotRoomFilledOnAPage) {
    texture = MakeTexture(Bitmap(1, 1, kWhite));
    squares[0].color = kWhite;
    EXPECT_EQ(FramesShownBy(3), 1);
    texture->Edit() = Bitmap(1, 1, kBlue);
    EXPECT_EQ(FramesShownBy(3), 1);
    EXPECT_EQ(Under(10, 10), Pack(kBlue));

    // A new glyph on a page changes nothing that was drawn from it.
    texture = CoveredPage();
    EXPECT_EQ(FramesShownBy(3), 1);
    texture->AddToCoverage().At(0, 0) = 255;
    EXPECT_EQ(FramesShownBy(3), 0);
    texture->EditCoverage().At(0, 0) = 0;
    EXPECT_EQ(FramesShownBy(3), 1);
    EXPECT_EQ(Under(10, 10), Pack(kRed));

    MeshRenderer& floor = Floor(Plain(kGreen), 500, 1);
    EXPECT_EQ(Under(30, 30), Pack(kGreen));
    floor.MaterialInstance().color = kBlue;
    EXPECT_EQ(Under(30, 30), Pack(kBlue));
    floor.Owner().SetActive(false);
    EXPECT_EQ(Under(30, 30), Pack(kRed));
}

TEST_F(StillWorld, AChangeBeneathSomethingOpaqueIsNotDrawnAgain) {
    // Glows beneath a solid square, and beneath one that lets half through.
    squares = {{{12, 12}, kBlue, 8}, {{8, 8}, kGreen}, {{44, 44}, kBlue, 8}, {{40, 40}, kGreen.WithAlpha(0.5f)}};
    texture = MakeTexture(Bitmap(2, 2, kWhite));
    engine.Step(2);
    const Color32 overBlue = Under(48, 48);
    squares[0].color = kWhite;
    EXPECT_EQ(FramesShownBy(5), 0);
    squares[2].color = kRed;
    EXPECT_EQ(FramesShownBy(5), 1);
    EXPECT_NE(Under(48, 48), overBlue);

    // Pushed out from beneath, the glow shows beside the solid square, which is not drawn again.
    squares[0].corner = {20, 12};
    EXPECT_EQ(FramesShownBy(5), 1);
    EXPECT_EQ(Under(26, 14), Pack(kWhite));
    EXPECT_EQ(Under(6, 10), Pack(kRed));
    EXPECT_EQ(Under(22, 14), Pack(kGreen));
    EXPECT_EQ(Under(14, 14), Pack(kGreen));
    // A texel that lets light through makes nothing solid.
    texture->Edit() = Bitmap(2, 2, kWhite.WithAlpha(0.9f));
    engine.Step(2);
    squares[0].color = kBlue;
    EXPECT_EQ(FramesShownBy(5), 1);

    // A page of glyphs keeps only coverage, which is its alpha: its white patch is as solid as any.
    for (const auto [covered, framesShown] : {std::pair{uint8_t{255}, 0}, std::pair{uint8_t{200}, 1}}) {
        CoverageMap page(2, 2);
        for (int texel = 0; texel < 4; ++texel) page.At(texel % 2, texel / 2) = covered;
        texture = std::make_shared<Texture>(std::move(page), Wrap::Clamp);
        squares[0].corner = {12, 12};
        engine.Step(2);
        squares[0].color = squares[0].color == kWhite ? kRed : kWhite;
        EXPECT_EQ(FramesShownBy(5), framesShown) << int{covered};
    }
}

/// The camera rises a little before each frame, which the plain floor does not show: the world moves under the
/// interface without changing.
class MovingWorld : public StillWorld {
protected:
    void Rise() { camera.Owner().SetPosition(camera.Owner().Position() + Vec3{0, 0.01f, 0}); }
    void Steps(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Rise();
            engine.Step();
        }
    }
    Bitmap Shot() {
        Rise();
        return TakeScreenshot();
    }
};

TEST_F(MovingWorld, ShowsTheInterfaceAsItWouldBeDrawnOverTheWorldAndRedrawsOnlyWhatChanges) {
    // Four squares that let half through, stacked in one corner.
    for (int square = 0; square < 4; ++square) {
        squares.push_back({{4.0f + square, 4.0f + square}, kBlue.WithAlpha(0.5f), 8});
    }
    engine.Step(2);
    const Bitmap overStill = TakeScreenshot();
    Steps(3);
    EXPECT_EQ(Shot().Pixels(), overStill.Pixels());
    // The floor, and the interface laid over it in the squares of eight pixels that it reaches into: a rectangle for
    // each run of them along a row that differs from the run above.
    EXPECT_EQ(window.Stats().triangles, 2 + 2 * 4);

    // A move draws again where the square was and where it is, emptied by a quad first, with each triangle that
    // reaches there.
    squares[0].corner = {24, 8};
    Steps(1);
    EXPECT_EQ(window.Stats().triangles, 2 + 2 + 2 * 3 + 2 + 2 * 4);
    EXPECT_EQ(Under(12, 20), Pack(kRed));
    EXPECT_EQ(Under(26, 10), Pack(kGreen));
    EXPECT_EQ(Under(42, 42), overStill.At(42, kSide - 1 - 42));
    EXPECT_EQ(Under(5, 5), overStill.At(5, kSide - 1 - 5));

    // Moved out of the squares that it reached, it is no longer laid there.
    squares[1].corner = {8, 8};
    Steps(1);
    EXPECT_EQ(Under(48, 48), Pack(kRed));
    // An edited texture draws it all again.
    texture = MakeTexture(Bitmap(1, 1, kWhite));
    squares[0].color = kWhite;
    Steps(1);
    EXPECT_EQ(Under(26, 10), Pack(kWhite));
    texture->Edit() = Bitmap(1, 1, kBlue);
    Steps(1);
    EXPECT_EQ(Under(26, 10), Pack(kBlue));

    // Room filled on a page of glyphs draws nothing again: the layer is only laid over the world.
    texture = CoveredPage();
    Steps(2);
    const int laidOver = window.Stats().triangles;
    texture->AddToCoverage().At(0, 0) = 255;
    Steps(1);
    EXPECT_EQ(window.Stats().triangles, laidOver);
    EXPECT_EQ(Under(26, 10), Pack(kWhite));
    texture->EditCoverage().At(0, 0) = 0;
    Steps(1);
    EXPECT_GT(window.Stats().triangles, laidOver);
    EXPECT_EQ(Under(26, 10), Pack(kRed));
}

TEST_F(MovingWorld, IsLaidOverOnlyTheSquaresThatHoldTheCentresOfItsPixels) {
    // The left side of one square runs just short of the middle of the last column of pixels in a square of the grid,
    // and its right side just past the start of the next but one; the other square stands in the one after that.
    squares = {{{39.4f, 33.2f}, kGreen, 8.9f}, {{56.2f, 33.6f}, kBlue, 7.6f}};
    engine.Step(2);
    const Bitmap overStill = TakeScreenshot();
    Steps(3);
    EXPECT_EQ(Shot().Pixels(), overStill.Pixels());
    // Two rectangles: the first square reaches the centre of no pixel in the square of the grid between them.
    EXPECT_EQ(window.Stats().triangles, 2 + 2 * 2);
}

TEST_F(MovingWorld, LooksAsOverAStillWorldAtEveryQuality) {
    // Some levels draw the world on a canvas first, and leave it to be finished on the way to the screen.
    squares.push_back({{30, 6}, kBlue.WithAlpha(0.5f), 8});
    for (int level = 0; level < Quality::kLevelCount; ++level) {
        Quality::SetLevel(level);
        for (const Vec2 corner : {Vec2{8, 8}, Vec2{24, 8}}) {
            squares[0].corner = corner;
            engine.Step(2);
            const Bitmap overStill = TakeScreenshot();
            Steps(3);
            EXPECT_EQ(Shot().Pixels(), overStill.Pixels()) << level;
        }
    }
}

TEST_F(Picture, ParticlesFlaresAndDebugLinesShow) {
    const auto expectShownOnlyWith = [&](Component& effect) {
        EXPECT_GT(Middle().g, 200);
        effect.SetEnabled(false);
        EXPECT_EQ(Middle().g, 0);
    };
    auto& particles = engine.Spawn<ParticleSystem>();
    particles.material = MakeMaterial({.shader = shaders::kUnlit, .blend = Blend::Alpha});
    particles.Emit(1);
    expectShownOnlyWith(particles);

    auto& flare = engine.Spawn<LensFlare>();
    flare.flare = MakeTexture(Bitmap(1, 1, kGreen));
    expectShownOnlyWith(flare);

    Engine::Current().drawsDebug = true;
    DebugLines::Line({-5, 0, 0}, {5, 0, 0}, kGreen);
    EXPECT_EQ(Middle(), Pack(kGreen));
    engine.Step();
    EXPECT_EQ(Middle(), Pack(kBlack));
}

TEST_F(Picture, AssetsLeaveTheCardWhenTheyDieAndMayOutliveTheEngine) {
    const Model kept = Floor({.shader = shaders::kUnlit, .texture = MakeTexture(Bitmap(2, 2, kGreen))}).GetModel();
    MeshRenderer& passing = Floor({.texture = MakeTexture(Bitmap(2, 2, kRed))}, 1, 1);
    TakeScreenshot();
    EXPECT_EQ(window.Stats().textures, 2);
    Destroy(&passing.Owner());
    engine.Step();
    TakeScreenshot();
    EXPECT_EQ(window.Stats().meshes, 1);
    EXPECT_EQ(window.Stats().textures, 1);

    engine.Restart();
    OpenOffscreenWindow({kSide, kSide});
    LookFrom({0, 10, -1}, {0, 0, 0});
    AddModel(CreateObject("Again"), kept);
    EXPECT_EQ(Middle(), Pack(kGreen));
}

TEST_F(Picture, ATextureThatLetsGoOfItsPixelsStaysOnTheCardWhileAnotherSceneComes) {
    const TexturePtr kept = MakeTexture(Bitmap(2, 2, kRed));
    const TexturePtr given = MakeTexture(Bitmap(2, 2, kGreen), {.keepsPixels = false});
    MeshRenderer& first = Floor({.shader = shaders::kUnlit, .texture = kept}, 500, 1);
    MeshRenderer& second = Floor({.shader = shaders::kUnlit, .texture = given});
    EXPECT_EQ(Middle(), Pack(kRed));
    first.Owner().SetActive(false);
    EXPECT_EQ(Middle(), Pack(kGreen));
    EXPECT_TRUE(given->IsOnlyOnTheCard());
    EXPECT_EQ(given->Size(), IVec2(2, 2));
    EXPECT_FALSE(kept->IsOnlyOnTheCard());

    second.Owner().SetActive(false);
    LetANewSceneCome();
    second.Owner().SetActive(true);
    EXPECT_EQ(Middle(), Pack(kGreen));
}

TEST_F(Picture, ATexturePaintedOnDemandIsPaintedWhenDrawnAndAgainOnlyOnceTheCardHasDroppedIt) {
    int paintings = 0;
    const TexturePtr texture = MakeTexture({2, 2}, {}, [&] {
        ++paintings;
        return Bitmap(2, 2, kGreen);
    });
    MeshRenderer& floor = Floor({.shader = shaders::kUnlit, .texture = texture});
    EXPECT_EQ(texture->Size(), IVec2(2, 2));
    EXPECT_EQ(paintings, 0);
    EXPECT_EQ(Middle(), Pack(kGreen));
    EXPECT_EQ(Middle(), Pack(kGreen));
    EXPECT_EQ(paintings, 1);
    EXPECT_FALSE(texture->IsOnlyOnTheCard());

    floor.Owner().SetActive(false);
    LetANewSceneCome();
    floor.Owner().SetActive(true);
    EXPECT_EQ(Middle(), Pack(kGreen));
    EXPECT_EQ(paintings, 2);
}

TEST_F(Picture, APaintingMadeAheadIsLetGoWhenNoDrawingTakesItAndPaintedAgainWhenShown) {
    int paintings = 0;
    const auto painter = [&](Color color) {
        return [&paintings, color] {
            ++paintings;
            return Bitmap(2, 2, color);
        };
    };
    const TexturePtr shown = MakePaintedTexture(Bitmap(2, 2, kRed), {}, painter(kRed));
    const TexturePtr unseen = MakePaintedTexture(Bitmap(2, 2, kGreen), {}, painter(kGreen));
    MeshRenderer& near = Floor({.shader = shaders::kUnlit, .texture = shown}, 500, 1);
    MeshRenderer& far = Floor({.shader = shaders::kUnlit, .texture = unseen});
    far.Owner().SetActive(false);
    // Each drawing sees the world from a little higher, so that none is kept as a still picture.
    for (int drawing = 0; drawing <= 60; ++drawing) {
        camera.Owner().SetPosition({0, 10 + 0.01f * static_cast<float>(drawing), 0});
        EXPECT_EQ(Middle(), Pack(kRed));
    }
    EXPECT_EQ(paintings, 0);
    EXPECT_EQ(unseen->Size(), IVec2(2, 2));

    near.Owner().SetActive(false);
    far.Owner().SetActive(true);
    EXPECT_EQ(Middle(), Pack(kGreen));
    EXPECT_EQ(paintings, 1);
}

TEST(Window, LeavesCoresToTheGameButKeepsTheRasteriserThreadsThatThePlayerSet) {
    const char* before = std::getenv("LP_NUM_THREADS");
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    const auto threadsWithAWindow = [] {
        TestEngine engine;
        OpenOffscreenWindow({kSide, kSide});
        const char* threads = std::getenv("LP_NUM_THREADS");
        return threads ? std::string(threads) : std::string();
    };
    unsetenv("LP_NUM_THREADS");
    const std::string chosen = threadsWithAWindow();
    if (std::thread::hardware_concurrency() >= 2) {
        ASSERT_FALSE(chosen.empty());
        EXPECT_GE(std::stoi(chosen), 1);
        EXPECT_LT(std::stoi(chosen), static_cast<int>(std::thread::hardware_concurrency()));
    }
    setenv("LP_NUM_THREADS", "3", 1);
    EXPECT_EQ(threadsWithAWindow(), "3");

    if (kept) {
        setenv("LP_NUM_THREADS", kept->c_str(), 1);
    } else {
        unsetenv("LP_NUM_THREADS");
    }
}

TEST(MeshRenderer, ItsBoundsFollowItsObjectAndANewModel) {
    TestEngine engine;
    const auto box = [](Vec3 center, float side) {
        return Surface{art::MeshBuilder().Box(center, Vec3{side}).Build(), MakeMaterial({})};
    };
    SceneObject& crate = CreateObject("Crate");
    MeshRenderer& renderer = AddModel(crate, {box(Vec3{0}, 2), box({3, 0, 0}, 2)});
    const auto expect = [&](Vec3 min, Vec3 max) {
        EXPECT_LT(Distance(renderer.WorldBounds().min, min) + Distance(renderer.WorldBounds().max, max), 1e-4f);
    };
    expect({-1, -1, -1}, {4, 1, 1});
    crate.SetPosition({0, 10, 0});
    expect({-1, 9, -1}, {4, 11, 1});
    renderer.SetModel({box(Vec3{0}, 6)});
    expect({-3, 7, -3}, {3, 13, 3});
}

TEST(Bitmap, SurvivesPngAndRefusesDamagedOrHugeFiles) {
    Bitmap bitmap(3, 2, kRed);
    bitmap.At(2, 1) = {1, 2, 3, 4};
    const std::string png = bitmap.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png).value().Pixels(), bitmap.Pixels());

    for (const std::string& bad :
         {std::string(), png.substr(0, 40), std::string("\xFF\xD8\xFF\xE0"), Bitmap(9000, 1).EncodePng()}) {
        EXPECT_FALSE(Bitmap::Decode(bad));
    }
}

TEST(Bitmap, ADrawingPaintedInBandsIsTheDrawingPaintedWhole) {
    const auto drawing = [](std::string_view size) {
        return fmt::format(
            "<svg xmlns='http://www.w3.org/2000/svg' {}><defs><linearGradient id='sky' x1='0' y1='0' "
            "x2='0' y2='1'><stop offset='0' stop-color='#1050A0'/><stop offset='1' "
            "stop-color='#A0D0F0'/></linearGradient></defs><rect width='200' height='120' "
            "fill='url(#sky)'/><circle cx='100' cy='60' r='45' fill='#F0C020'/><path "
            "d='M0 100C60 10 140 10 200 40V120H0Z' fill='#30A050'/></svg>",
            size);
    };
    // At 100 pixels a band of twenty rows starts at rows 20 and 40, across the sun, the hill and the sky; at 333 the
    // height is a fraction of a pixel short of 200, which is rounded up.
    const std::string boxed = drawing("width='200' height='120' viewBox='0 0 200 120'");
    for (const int width : {100, 333}) {
        const Bitmap whole = Bitmap::FromSvg(boxed, width).value();
        const Bitmap banded = Bitmap::FromSvgInBands(boxed, width, 3).value();
        ASSERT_EQ(banded.Width(), whole.Width());
        ASSERT_EQ(banded.Height(), whole.Height());
        int differing = 0;
        for (size_t i = 0; i < whole.Pixels().size(); ++i) {
            const Color32 a = whole.Pixels()[i];
            const Color32 b = banded.Pixels()[i];
            const int most =
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            differing += most > 2;
            ASSERT_LT(most, 64) << width << " " << i;
        }
        EXPECT_LT(differing, width / 5) << width;
    }

    // Sizes in other units, or no box, are painted whole.
    for (const std::string_view size :
         {"width='200px' height='120px' viewBox='0 0 200 120'", "width='200' height='120'"}) {
        const std::string other = drawing(size);
        EXPECT_EQ(Bitmap::FromSvgInBands(other, 100, 3).value().Pixels(), Bitmap::FromSvg(other, 100).value().Pixels())
            << size;
    }
}

TEST(ParticleSystem, OneRunEmitsItsRateAndBurstsAndThenDiesDown) {
    TestEngine engine;
    auto& system = engine.Spawn<ParticleSystem>([](ParticleSystem& each) {
        each.loops = false;
        each.bursts = {{0, 5, 5}};
        each.lifetime = {2, 2};
    });
    engine.Run(1.5f);
    EXPECT_NEAR(system.Particles().size(), 15, 1);
    system.maxParticles = 20;
    system.Emit(100);
    EXPECT_EQ(system.Particles().size(), 20u);
    engine.Run(2.1f);
    EXPECT_TRUE(system.Particles().empty());
}

}  // namespace
}  // namespace busline
