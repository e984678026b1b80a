/*
 * Sends random pointer, key, text and scroll input between frames, all drawn from one seeded
 * generator. It remembers which fingers and keys are down, so that a later act on the same one can
 * move or release it.
 */
#include "support/monkey.h"

#include "engine/device/screen.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_system.h"

namespace busline {
namespace {

// W is listed three times, so it comes up in 3 of 17 picks from this list.
constexpr Key kGameKeys[] = {Key::W, Key::W, Key::W, Key::A, Key::S, Key::D,      Key::F,     Key::R,        Key::E,
                             Key::H, Key::L, Key::V, Key::C, Key::M, Key::Escape, Key::Enter, Key::Backspace};
constexpr const char* kScraps[] = {"a", "7",  " ", "<b>", "</color", "{0}", "%s", "\"\\", "ශ්‍රී",
                                   "ා", "🚌", "\n"};

}  // namespace

void Monkey::Play(float seconds) {
    for (int frame = RoundToInt(seconds / clock.frameTime); frame > 0; --frame) {
        while (rng.Chance(0.3f)) Act();
        clock.Step();
    }
    LetGo();
    // These frames let the game take the release before the caller looks at it.
    clock.Step(2);
}

void Monkey::Act() {
    // The bounds below are cumulative: a roll of 60 is past 55 but under 70, so a numbered finger
    // acts and not the mouse.
    const int roll = rng.Int(0, 100);
    if (roll < 55) return UseFinger(input::kMouseId);
    if (roll < 70) return UseFinger(rng.Int(0, 3));
    if (roll < 91) return UseKey();
    if (roll < 96) return Input::Push(input::Text{rng.Pick(kScraps)});
    if (roll < 99) return Input::Push(input::Scroll{rng.Range(-5, 5)});
    LetGo();
}

void Monkey::UseFinger(int finger) {
    if (const auto down = fingersDown.find(finger); down != fingersDown.end()) {
        // The new place is stored as it is sent, so the release comes where the last drag ended.
        if (rng.Chance(0.2f)) return Input::Push(input::PointerMove{down->second = Anywhere(), finger});
        Input::Push(input::PointerUp{down->second, finger});
        fingersDown.erase(down);
        return;
    }
    const Vec2 pixel = rng.Chance(0.8f) ? OnSomeControl() : Anywhere();
    if (const SceneObject* receiver = PressReceiverAt(pixel)) {
        // Returning before the finger is recorded leaves it up, and the spared control gets no
        // press.
        if (std::ranges::count(spared, receiver->Name()) > 0) return;
        touched.insert(receiver->Name());
    }
    Input::Push(input::PointerDown{fingersDown[finger] = pixel, finger});
}

void Monkey::UseKey() {
    const Key key = rng.Chance(0.8f) ? rng.Pick(kGameKeys) : static_cast<Key>(rng.Int(0, static_cast<int>(Key::Count)));
    // `erase` gives 1 for a key that was down, so picking a held key releases it.
    if (keysDown.erase(key)) return Input::Push(input::KeyUp{key});
    keysDown.insert(key);
    Input::Push(input::KeyDown{key});
}

void Monkey::LetGo() {
    // One event stands for all the releases. Both records are emptied with it, or a later act
    // would release what is no longer held.
    Input::Push(input::FocusLost{});
    fingersDown.clear();
    keysDown.clear();
}

/// A little beyond the window too, where a dragged mouse can go.
Vec2 Monkey::Anywhere() { return Vec2{screen->size} * Vec2{rng.Range(-0.1f, 1.1f), rng.Range(-0.1f, 1.1f)}; }

Vec2 Monkey::OnSomeControl() {
    std::vector<Control*> controls = FindAll<Control>();
    rng.Shuffle(controls);
    for (const Control* control : controls) {
        const Vec2 middle = RectOf(control->Owner()).ScreenRect().Center();
        // A control that is covered at its middle does not receive the press there, so it is
        // passed over.
        if (PressReceiverAt(middle) == &control->Owner()) return middle;
    }
    return Anywhere();
}

}  // namespace busline
