/*
 * Follows content from a manifest through packing, serving, download and cache to objects in a
 * scene. The fixture packs a small source folder, serves it with a real game server and puts a
 * scripted proxy in front, which counts requests and can answer with broken replies. The game
 * under test knows only the proxy's address. Many tests then look into the cache folder, because a
 * failed download must leave nothing there and a good one must survive a restart.
 */
#include "engine/content/content.h"

#include <gmock/gmock.h>

#include "engine/content/bundle.h"
#include "engine/content/packer.h"
#include "engine/core/files.h"
#include "server/game_server.h"
#include "support/scripted_server.h"
#include "support/test_engine.h"

namespace busline {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kCatalog = "/content/catalog.json";
const std::string kHills = "/content/hills.bundle";
// Hills and grass depend on each other, so whatever gathers dependencies must cope with a cycle.
// Hills and hut share a bundle and a label, so asking for either must not count that bundle twice.
const std::string kManifest = R"({"catalog": "catalog.json", "entries": [
    {"key": "hills", "name": "Hill Map", "kind": "map", "bundle": "hills", "file": "layout", "labels": ["maps"],
     "dependencies": ["grass"]},
    {"key": "hut", "kind": "piece", "bundle": "hills", "file": "pieces/hut", "labels": ["maps"]},
    {"key": "grass", "kind": "texture", "bundle": "textures", "file": "grass", "dependencies": ["hills"]}]})";

void Write(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The call returns an error that is empty on success. The assertion leaves only this function,
    // so a test goes on after a failed write.
    ASSERT_FALSE(WriteFileAtomically(path, bytes));
}

class ContentDelivery : public testing::Test {
protected:
    ContentDelivery() {
        // The server and the proxy already exist here, since members are built before the
        // constructor's body; the folder they serve is filled only now, but before the game
        // starts.
        Write(source / "manifest.json", kManifest);
        Write(source / "hills/layout", "Hatton");
        Write(source / "hills/pieces/hut", "Roof");
        Write(source / "textures/grass", std::string(300000, 'g'));
        PackContent(source, served);
        StartGame();
    }

    void StartGame() {
        // A restart keeps the cache on disk, but the catalog's address and the loaders are set
        // anew each time.
        engine.Restart();
        Content::SetDefaultCatalog(proxy.Url(kCatalog));
        Content::RegisterSceneLoader("map", [](const ContentAsset& asset, PrepareProgress&) -> SceneBuilder {
            // Grass lies in another bundle, so loading hills also needs the textures bundle at
            // hand.
            asset.Read("grass");
            // The loader only prepares; the function it returns makes the objects. The text of the
            // file becomes the object's name, which is how the tests find Hatton, and Roof for a
            // piece.
            return [town = asset.Data()](Scene& scene) { scene.Create(town); };
        });
        Content::RegisterTemplateLoader("piece", [](const ContentAsset& asset, PrepareProgress&) -> ObjectTemplate {
            return [part = asset.Data()](SceneObject& root) { root.AddChild(part); };
        });
    }

    template <class T>
    Operation<T> Finish(const Operation<T>& operation) {
        float progress = 0;
        EXPECT_TRUE(engine.RunUntil([&] {
            // exchange stores the new progress and returns the one before, so a step back, say
            // from 0.4 to 0.3, fails.
            EXPECT_GE(operation.Progress(), std::exchange(progress, operation.Progress()));
            return operation.IsDone();
        }));
        return operation;
    }

    int64_t ToFetch(const std::string& key) { return Finish(Content::DownloadSize({key})).Result(); }
    int64_t SizeOf(const char* bundle) const { return static_cast<int64_t>(fs::file_size(served / bundle)); }
    fs::path Cache() const { return Engine::Current().DataPath() / "content"; }

    // The order of these members matters: the paths need the folder, the server needs the paths
    // and the proxy needs the server's address. They are destroyed in reverse, so the engine goes
    // first and the folder last.
    TempFolder folder;
    fs::path source = folder.Path() / "source";
    fs::path served = folder.Path() / "served";
    GameServer server{{.dataFolder = folder.Path() / "server", .contentFolder = served}};
    ScriptedServer proxy{server.Url()};
    TestEngine engine;
};

TEST_F(ContentDelivery, DownloadsOnceAndPlaysFromTheCacheAfterARestart) {
    // The label covers hills and hut, which share one bundle that counts once; the textures come
    // in as a dependency of hills. Hut alone needs no textures.
    EXPECT_EQ(ToFetch("maps"), SizeOf("hills.bundle") + SizeOf("textures.bundle"));
    EXPECT_EQ(ToFetch("hut"), SizeOf("hills.bundle"));
    // Still under way when the next download asks for the same bundle. Both must succeed on the
    // single request counted below.
    const Operation<> rival = Content::Download({"hut"});
    EXPECT_TRUE(Finish(Content::Download({"hills", "maps"})).Succeeded());
    EXPECT_TRUE(rival.Succeeded());

    StartGame();
    EXPECT_EQ(ToFetch("maps"), 0);
    const Ref<Scene> scene = Finish(Content::LoadScene("hills")).Result();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->Name(), "Hill Map");
    EXPECT_TRUE(FindNamed("Hatton"));
    EXPECT_EQ(proxy.Requests(kHills).size(), 1);

    Finish(Content::UnloadScene(scene));
    EXPECT_FALSE(FindNamed("Hatton"));
    // Clearing the hut removes the whole bundle it lies in, and so hills with it, but leaves the
    // textures.
    EXPECT_TRUE(Finish(Content::ClearCache({"hut"})).Succeeded());
    EXPECT_EQ(ToFetch("maps"), SizeOf("hills.bundle"));
}

TEST_F(ContentDelivery, InstantiatesOnlyWhereThereIsStillAPlace) {
    const Ref<SceneObject> hut = Finish(Content::Instantiate("hut")).Result();
    ASSERT_TRUE(hut);
    EXPECT_EQ(hut->Name(), "hut");
    EXPECT_TRUE(hut->FindChild("Roof"));

    const auto orphan = Content::Instantiate("hut", hut);
    // The parent goes while the second hut is still on its way. That one has to fail and must not
    // leave a loose Roof in the world.
    Content::ReleaseInstance(hut);
    EXPECT_FALSE(Finish(orphan).Succeeded());
    EXPECT_FALSE(FindNamed("Roof"));
}

TEST_F(ContentDelivery, KnowsItsKeysAndLabelsAndFailsOnOthers) {
    EXPECT_EQ(Finish(Content::Locations("maps")).Result().size(), 2);
    EXPECT_THAT(Content::AllKeys(), ElementsAre("grass", "hills", "hut", "maps"));
    // Asking where an unknown key lies is no error, whereas asking for its download size is one
    // that names the key.
    EXPECT_TRUE(Finish(Content::Locations("moon")).Succeeded());
    EXPECT_THAT(Finish(Content::DownloadSize({"hills", "moon"})).Error(), HasSubstr("moon"));
    // No scene loader is registered for the kind of grass, and the error has to name that kind.
    EXPECT_THAT(Finish(Content::LoadScene("grass")).Error(), HasSubstr("texture"));
}

TEST_F(ContentDelivery, AFailedDownloadLeavesNothingAndALaterOneSucceeds) {
    const std::string whole = ReadFile(served / "hills.bundle").value();
    // In turn: a reply cut short, a refusal, one changed letter at the same length, which the size
    // cannot reveal, then too many bytes and none.
    const std::vector<ScriptedReply> replies = {{.body = whole, .isCutOff = true},
                                                {.code = 403},
                                                {.body = ReplaceAll(whole, "Roof", "Root")},
                                                {.body = whole + "more"},
                                                {.body = ""}};
    for (const ScriptedReply& reply : replies) {
        proxy.Once(kHills, reply);
        EXPECT_FALSE(Finish(Content::Download({"hut"})).Succeeded());
        EXPECT_TRUE(fs::is_empty(Cache()));
    }

    // Writing to /dev/full fails as on a full disk. The link stands where the unfinished download
    // is written, and the failure has to clear it away as well, or the next attempt would run into
    // it again.
    fs::create_symlink("/dev/full", Cache() / "hills.bundle.part");
    EXPECT_FALSE(Finish(Content::Download({"hut"})).Succeeded());
    EXPECT_TRUE(fs::is_empty(Cache()));
    EXPECT_TRUE(Finish(Content::Download({"hut"})).Succeeded());
}

TEST_F(ContentDelivery, ADamagedCopyIsFetchedAgain) {
    Finish(Content::Download({"hut"}));
    // Root is as long as Roof, so the damage shows only in the checksum, not in the size of the
    // file.
    Write(Cache() / "hills.bundle", ReplaceAll(ReadFile(Cache() / "hills.bundle").value(), "Roof", "Root"));
    EXPECT_EQ(ToFetch("hut"), SizeOf("hills.bundle"));
    const ContentAssetPtr hut = Finish(Content::LoadAsset("hut")).Result();
    ASSERT_TRUE(hut);
    EXPECT_EQ(hut->Data(), "Roof");
}

TEST_F(ContentDelivery, RefusesAWrongChecksumAndAPathThatLeavesTheCache) {
    const std::string catalog = ReadFile(served / "catalog.json").value();
    const std::string bundle = ReadFile(served / "hills.bundle").value();
    // With the forged name, the bundle's address leaves /content as well. Answering there with the
    // real bytes makes sure that the refusal is not just for want of a file.
    proxy.Always("/hills.bundle", {.body = bundle});
    for (const std::string& forged : {ReplaceAll(catalog, Sha256(bundle), Sha256("another")),
                                      ReplaceAll(catalog, R"(:"hills")", R"(:"../hills")")}) {
        proxy.Once(kCatalog, {.body = forged});
        // The forged catalog itself loads; what must fail is fetching the bundle it describes.
        EXPECT_TRUE(Finish(Content::LoadCatalog(proxy.Url(kCatalog))).Succeeded());
        EXPECT_FALSE(Finish(Content::LoadAsset("hut")).Succeeded());
        EXPECT_TRUE(fs::is_empty(Cache()));
        EXPECT_FALSE(fs::exists(Cache() / "../hills.bundle"));
    }
}

TEST_F(ContentDelivery, FollowsACatalogThatFailedAtFirstAndThenChanged) {
    proxy.Once(kCatalog, {.body = "<html>"});
    // The bad reply is served once, so the download after it has to ask for the catalog again
    // instead of holding on to the failure.
    EXPECT_FALSE(Finish(Content::Initialize()).Succeeded());
    EXPECT_TRUE(Finish(Content::Download({"hut"})).Succeeded());
    EXPECT_THAT(Finish(Content::CheckForCatalogUpdates()).Result(), ElementsAre());

    Write(source / "hills/pieces/hut", "Tiles");
    PackContent(source, served);
    Finish(Content::UpdateCatalogs(Finish(Content::CheckForCatalogUpdates()).Result()));
    // The hut's old bundle is in the cache by now, so Tiles shows that the new catalog made the
    // game fetch it again.
    EXPECT_TRUE(Finish(Content::Instantiate("hut")).Result()->FindChild("Tiles"));
}

TEST_F(ContentDelivery, PackingRefusesAManifestThatPromisesTooMuch) {
    // A file that does not exist, a dependency on an unknown key, and a key used twice. Each slip
    // starts from the sound manifest, so they do not add up.
    const std::vector<std::pair<std::string, std::string>> slips = {
        {"pieces/hut", "pieces/barn"}, {R"(["grass"])", R"(["moss"])"}, {R"("key": "hut")", R"("key": "hills")"}};
    for (const auto& [right, wrong] : slips) {
        Write(source / "manifest.json", ReplaceAll(kManifest, right, wrong));
        EXPECT_THROW(PackContent(source, served), std::runtime_error) << wrong;
    }
}

TEST(Bundle, RefusesMalformedBytes) {
    // The space in the name and the line break in the data must both survive the round trip.
    const std::string whole = PackBundle({{"a b", "12\n"}});
    EXPECT_EQ(UnpackBundle(whole).at("a b"), "12\n");
    // Nothing at all, an entry one byte short, a negative length, and a last entry whose heading
    // has no line end.
    for (const std::string& bytes :
         {std::string(), whole.substr(0, whole.size() - 1), whole + "-1 c\n", whole + "0 c"}) {
        EXPECT_THROW(UnpackBundle(bytes), std::runtime_error) << bytes;
    }
}

}  // namespace
}  // namespace busline
