/*
 * Plays one media item through a state machine, with file reading and decoding done in background
 * tasks. PrepareAsync opens a paused stream and starts the first read; Update, run each Effects
 * phase, looks at the finished read and then reports readiness, an end or a failure, or starts
 * another read. Enter checks the allowed states for the public calls, while Update sets its
 * outcomes directly.
 */
#include "kits/media/media_player.h"

#include <algorithm>

#include "engine/audio/audio_stream.h"
#include "engine/core/background.h"
#include "kits/media/audio_file.h"
#include "kits/media/media_store.h"

namespace busline {
namespace {

/// A file that gives less than this second is broken, not short: calling it complete would play it round and round.
constexpr size_t kFewestSamples = AudioFile::kSampleRate * AudioStream::kChannels;

}  // namespace

// Shared by the player and the reading task, so it outlives a Reset while a read is under way.
// Update looks at `isRead` only when no task is running, since Fill changes it.
struct MediaPlayer::Playback {
    std::filesystem::path path;
    std::shared_ptr<AudioStream> stream;
    std::optional<AudioFile> file;
    size_t samplesRead = 0;
    bool isRead = false;

    void Fill() {
        // Opened here and not in PrepareAsync, because opening reads the disk.
        if (!file) file.emplace(path);
        // The first read goes on to the minimum even if the stream wants no more, so that the
        // check below is a fair one.
        while (!isRead && (stream->IsHungry() || samplesRead < kFewestSamples)) {
            const std::vector<int16_t> samples = file->Decode();
            stream->Write(samples);
            samplesRead += samples.size();
            isRead = samples.empty();
        }
        if (samplesRead < kFewestSamples) throw std::runtime_error("It holds no sound");
        if (isRead) stream->Finish();
    }
};

MediaPlayer::MediaPlayer() { During(Phase::Effects, &MediaPlayer::Update); }

void MediaPlayer::Enter(State next, std::initializer_list<State> from) {
    if (std::ranges::find(from, state) == from.end()) throw std::logic_error("The media player is in the wrong state");
    state = next;
    // Only Started lets the stream sound.
    if (playback) playback->stream->isPaused = state != State::Started;
}

void MediaPlayer::Reset() {
    // Allowed from any state. It also pauses the stream before the player lets go of it, as a
    // running task may still hold it.
    Enter(State::Idle, {state});
    playback = nullptr;
    reading.reset();
}

void MediaPlayer::SetDataSource(std::string_view contentUri) {
    // Looked up before the state changes, so that a throw leaves the player as it was.
    std::filesystem::path file = MediaStore::Get().FileOf(contentUri);
    Enter(State::Initialized, {State::Idle});
    source = std::move(file);
}

void MediaPlayer::PrepareAsync() {
    Enter(State::Preparing, {State::Initialized, State::Stopped});
    playback = std::make_shared<Playback>(source, AudioStream::Open(AudioFile::kSampleRate));
    playback->stream->isPaused = true;
    playback->stream->volume = volume;
    ReadAhead();
}

void MediaPlayer::Start() { Enter(State::Started, {State::Prepared, State::Started, State::Paused}); }
void MediaPlayer::Pause() { Enter(State::Paused, {State::Started, State::Paused}); }

void MediaPlayer::Stop() {
    const bool hasSource = state != State::Idle;
    Reset();
    // The source is kept, so PrepareAsync can follow at once. A player without one stays Idle.
    if (hasSource) state = State::Stopped;
}

void MediaPlayer::ReadAhead() {
    reading = Background::Run([playback = playback](const std::stop_token&) {
        playback->Fill();
        return std::monostate{};
    });
}

void MediaPlayer::Update() {
    // `reading` is set whenever `playback` is: PrepareAsync sets both and Reset clears both.
    if (!playback || !reading->IsDone()) return;
    if (!reading->Succeeded()) {
        Fail(reading->Error());
    } else if (state == State::Preparing) {
        // The state changes before the event, so that a handler may call Start.
        state = State::Prepared;
        Prepared.Raise();
    } else if (state == State::Started && playback->stream->HasEnded()) {
        // All is released before the event, so a handler may Reset and load the next item at once.
        Reset();
        state = State::Completed;
        Completed.Raise();
    } else if (!playback->isRead && playback->stream->IsHungry()) {
        ReadAhead();
    }
}

// Takes the text by value, because Reset drops the task it came from.
void MediaPlayer::Fail(std::string why) {
    Reset();
    state = State::Failed;
    Failed.Raise(fmt::format("{} cannot be played: {}", source.string(), why));
}

}  // namespace busline
