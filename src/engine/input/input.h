#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace busline {

enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Left, Right, Up, Down, Home, End, Space, Enter, Tab, Backspace, Delete, Shift, Control,
    // clang-format on
    Escape,  ///< The phone's back key.
    Count,
};

/// A finger, or the mouse while its left button is down. Positions are pixels from the bottom left.
struct Touch {
    /// `Began` and `Ended` each last a frame of their own, however short the tap.
    enum class Phase { Began, Moved, Stationary, Ended };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame.
};

/// What the player did. The window reports these, and so does a test that plays the game.
namespace input {

inline constexpr int kMouseId = -1;

struct PointerDown {
    Vec2 position;
    int id = kMouseId;
};
struct PointerMove {
    Vec2 position;
    int id = kMouseId;
};
struct PointerUp {
    Vec2 position;
    int id = kMouseId;
};
struct KeyDown {
    Key key;
    bool isRepeat = false;
};
struct KeyUp {
    Key key;
};
struct Text {
    std::string utf8;
};
struct Scroll {
    float notches;  ///< Positive away from the player.
};
/// A reading of the accelerometer, as `Input::Tilt` gives it.
struct Gravity {
    Vec3 g;
};
/// The window lost the keyboard and the pointer: everything is let go.
struct FocusLost {};

using Report = std::variant<PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Scroll, Gravity, FocusLost>;

}  // namespace input

/// The state of the controls, which stays the same all through a frame.
namespace Input {

/// Takes effect at the start of the next frame.
void Push(input::Report report);

/// In the order they came down.
const std::vector<Touch>& Touches();
/// Where the mouse is, pressed or not; off the screen until it has moved.
Vec2 MousePosition();
float ScrollNotches();

bool IsHeld(Key key);
/// Went down or up in this frame. Even the shortest press is held for one frame.
bool WasPressed(Key key);
bool WasReleased(Key key);
/// `WasPressed`, or the keyboard's auto-repeat.
bool WasTyped(Key key);
const std::string& TypedText();

/// Gravity in the screen's frame, in g; x is positive with the right edge down.
/// Without an accelerometer the steering keys tilt it.
Vec3 Tilt();

}  // namespace Input
}  // namespace busline
