/*
 * Gathers reports of what the player did in a queue and turns them, once a frame in the `Input`
 * phase, into one state that holds until the next frame. `Push` only appends to the queue;
 * `Advance` clears what lasted a single frame, then hands the reports in order to the `Take`
 * overloads. An overload that returns false leaves its report at the front and ends the draining
 * for this frame. The remaining functions of `Input` read the resulting state and change nothing.
 */
#include "engine/input/input.h"

#include <bitset>
#include <deque>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/engine.h"

namespace busline {
namespace {

using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

constexpr float kKeyTilt = 0.7f;      ///< g, with a steering key held.
constexpr float kKeyTiltRate = 1.6f;  ///< g a second.

size_t Index(Key key) { return static_cast<size_t>(key); }

/// Turns the reports into the state of one frame. A report that would hide an earlier one of the same frame waits
/// for the next, and so does everything behind it, to keep the order.
class Controls : public System {
public:
    Controls() { During(Phase::Input, &Controls::Advance); }

    std::deque<input::Report> waiting;
    std::vector<Touch> touches;
    Vec2 mouse{-1};
    float scroll = 0;
    Keys held;
    Keys pressed;
    Keys released;
    Keys typed;
    std::string text;
    std::optional<Vec3> gravity;
    float keyTilt = 0;

private:
    void Advance() {
        // A touch that ended stays in the list for the rest of that frame, so that readers see
        // `Ended`, and goes only here. The survivors are then rebuilt without a delta, which sets
        // it back to zero.
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
        for (Touch& touch : touches) touch = {touch.id, Touch::Phase::Stationary, touch.position};
        scroll = 0;
        pressed = released = typed = {};
        text.clear();

        // Press and release of a key queued together: the press is taken now, the release returns
        // false and stays in front, and the next frame, with `pressed` cleared, takes it.
        while (!waiting.empty() && std::visit([this](const auto& report) { return Take(report); }, waiting.front())) {
            waiting.pop_front();
        }

        // Read after the queue is drained, so a key that went down in this frame already steers.
        // Both directions held cancel out to a target of 0.
        const bool left = held[Index(Key::A)] || held[Index(Key::Left)];
        const bool right = held[Index(Key::D)] || held[Index(Key::Right)];
        // From rest to the full 0.7 g takes 0.7 / 1.6, about 0.44 real seconds, and as long back
        // after the key is let go.
        keyTilt = MoveTowards(keyTilt, kKeyTilt * static_cast<float>(right - left), kKeyTiltRate * Time::RealDelta());
    }

    Touch* Find(int id) {
        const auto found = std::ranges::find(touches, id, &Touch::id);
        return found == touches.end() ? nullptr : &*found;
    }

    // Several moves in one frame add up in `delta`, while a report of the same position leaves the
    // touch `Stationary`.
    static void Move(Touch& touch, Vec2 position) {
        if (position == touch.position) return;
        touch.delta += position - touch.position;
        touch.position = position;
        touch.phase = Touch::Phase::Moved;
    }

    bool Take(const input::PointerDown& down) {
        // An id that ended in this frame must wait, or its new touch would hide the ending. A
        // second down for a touch still under way is dropped.
        if (const Touch* same = Find(down.id)) return same->phase != Touch::Phase::Ended;
        const bool isMouse = down.id == input::kMouseId;
        if (isMouse) mouse = down.position;
        // Fingers and the mouse never share the list: whichever came first keeps it, and the
        // other's press is swallowed, though the mouse position is still updated.
        const bool otherKindIsDown = isMouse ? !touches.empty() : Find(input::kMouseId) != nullptr;
        if (!otherKindIsDown) touches.push_back({.id = down.id, .position = down.position});
        return true;
    }

    bool Take(const input::PointerMove& move) {
        Touch* touch = Find(move.id);
        // The frame in which a touch begins keeps its first position and a zero delta; the move
        // counts from the next one.
        if (touch && touch->phase == Touch::Phase::Began) return false;
        if (touch && touch->phase != Touch::Phase::Ended) Move(*touch, move.position);
        if (move.id == input::kMouseId) mouse = move.position;
        return true;
    }

    bool Take(const input::PointerUp& up) {
        // The release carries a last position, which is applied as a move first, so its delta is
        // still seen in the `Ended` frame. The move also refuses for a touch that has just begun,
        // which makes the release wait too.
        if (!Take(input::PointerMove{up.position, up.id})) return false;
        if (Touch* touch = Find(up.id)) touch->phase = Touch::Phase::Ended;
        return true;
    }

    bool Take(const input::KeyDown& down) {
        const size_t key = Index(down.key);
        // A repeat never waits: at a low frame rate a held key would pile them up, and everything else behind them.
        if (!down.isRepeat && (released[key] || typed[key])) return false;
        // Repeats reach only `typed`; `pressed` needs a key that was not yet held.
        typed[key] = true;
        if (!down.isRepeat && !held[key]) pressed[key] = held[key] = true;
        return true;
    }

    bool Take(const input::KeyUp& up) {
        const size_t key = Index(up.key);
        if (pressed[key]) return false;
        // A release without a known press, such as one that follows a loss of focus, is taken but
        // not reported.
        if (held[key]) released[key] = true;
        held[key] = false;
        return true;
    }

    bool Take(const input::Text& entered) {
        text += entered.utf8;
        return true;
    }

    bool Take(const input::Scroll& turn) {
        scroll += turn.notches;
        return true;
    }

    bool Take(const input::Gravity& reading) {
        gravity = reading.g;
        return true;
    }

    bool Take(const input::FocusLost&) {
        const auto isNew = [](const Touch& touch) { return touch.phase == Touch::Phase::Began; };
        // Letting go in the frame of a press would hide that press, so the loss waits like any
        // release.
        if (pressed.any() || std::ranges::any_of(touches, isNew)) return false;
        // The exchange empties `held` as it reports its keys, and `|=` keeps releases already
        // taken in this frame.
        released |= std::exchange(held, {});
        for (Touch& touch : touches) touch.phase = Touch::Phase::Ended;
        mouse = Vec2{-1};
        return true;
    }
};

Controls& State() { return Engine::Get<Controls>(); }

}  // namespace

void Input::Push(input::Report report) { State().waiting.push_back(std::move(report)); }

const std::vector<Touch>& Input::Touches() { return State().touches; }
Vec2 Input::MousePosition() { return State().mouse; }
float Input::ScrollNotches() { return State().scroll; }

bool Input::IsHeld(Key key) { return State().held[Index(key)]; }
bool Input::WasPressed(Key key) { return State().pressed[Index(key)]; }
bool Input::WasReleased(Key key) { return State().released[Index(key)]; }
bool Input::WasTyped(Key key) { return State().typed[Index(key)]; }
const std::string& Input::TypedText() { return State().text; }

Vec3 Input::Tilt() {
    const float x = State().keyTilt;
    // The first accelerometer reading overrides the keys for good, since `gravity` is never
    // emptied. `keyTilt` stays within 0.7 either way, so the root is real and the vector has
    // length 1: 0.7 gives y of about -0.71.
    return State().gravity.value_or(Vec3{x, -std::sqrt(1 - x * x), 0});
}

}  // namespace busline
