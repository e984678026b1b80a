#pragma once

#include <functional>
#include <utility>

namespace busline {

/// Something that a routine has taken (the bus, the time scale, the controls) and gives back when the hold goes.
/// A routine's frame is freed however it ends, at its last line, stopped with its component or destroyed with its
/// scene, so a hold that lives in the frame is always let go.
class [[nodiscard]] Hold {
public:
    Hold() = default;
    explicit Hold(std::function<void()> release) : release(std::move(release)) {}
    Hold(Hold&& other) noexcept : release(std::exchange(other.release, {})) {}
    Hold(const Hold&) = delete;

    Hold& operator=(Hold&& other) noexcept {
        Release();
        release = std::exchange(other.release, {});
        return *this;
    }

    Hold& operator=(const Hold&) = delete;

    ~Hold() { Release(); }

    /// Gives it back now; the hold is empty afterwards.
    void Release() {
        if (const auto giveBack = std::exchange(release, {})) giveBack();
    }

    /// Passes what it holds to whoever gives it back in its own time: nothing is given back here.
    void HandOver() { release = {}; }

    bool IsHeld() const { return static_cast<bool>(release); }

private:
    std::function<void()> release;
};

}  // namespace busline
