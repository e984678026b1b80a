/*
 * Turns SDL events into the game's own and pushes them to Input. ReportInput picks by event type;
 * keys go through KeyAt, while mouse and touch positions both end in ToPixels, which makes them
 * screen pixels counted from the bottom left. Events without a match are dropped. Positions are
 * scaled by the size in `screen`, so that must be current when an event is reported.
 */
#include "engine/device/sdl_input.h"

#include <optional>

#include "engine/device/screen.h"

namespace busline {
namespace {

constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_0, Key::Digit0},       {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},        {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},  {SDL_SCANCODE_LSHIFT, Key::Shift},  {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control},  {SDL_SCANCODE_RCTRL, Key::Control}, {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape}};

Key After(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

/// By place on the keyboard, so that the driving keys work with any layout, a Sinhala one too.
std::optional<Key> KeyAt(SDL_Scancode code) {
    // Relies on Key listing A to Z, and Digit1 to Digit9, without gaps: SDL_SCANCODE_D is 3 past
    // A, so it gives the key 3 after Key::A. 0 is in the table instead, because SDL places it
    // after 9.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return After(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return After(Key::Digit1, code - SDL_SCANCODE_1);
    for (const auto& [named, key] : kNamedKeys) {
        if (named == code) return key;
    }
    return std::nullopt;
}

/// From fractions of the window, counted from its top left.
Vec2 ToPixels(float x, float y) { return Vec2{x, 1 - y} * Vec2{screen->size}; }

Vec2 MouseAt(int x, int y, SDL_Window* window) {
    IVec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // The window's size may be in other units than pixels, so the place becomes a fraction first.
    // Half a unit aims at the middle, and the max avoids dividing by 0. In a 640x360 window with a
    // 1280x720 screen, 0,0 gives 1,719.
    const Vec2 fraction = (Vec2{x, y} + 0.5f) / Vec2{glm::max(size, 1)};
    return ToPixels(fraction.x, fraction.y);
}

void ReportKey(const SDL_KeyboardEvent& event) {
    const auto key = KeyAt(event.keysym.scancode);
    if (!key) return;
    if (event.state == SDL_PRESSED) {
        Input::Push(input::KeyDown{*key, event.repeat != 0});
    } else {
        Input::Push(input::KeyUp{*key});
    }
}

void ReportFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touch pad moves the mouse.
    const Vec2 position = ToPixels(event.x, event.y);
    // SDL's finger ids have 64 bits; the mask keeps the low 31, so the int is never negative.
    const auto id = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
    if (event.type == SDL_FINGERDOWN) Input::Push(input::PointerDown{position, id});
    if (event.type == SDL_FINGERMOTION) Input::Push(input::PointerMove{position, id});
    if (event.type == SDL_FINGERUP) Input::Push(input::PointerUp{position, id});
}

}  // namespace

void ReportInput(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return ReportKey(event.key);
        // Typed text comes apart from KeyDown: it follows the keyboard layout, while the key goes
        // by place.
        case SDL_TEXTINPUT: return Input::Push(input::Text{event.text.text});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return ReportFinger(event.tfinger);
        case SDL_MOUSEMOTION: return Input::Push(input::PointerMove{MouseAt(event.motion.x, event.motion.y, window)});
        case SDL_MOUSEWHEEL: return Input::Push(input::Scroll{event.wheel.preciseY});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 position = MouseAt(event.button.x, event.button.y, window);
            if (event.button.state == SDL_PRESSED) return Input::Push(input::PointerDown{position});
            return Input::Push(input::PointerUp{position});
        }
        case SDL_SENSORUPDATE: {
            // The sensor reads the push against gravity.
            const float* push = event.sensor.data;
            // In units of standard gravity, with x and y turned round and z kept: a reading of 0,
            // 9.80665, 0 gives 0, -1, 0.
            return Input::Push(input::Gravity{Vec3{-push[0], -push[1], push[2]} / SDL_STANDARD_GRAVITY});
        }
        default: return;
    }
}

}  // namespace busline
