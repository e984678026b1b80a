/*
 * Places boxes around a tagged bus and checks which of them two managers switch on or off. One
 * loader works on children named like Chunk_0_-1, using zones around the bus or a plain radius,
 * and spreads its changes over frames; the other picks buildings under a parent by several signs
 * and uses two radii. Both keep a gap between switching on and switching off, so a chunk's earlier
 * state matters to the result. Merging a chunk's meshes is tested here as well.
 */
#include <gmock/gmock.h>

#include "art/tools/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/shell/chunks/chunk_authoring.h"
#include "game/shell/chunks/chunk_loader.h"
#include "game/shell/chunks/city_chunk_manager.h"
#include "support/test_engine.h"

namespace busline {
namespace {

class Chunks : public testing::Test {
protected:
    // The tag is how the managers find the bus; clearing it leaves them without a player.
    Chunks() { bus.SetTag(kPlayerTag); }

    // The box is centred on the object, so a side of 10 reaches 5 units each way.
    SceneObject& AddBox(SceneObject& parent, std::string name, Vec3 place, float side = 10) {
        SceneObject& object = parent.AddChild(std::move(name), place);
        AddModel(object, {{art::MeshBuilder().Box(Vec3{0}, Vec3{side}).Build(), stone}});
        return object;
    }

    SceneObject& AddChunk(Vec3 place, bool isOn, float side = 10) {
        // The first number is the count of children so far, so the third chunk is Chunk_2_-1. The
        // minus sign makes the loader accept a negative index.
        SceneObject& chunk = AddBox(root, fmt::format("Chunk_{}_-1", root.Children().size()), place, side);
        chunk.SetActive(isOn);
        return chunk;
    }

    int ChunksOn() const {
        return static_cast<int>(std::ranges::count_if(root.Children(), &SceneObject::IsActiveSelf));
    }

    // Members are built in the order declared, and the ones below create their objects in this
    // engine, so it has to come first.
    TestEngine engine;
    MaterialPtr stone = MakeMaterial({.name = "Stone"});
    SceneObject& bus = CreateObject("Coach");
    SceneObject& root = CreateObject("CityChunker");
};

TEST_F(Chunks, TheLoaderKeepsItsZonesOn) {
    // Straight ahead, a chunk that is off comes on at 219 but not at 221, while one that is on
    // stays on at 250 and goes at 260. The last row lies 400 behind, but its side of 900 reaches
    // 50 past the bus, so it counts as near.
    const struct {
        Vec2 place;
        bool wasOn, isOn, isOnByRadius;
        float side = 10;
    } cases[] = {
        {{0, 219}, false, true, true},   {{0, 221}, false, false, false},     {{0, 250}, true, true, true},
        {{0, 260}, true, false, false},  {{100, -29}, false, true, true},     {{100, -31}, false, false, true},
        {{150, 50}, true, true, true},   {{150, 50}, false, false, true},     {{50, -140}, true, true, true},
        {{60, -140}, true, false, true}, {{0, -400}, false, true, true, 900},
    };
    for (const auto& each : cases) AddChunk(FromPlan(each.place), each.wasOn, each.side);
    auto& loader = engine.Spawn<ChunkLoader>();
    engine.Run(2);
    // Chunks were added in the order of the cases, so the child index is also the case index.
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(root.Children()[i]->IsActiveSelf(), cases[i].isOn) << i;
    // The radius pass starts from the states that the zones left, not from wasOn.
    loader.useSmartCulling = false;
    engine.Run(2);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(root.Children()[i]->IsActiveSelf(), cases[i].isOnByRadius) << i;
}

TEST_F(Chunks, AChunkLeftBehindLingersUnlessItIsTooFar) {
    SceneObject& behind = AddChunk({0, 0, -200}, true);
    SceneObject& far = AddChunk({0, 0, -300}, true);
    Destroy(&AddChunk({0, 0, -300}, true));
    // None of these names has the form Chunk_number_number, so all three stay on at 900 and make
    // up the final count.
    for (const char* name : {"Chunk_1", "Chunk_a_2", "Block_1_2"}) AddBox(root, name, {0, 0, 900});
    engine.Spawn<ChunkLoader>();
    // At 200 behind, the chunk is still on after 1.4 seconds and off by 1.8; at 300 behind it gets
    // no such delay.
    engine.Run(1.4f);
    EXPECT_TRUE(behind.IsActive());
    EXPECT_FALSE(far.IsActive());
    engine.Run(0.4f);
    EXPECT_FALSE(behind.IsActive());
    EXPECT_EQ(ChunksOn(), 3);
}

TEST_F(Chunks, SwitchingIsSpreadOverFramesWithTheNewestActivationsFirst) {
    SceneObject& leaving = AddChunk({0, 0, 900}, true);
    for (int i = 0; i < 10; ++i) AddChunk({0, 0, 20}, false);
    engine.Spawn<ChunkLoader>();
    ASSERT_TRUE(engine.RunUntil([&] { return ChunksOn() > 1; }));
    // Three changes fit in a frame: the leaving chunk plus three new ones makes 4. The last child
    // is among them, so the newest come first.
    EXPECT_EQ(ChunksOn(), 4);
    EXPECT_TRUE(root.Children().back()->IsActive());
    // Two more frames bring six activations, 1 + 9 = 10. The next frame switches on the tenth
    // chunk and only then drops the leaving one, so the count stays 10.
    engine.Step(2);
    EXPECT_EQ(ChunksOn(), 10);
    EXPECT_TRUE(leaving.IsActive());
    engine.Step();
    EXPECT_FALSE(leaving.IsActive());
    EXPECT_EQ(ChunksOn(), 10);
}

TEST_F(Chunks, AWaitingRequestNeverSwitchesOffTheChunkThatTheBusHasReached) {
    SceneObject& reached = AddChunk({0, 0, 900}, true);
    // A limit of zero lets the request to switch off queue up without being carried out. The bus
    // then moves onto the chunk, and raising the limit must not apply the outdated request.
    auto& loader = engine.Spawn<ChunkLoader>([](ChunkLoader& each) { each.maxStateChangesPerFrame = 0; });
    engine.Step(8);
    bus.SetPosition(reached.Position());
    engine.Step(4);
    loader.maxStateChangesPerFrame = 3;
    engine.Step();
    EXPECT_TRUE(reached.IsActive());
}

TEST_F(Chunks, CombiningKeepsTheLookWithOneMeshForEachMaterial) {
    SceneObject& chunk = root.AddChild("Chunk_0_0", {100, 0, 0}, Yaw(90));
    SceneObject& house = AddBox(chunk, "House", {0, 0, 20});
    SceneObject& yard = AddBox(chunk, "Yard", {0, 0, 40});
    SceneObject& tree = AddBox(yard, "Big TREE", Vec3{0}, 2);
    AddBox(chunk, "Hidden", {0, 50, 0}).Get<MeshRenderer>()->SetEnabled(false);
    chunk.Add<SafeChunkCombiner>().CombineChunk();

    const auto* combined = chunk.FindChild("Combined_Stone")->Get<MeshRenderer>();
    // House and yard give 12 triangles each. The tree is left out by its name in any letter case,
    // and the hidden box because its renderer is off.
    EXPECT_EQ(combined->GetModel()[0].mesh->TriangleCount(), 24);
    // The quarter turn points the chunk's local z along world x, so the boxes sit at x 120 and 140
    // and their middle is 130.
    EXPECT_LT(Distance(combined->WorldBounds().Center(), Vec3{130, 0, 0}), 0.01f);
    EXPECT_FALSE(house.IsActive());
    // The yard only loses its renderer; switching the whole object off would hide the tree beneath
    // it.
    EXPECT_FALSE(yard.Get<MeshRenderer>()->IsActiveAndEnabled());
    EXPECT_TRUE(tree.IsActive());
}

TEST_F(Chunks, TheRadiusManagerPicksItsChunks) {
    SceneObject& town = CreateObject("Town");
    const Vec3 far{0, 0, 500};
    SceneObject& named = AddBox(town, "big HOUSE", far);
    SceneObject& marked = AddBox(town, "Wall", far);
    marked.Add<StaticMarker>();
    SceneObject& tagged = AddBox(town, "Mill", far);
    tagged.SetTag("Building");
    SceneObject& shielded = AddBox(town, "Road", far, 1);
    shielded.SetLayer(Layer::Ground);
    // These must stay on at the same distance: a small shop, a plain cloud, a house outside the
    // town, a block without a model and a road on a protected layer.
    const std::array ignored{&AddBox(town, "Shop", far, 2), &AddBox(town, "Cloud", far), &AddBox(root, "House", far),
                             &town.AddChild("Block", far), &shielded};
    auto& manager = engine.Spawn<CityChunkManager>([&](CityChunkManager& each) {
        each.cityParent = town;
        // The second name belongs to no known layer and must not upset the setup.
        each.protectedLayerNames = {"Ground", "Unheard of"};
    });
    engine.Run(1.5f);

    for (const SceneObject* chunk : {&named, &marked, &tagged}) EXPECT_FALSE(chunk->IsActive()) << chunk->Name();
    for (const SceneObject* other : ignored) EXPECT_TRUE(other->IsActive()) << other->Name();
    // Three of the four counted chunks are off, so one of the objects that stay on is a chunk too.
    EXPECT_EQ(manager.GetTotalChunkCount(), 4);
    EXPECT_EQ(manager.GetActiveChunkCount(), 1);
}

TEST_F(Chunks, BetweenTheRadiiAChunkKeepsItsState) {
    SceneObject& chunk = AddChunk({0, 0, 5}, true);
    auto& manager = engine.Spawn<CityChunkManager>();
    // The box spans z 0 to 10, so each distance is measured to its near face. It goes off past
    // 200, is still off at 151 and returns at 149.
    for (const auto [distance, isOn] : {std::pair{199.0f, true}, {201.0f, false}, {151.0f, false}, {149.0f, true}}) {
        bus.SetPosition({0, 0, -distance});
        engine.Run(0.5f);
        EXPECT_EQ(chunk.IsActive(), isOn) << distance;
    }
    manager.SetRadius(150, 160);
    // Asked for 160, the manager keeps 170, which is 20 beyond the enabling radius of 150.
    EXPECT_EQ(manager.disableRadius, 170);
}

TEST_F(Chunks, WithoutABusNothingIsSwitched) {
    bus.SetTag("");
    AddChunk({0, 0, 900}, true);
    engine.Spawn<CityChunkManager>();
    engine.Spawn<ChunkLoader>();
    engine.Run(2);
    EXPECT_EQ(ChunksOn(), 1);
    // One message in two seconds shows that the missing bus is not reported again each frame.
    EXPECT_EQ(engine.log.Count("Could not find player!"), 1);
}

}  // namespace
}  // namespace busline
