#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace busline {

/// Music that is decoded while it plays: interleaved 16-bit stereo, heard in the Music group for as long as someone
/// holds it. The global pause leaves it alone. Without a sound device the engine's real time uses it up.
class AudioStream {
public:
    static constexpr int kChannels = 2;

    /// Main thread only.
    static std::shared_ptr<AudioStream> Open(int sampleRate);
    explicit AudioStream(int sampleRate) : sampleRate(sampleRate) {}

    /// Main thread only.
    float volume = 1;
    bool isPaused = false;

    /// For the decoder, on any thread: write while it is hungry, and finish after the last sample.
    bool IsHungry() const;
    void Write(std::span<const int16_t> samples);
    void Finish();

    /// It was finished and all of it has been heard.
    bool HasEnded() const;
    int SampleRate() const { return sampleRate; }

private:
    friend class AudioSystem;
    friend class AudioOutput;

    std::vector<int16_t> Take(size_t frames);
    void SetPlayedOut();

    const int sampleRate;
    mutable std::mutex mutex;
    std::deque<int16_t> waiting;
    bool isFinished = false;
    bool isInOutput = false;  ///< The device has yet to play some of what was taken.
};

}  // namespace busline
