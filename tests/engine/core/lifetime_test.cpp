/*
 * Runs objects through a test engine frame by frame and checks when their callbacks, handlers,
 * timers and routines begin and end. A Witness writes its lifecycle callbacks into the fixture's
 * journal, which the tests compare with the expected order. Elsewhere counters show whether a
 * timer or routine still runs, and a Ref tells whether its object still exists after a step.
 */
#include <gmock/gmock.h>

#include "engine/core/background.h"
#include "engine/core/scenes.h"
#include "support/test_engine.h"

namespace busline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes its callbacks into a shared journal.
class Witness : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::function<void()> onFrame = [] {};

private:
    void Note(const char* call) const { journal->push_back(Owner().Name() + " " + call); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { onFrame(); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class Lifetime : public testing::Test {
protected:
    Witness& Watch(SceneObject& object) {
        // Note dereferences the journal without a check, so the pointer is set in the setup
        // function, before OnCreate can write through it.
        return object.Add<Witness>([&](Witness& witness) { witness.journal = &journal; });
    }

    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    // Declared before the engine and so destroyed after it: a witness that goes down with the
    // engine still has a journal to write to.
    std::vector<std::string> journal;
    TestEngine engine;
};

Routine CountFrames(int* frames) {
    // The count rises only once a wait is over, so starting the routine adds nothing by itself.
    for (;; ++*frames) co_await NextFrame();
}

TEST_F(Lifetime, ATemplateIsWholeBeforeAnyCallbackAndInactivePartsWait) {
    SceneObject& bus = Instantiate([&](SceneObject& root) {
        root.SetName("bus");
        Watch(root);
        Watch(root.AddChild("door"));
        // Switched off while the template is still being built, so the step below must bring it no
        // callback.
        Watch(root.AddChild("spare")).Owner().SetActive(false);
        EXPECT_THAT(journal, IsEmpty());
        EXPECT_EQ(FindFirst<Witness>(Inactive::Include), nullptr);
    });
    engine.Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("bus create", "door create", "bus enable", "door enable", "bus start", "door start"));

    bus.FindChild("spare")->SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("spare create", "spare enable"));
}

TEST_F(Lifetime, AnObjectDestroyedInItsOwnCallbackLastsToTheEndOfTheFrame) {
    const Ref<Witness> witness = Watch(CreateObject("bus"));
    const Ref<SceneObject> door = witness->Owner().AddChild("door");
    witness->onFrame = [&] {
        Destroy(&witness->Owner());
        Destroy(door);
        EXPECT_TRUE(witness && door);
    };
    engine.Step(2);
    EXPECT_FALSE(witness || door);
    EXPECT_THAT(journal, ElementsAre("bus create", "bus enable", "bus start", "bus disable", "bus destroy"));
    EXPECT_THROW(witness->IsEnabled(), std::logic_error);
}

TEST_F(Lifetime, HandlersTimersAndRoutinesEndWithAnOwnerThatItsOwnHandlerDestroys) {
    Event<int> arrived;
    int calls = 0;
    Component& owner = engine.Spawn<Component>();
    arrived.Add(&owner, [&] { Destroy(&owner.Owner()); });
    owner.Every(0.1f, [&] { ++calls; }, 0.1f);
    owner.Start(CountFrames(&calls));

    arrived.Raise(1);
    engine.Step();
    // Reset after the step, so that only calls made once the owner is gone count. A live timer
    // alone would add about ten in the second that follows.
    calls = 0;
    engine.Run(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(arrived.HandlerCount(), 0);
}

TEST_F(Lifetime, AHandlerMayRemoveLaterOnesAndDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    Component& first = engine.Spawn<Component>();
    Component& second = engine.Spawn<Component>();
    event->Add(&first, [&] {
        event->Remove(&second);
        // Ends the event while its own Raise is still running. It comes last because the handler
        // can touch nothing of the event afterwards.
        event.reset();
    });
    event->Add(&second, [] { FAIL(); });
    event->Raise();
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsOwnCallback) {
    int frames = 0;
    Watch(CreateObject("faulty")).onFrame = [] { Ref<SceneObject>()->SetActive(false); };
    Watch(CreateObject("sound")).onFrame = [&] { ++frames; };
    engine.Step(3);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(engine.log.Count("an empty Ref (busline::SceneObject*)"), 3);
    engine.log.Clear();
}

TEST_F(Lifetime, AnUnloadEndsRoutinesAndTheirWorkButSparesWhatIsKept) {
    int sceneFrames = 0;
    int keptFrames = 0;
    Scenes::SetBuildList({{"Menu", [](Scene&) {}}});
    Component& inScene = engine.Spawn<Component>();
    Component& kept = engine.Spawn<Component>();
    KeepAcrossLoads(kept.Owner());
    inScene.Start(CountFrames(&sceneFrames));
    kept.Start(CountFrames(&keptFrames));

    std::atomic<bool> mayFinish = false;
    const auto work = Background::Run([&](const std::stop_token&) {
        // Blocks until the flag is no longer false, which keeps the work unfinished until the
        // scene has been unloaded.
        mayFinish.wait(false);
        return 7;
    });
    work.WhenDone(&inScene, [](const auto&) { FAIL(); });
    Scenes::Load("Menu");
    Engine::Current().Frame(0.01f);
    mayFinish = true;
    mayFinish.notify_one();
    engine.Step(3);

    EXPECT_EQ(work.Result(), 7);
    EXPECT_EQ(sceneFrames, 0);
    // One direct Frame and three steps make four. The scene's counter stays at 0 because the load
    // takes its owner before the first resume.
    EXPECT_EQ(keptFrames, 4);
}

class Wallet : public Singleton<Wallet> {
public:
    static inline Static<int> opened{10};
    static inline StaticEvent<> Changed;

private:
    void OnCreate() override {
        // Only the first wallet's claim succeeds, so two wallets raise the count from 10 to 11 and
        // not to 12.
        if (ClaimAcrossLoads()) ++*opened;
    }
};

TEST_F(Lifetime, ARestartInOneProcessForgetsEveryStatic) {
    // Lives on past the restart, so the handler count of 0 below is the restart's doing and not
    // the end of the handler's owner.
    Tracked outsider;
    Wallet::Changed.Add(&outsider, [] {});
    const Wallet& first = engine.Spawn<Wallet>();
    const Ref<Wallet> second = engine.Spawn<Wallet>();
    Time::SetScale(0);
    engine.Step();
    EXPECT_EQ(Wallet::Instance(), &first);
    EXPECT_FALSE(second);
    EXPECT_EQ(*Wallet::opened, 11);

    engine.Restart();
    EXPECT_EQ(Wallet::Instance(), nullptr);
    EXPECT_EQ(*Wallet::opened, 10);
    EXPECT_EQ(Wallet::Changed.HandlerCount(), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace busline
