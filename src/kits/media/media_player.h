#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/operation.h"

namespace busline {

/// Streams one track of the media store at a time, in the Music group. A call in the wrong state throws.
///
/// The file is read off the main thread. The notices come on it, and never for a track since stopped or replaced.
class MediaPlayer : public System {
public:
    enum class State { Idle, Initialized, Preparing, Prepared, Started, Paused, Stopped, Completed, Failed };

    MediaPlayer();

    float volume = 1;  ///< Counts from the next track that is prepared.

    Event<> Prepared;
    Event<> Completed;
    Event<const std::string&> Failed;

    State GetState() const { return state; }
    bool IsPlaying() const { return state == State::Started; }

    void Reset();
    void SetDataSource(std::string_view contentUri);
    void PrepareAsync();
    void Start();
    void Pause();
    /// The track must be prepared again before it plays.
    void Stop();

private:
    struct Playback;

    void Enter(State next, std::initializer_list<State> from);
    void ReadAhead();
    void Update();
    void Fail(std::string why);

    State state = State::Idle;
    std::filesystem::path source;
    std::shared_ptr<Playback> playback;  ///< Shared with `reading` while that runs.
    std::optional<Operation<>> reading;
};

}  // namespace busline
