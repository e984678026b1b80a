#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

/// Sound synthesis. Times are seconds and frequencies hertz. Any thread may use it.
namespace busline::art {

inline constexpr int kSampleRate = 44100;

/// A value over time: a loudness or a frequency.
using Contour = std::function<float(float seconds)>;

/// One sine of a timbre.
struct Partial {
    float ratio = 1;  ///< To the fundamental.
    float level = 1;
    float decay = 0;  ///< It falls to a third in 1 / `decay` seconds.
};

/// A sound in the making. Each step gives the changed sound, so that recipes chain:
///
///     Sound::Noise(0.5f).BandPass(3000, 1).Struck(8).Clip("Hiss", 0.6f)
class [[nodiscard]] Sound {
public:
    static Sound Noise(float seconds, uint64_t seed = 1);
    /// Sines that ring on from their start, like something struck.
    static Sound Tone(float seconds, float frequency, const std::vector<Partial>& partials = {{}});
    /// Harmonics at these levels, on a pitch that may move.
    static Sound Glide(float seconds, const Contour& frequency, const std::vector<float>& harmonics = {1});

    /// Lays another sound over this one, which grows to hold it.
    void Add(const Sound& other, float at = 0, float gain = 1);
    Sound With(const Sound& other, float at = 0, float gain = 1) &&;

    /// Filters leave a short tail, which is what lets a loop close.
    Sound LowPass(float cutoff) &&;
    Sound HighPass(float cutoff) &&;
    Sound BandPass(float center, float sharpness) &&;
    Sound SweptBand(const Contour& center, float sharpness) &&;
    /// The echoes of a small hall.
    Sound InRoom(float amount) &&;

    Sound Shaped(const Contour& loudness) &&;
    Sound Faded(float attack, float release) &&;
    /// Starts at once and dies away.
    Sound Struck(float decay) &&;

    /// Scaled so that its loudest sample is `peak`, with ends that do not click.
    ClipPtr Clip(std::string name, float peak) &&;
    /// Whatever rings on past `seconds` is laid over the beginning. Steady tones must fit in whole cycles.
    ClipPtr Loop(std::string name, float seconds, float peak) &&;

private:
    enum class Band { Low, Middle, High };

    Sound Filtered(Band band, const Contour& frequency, float sharpness) &&;
    ClipPtr Normalized(std::string name, float peak);

    std::vector<float> samples;
};

/// The frequency of a MIDI note: 60 is middle C.
float NoteFrequency(int note);
/// A sine that makes one cycle for each 1 of `cycles`.
float Wave(float cycles);

}  // namespace busline::art
