/*
 * Queues decoded samples between a decoder on any thread and the audio code that takes them out.
 * One mutex guards the queue and both flags.
 */
#include "engine/audio/audio_stream.h"

#include "engine/audio/audio_system.h"

namespace busline {
namespace {

constexpr int kSecondsAhead = 2;

}  // namespace

std::shared_ptr<AudioStream> AudioStream::Open(int sampleRate) {
    auto stream = std::make_shared<AudioStream>(sampleRate);
    // The list does not keep the stream alive: drop the returned pointer and it ends.
    Engine::Get<AudioSystem>().streams.push_back(stream);
    return stream;
}

bool AudioStream::IsHungry() const {
    const std::scoped_lock lock(mutex);
    // Counted in single samples: at 44100 Hz it is hungry below 176400.
    return std::ssize(waiting) < sampleRate * kChannels * kSecondsAhead;
}

void AudioStream::Write(std::span<const int16_t> samples) {
    const std::scoped_lock lock(mutex);
    waiting.insert(waiting.end(), samples.begin(), samples.end());
}

void AudioStream::Finish() {
    const std::scoped_lock lock(mutex);
    isFinished = true;
}

bool AudioStream::HasEnded() const {
    const std::scoped_lock lock(mutex);
    // A lone sample left over is ignored, because `Take` hands out whole frames only.
    return isFinished && waiting.size() < kChannels && !isInOutput;
}

void AudioStream::SetPlayedOut() {
    const std::scoped_lock lock(mutex);
    isInOutput = false;
}

std::vector<int16_t> AudioStream::Take(size_t frames) {
    const std::scoped_lock lock(mutex);
    // With 5 samples waiting and 10 frames wanted, it takes 2 frames, or 4 samples.
    const auto end = waiting.begin() + static_cast<ptrdiff_t>(std::min(frames, waiting.size() / kChannels) * kChannels);
    std::vector<int16_t> taken(waiting.begin(), end);
    waiting.erase(waiting.begin(), end);
    isInOutput = isInOutput || !taken.empty();
    return taken;
}

}  // namespace busline
