/*
 * Starts routines on one owner and checks when they resume and how they end, by the order of the
 * notes they leave in a shared journal. A routine runs up to its first wait within Start; the
 * engine's steps then carry it on. Awaiting a Task brings its value or exception into the awaiting
 * routine, while awaiting a RoutineHandle only waits for the other to end.
 */
#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace busline {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

Routine NoteAfter(Wait wait, Journal* journal, std::string note) {
    co_await Wait(std::move(wait));  // Awaited in place, as the game writes its waits: the routine takes it over.
    journal->push_back(note);
}

Task<int> Answer(bool throws) {
    co_await NextFrame();
    // Thrown after a wait, so the exception arises in a resumed frame and reaches Ask through its
    // co_await.
    if (throws) throw std::runtime_error("no answer");
    co_return 42;
}

Routine Ask(bool throws, Journal* journal) {
    journal->emplace_back("asked");
    journal->push_back(std::to_string(co_await Answer(throws)));
}

Routine SwitchOff(SceneObject* object, Journal* journal) {
    object->SetActive(false);
    journal->emplace_back("ran on");
    // The routine was stopped by the line that switched its object off, so this wait is where it
    // ends; an \"asked\" in the journal would show that it went on.
    co_await Ask(false, journal);
}

Routine WaitFor(RoutineHandle other, Journal* journal) {
    co_await other;
    journal->emplace_back("waited");
}

class Routines : public testing::Test {
protected:
    Journal journal;
    TestEngine engine;
    Component& owner = engine.Spawn<Component>();
};

TEST_F(Routines, ResumeInFrameOrder) {
    // Long enough for the single step below to contain a physics step, without which \"physics\"
    // would be missing.
    engine.frameTime = 0.025f;
    // Started first though it resumes last: the journal has to follow the phases of a frame, not
    // the order of starting.
    owner.Start(NoteAfter(EndOfFrame(), &journal, "end of frame"));
    owner.Start(NoteAfter(NextFrame(), &journal, "frame"));
    owner.After(0, [&] { journal.emplace_back("timer"); });
    owner.Start(NoteAfter(NextPhysicsStep(), &journal, "physics"));
    engine.Step();
    EXPECT_THAT(journal, ElementsAre("physics", "timer", "frame", "end of frame"));
}

TEST_F(Routines, APauseHoldsGameTimeOnly) {
    owner.Start(NoteAfter(Seconds(1), &journal, "game"));
    owner.Start(NoteAfter(RealSeconds(1), &journal, "real"));
    Time::SetScale(0);
    // A real second takes sixty steps here, so nothing may have resumed after 59.
    engine.Step(59);
    EXPECT_TRUE(journal.empty());
    engine.Step();
    EXPECT_THAT(journal, ElementsAre("real"));

    Time::SetScale(2);
    // At double speed thirty steps of a sixtieth of a second make one second of game time, the
    // whole wait, as the pause counted for nothing.
    engine.Step(30);
    EXPECT_THAT(journal, ElementsAre("real", "game"));
}

TEST_F(Routines, AnAwaitedTaskHandsOverItsResultOrItsException) {
    const RoutineHandle failing = owner.Start(Ask(true, &journal));
    owner.Start(Ask(false, &journal));
    owner.Start(WaitFor(failing, &journal));
    EXPECT_THAT(journal, ElementsAre("asked", "asked"));
    engine.Step();
    // The failed routine leaves no answer, yet the one waiting for it is resumed as after a normal
    // end.
    EXPECT_THAT(journal, ElementsAre("asked", "asked", "42", "waited"));
    EXPECT_EQ(engine.log.Count("no answer"), 1);
    engine.log.Clear();
}

TEST_F(Routines, OneThatStopsItselfInItsFirstStepEndsAtItsNextWait) {
    const RoutineHandle handle = owner.Start(SwitchOff(&owner.Owner(), &journal));
    // Switching the object on again at once must not revive the routine that was stopped.
    owner.Owner().SetActive(true);
    engine.Step(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(journal, ElementsAre("ran on"));
}

TEST_F(Routines, ARepeatingTimerDoesNotDriftAndMayCancelItself) {
    int ticks = 0;
    const auto tick = [&] {
        if (++ticks == 100) owner.CancelTimers();
    };
    owner.Every(0.04f, tick, 0.04f);
    owner.SetEnabled(false);
    engine.Run(2.01f);
    // 2.01 / 0.04 gives 50 whole ticks. Frames do not divide 0.04 evenly, so a timer that counted
    // anew from each late tick would wait three frames, 0.05 seconds, and reach only 40. The count
    // also shows that a disabled component keeps its timers.
    EXPECT_EQ(ticks, 50);
    engine.Run(10);
    EXPECT_EQ(ticks, 100);
}

}  // namespace
}  // namespace busline
