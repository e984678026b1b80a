#pragma once

#include "support/play_session.h"

namespace busline {

/// A new player on the first drive, who does what the screen asks. Each call fails the test when it cannot.
class Newcomer {
public:
    explicit Newcomer(PlaySession& play) : play(play) {}

    /// Called with a name for each screen, while it waits for the player.
    std::function<void(const std::string& screen)> look = [](const std::string&) {};

    /// From the start of the game, through the camera intro and the two panels.
    void GetIn(const std::string& language) const;
    /// Starts the engine and leaves the tutorial's welcome.
    void StartLessons() const;
    /// Waits for one of the steps 2 to 6 and does what it asks, with the mouse or a key.
    void DoStep(int step) const;
    /// The steps from `first` on, until the overlay has gone.
    void FinishLessons(int first = 2) const;
    [[nodiscard]] bool WaitForStep(int step) const;

private:
    void Steer() const;

    PlaySession& play;
};

}  // namespace busline
