/*
 * Synthesises sounds as float samples and turns them into clips. A sound starts as noise, a tone
 * or a glide, is layered with others and passes through filters, room and fades, and ends in Clip
 * or Loop, which scale it to a peak and empty it. The processing steps consume the sound they are
 * called on and hand its samples on, so they chain without copying it. Filters and room lengthen
 * the sound to let their ringing die away, so fades belong after them.
 */
#include "art/tools/synth.h"

#include <complex>

#include "engine/core/random.h"

namespace busline::art {
namespace {

constexpr float kSampleTime = 1.0f / kSampleRate;
constexpr float kHighestFrequency = 18000;
constexpr float kFlatResponse = 0.707f;
constexpr float kFilterTail = 0.04f;
constexpr float kRoomTail = 0.7f;
constexpr float kClickGuard = 0.002f;
/// Samples for which a filter keeps its tuning.
constexpr size_t kControlBlock = 32;
/// Below this a partial is dropped, before it slows the processor as a denormal.
constexpr double kInaudible = 1e-5;

// Rounds to the nearest sample; negative times count as zero.
size_t Samples(float seconds) { return static_cast<size_t>(std::max(RoundToInt(double{seconds} * kSampleRate), 0)); }
float TimeOf(size_t sample) { return static_cast<float>(sample) * kSampleTime; }

Contour Steady(float value) {
    return [value](float) { return value; };
}

}  // namespace

// Note 69 is 440 Hz and 12 notes make an octave, so note 81 gives 880.
float NoteFrequency(int note) { return 440 * std::exp2(static_cast<float>(note - 69) / 12); }
float Wave(float cycles) { return std::sin(2 * kPi * cycles); }

Sound Sound::Noise(float seconds, uint64_t seed) {
    // The same seed gives the same noise on each run.
    Rng rng(seed);
    Sound sound;
    sound.samples.resize(Samples(seconds));
    for (float& sample : sound.samples) sample = rng.Range(-1, 1);
    return sound;
}

Sound Sound::Tone(float seconds, float frequency, const std::vector<Partial>& partials) {
    Sound sound;
    sound.samples.resize(Samples(seconds));
    for (const Partial& partial : partials) {
        if (frequency * partial.ratio > kHighestFrequency) continue;
        // Multiplying by this number turns the phasor by one sample's worth of phase and shrinks
        // it by one sample's worth of decay, so the loop needs no sine or exponential. A decay of
        // 5 leaves about 0.7% of the level after a second.
        const std::complex<double> step = std::polar(std::exp(-double{partial.decay} / kSampleRate),
                                                     2 * std::numbers::pi * frequency * partial.ratio / kSampleRate);
        // Starts on the real axis, where the imaginary part is zero, so the partial begins without
        // a jump. Doubles keep the many multiplications from drifting audibly.
        std::complex<double> phasor = partial.level;
        for (float& sample : sound.samples) {
            // std::norm gives the squared magnitude, hence the squared limit. The phasor only
            // shrinks when the decay is positive, and then nothing audible follows.
            if (std::norm(phasor) < kInaudible * kInaudible) break;
            sample += static_cast<float>(phasor.imag());
            phasor *= step;
        }
    }
    return sound;
}

Sound Sound::Glide(float seconds, const Contour& frequency, const std::vector<float>& harmonics) {
    Sound sound;
    sound.samples.resize(Samples(seconds));
    // Phase is summed from the frequency of each sample, not computed as frequency times time, so
    // a changing pitch bends the wave without breaking it.
    double cycles = 0;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        // Each harmonic follows from the two below it, which saves a sine apiece.
        const auto phase = static_cast<float>(2 * std::numbers::pi * (cycles - std::floor(cycles)));
        const float twiceCosine = 2 * std::cos(phase);
        float below = 0;
        float harmonic = std::sin(phase);
        for (const float level : harmonics) {
            sound.samples[i] += level * harmonic;
            // Uses sin((n+1)x) = 2 cos(x) sin(nx) - sin((n-1)x). The new value is worked out from
            // the old `below` before the exchange hands the old harmonic down. The first level
            // belongs to the fundamental.
            below = std::exchange(harmonic, twiceCosine * harmonic - below);
        }
        cycles += double{frequency(TimeOf(i))} / kSampleRate;
    }
    return sound;
}

void Sound::Add(const Sound& other, float at, float gain) {
    const size_t start = Samples(at);
    // Grows the sound when the other one ends later and never shortens it; a gap between the two
    // is silent.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
}

Sound Sound::With(const Sound& other, float at, float gain) && {
    Add(other, at, gain);
    return std::move(*this);
}

Sound Sound::LowPass(float cutoff) && { return std::move(*this).Filtered(Band::Low, Steady(cutoff), kFlatResponse); }
Sound Sound::HighPass(float cutoff) && { return std::move(*this).Filtered(Band::High, Steady(cutoff), kFlatResponse); }
Sound Sound::BandPass(float center, float sharpness) && {
    return std::move(*this).SweptBand(Steady(center), sharpness);
}

Sound Sound::SweptBand(const Contour& center, float sharpness) && {
    return std::move(*this).Filtered(Band::Middle, center, sharpness);
}

/// A state-variable filter, which stays stable while it is retuned.
Sound Sound::Filtered(Band band, const Contour& frequency, float sharpness) && {
    // Room for the filter to ring out after the input ends. Each filter in a chain adds its own.
    samples.resize(samples.size() + Samples(kFilterTail));
    const double damping = 1 / sharpness;
    double tuning = 0;
    double scale = 0;
    double middleState = 0;
    double lowState = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlBlock == 0) {
            // The tangent is costly, so it is renewed once per block and the contour is read only
            // there. The frequency is clamped first, whatever the contour gives.
            tuning = std::tan(kPi * Clamp(frequency(TimeOf(i)), 10, kHighestFrequency) * kSampleTime);
            scale = 1 / (1 + tuning * (tuning + damping));
        }
        // Solves for this sample's high band from the states the last sample left. Middle and low
        // follow from it, and both must be known before their states are overwritten.
        const double high = (samples[i] - (damping + tuning) * middleState - lowState) * scale;
        const double middle = tuning * high + middleState;
        const double low = tuning * middle + lowState;
        middleState = tuning * high + middle;
        lowState = tuning * middle + low;
        // The middle band peaks at `sharpness` times the input, so multiplying by the damping
        // keeps the center at its own level however narrow the band is.
        samples[i] = static_cast<float>(band == Band::Low ? low : band == Band::High ? high : middle * damping);
    }
    return std::move(*this);
}

Sound Sound::InRoom(float amount) && {
    constexpr float kFeedback = 0.66f;
    constexpr float kBrightness = 0.45f;
    samples.resize(samples.size() + Samples(kRoomTail));
    // Each of the four echo lines must hear the sound itself, not the echoes that the lines before
    // it have already added to `samples`.
    const std::vector<float> dry = samples;
    // The delays are unequal so that the echoes spread out and do not pile up at the same moments.
    for (const float delay : {0.0313f, 0.0379f, 0.0431f, 0.0497f}) {
        std::vector<float> line(Samples(delay));
        float dulled = 0;
        for (size_t i = 0, slot = 0; i < dry.size(); ++i, slot = slot + 1 < line.size() ? slot + 1 : 0) {
            // The slot holds what was written one full delay ago and is read before it is
            // overwritten. Moving only part of the way towards it dulls each echo more than the
            // last.
            dulled += (line[slot] - dulled) * kBrightness;
            samples[i] += dulled * amount / 2;
            // Feedback below 1 makes the echoes die away. Even the longest line goes round 14
            // times within the room's tail, which leaves about 0.3% of the level.
            line[slot] = dry[i] + dulled * kFeedback;
        }
    }
    return std::move(*this);
}

Sound Sound::Shaped(const Contour& loudness) && {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= loudness(TimeOf(i));
    return std::move(*this);
}

Sound Sound::Faded(float attack, float release) && {
    // Limited to the sound's length, so in a short sound the two fades overlap and multiply. A
    // time of zero gives no steps, and so no division by zero.
    const size_t rising = std::min(Samples(attack), samples.size());
    const size_t falling = std::min(Samples(release), samples.size());
    for (size_t i = 0; i < rising; ++i) samples[i] *= SmoothStep(TimeOf(i) / attack);
    // Counts back from the end, so the very last sample becomes zero.
    for (size_t i = 0; i < falling; ++i) samples[samples.size() - 1 - i] *= SmoothStep(TimeOf(i) / release);
    return std::move(*this);
}

Sound Sound::Struck(float decay) && {
    const float length = TimeOf(samples.size());
    // The decay alone may still be audible where the sound stops, so the last quarter is also
    // faded to silence.
    return std::move(*this).Shaped([decay](float t) { return std::exp(-decay * t); }).Faded(kClickGuard, length / 4);
}

ClipPtr Sound::Clip(std::string name, float peak) && {
    // The short fades keep the clip from clicking where it starts and stops, and come before
    // scaling so that the peak is measured on what is heard.
    return std::move(*this).Faded(kClickGuard, 5 * kClickGuard).Normalized(std::move(name), peak);
}

ClipPtr Sound::Loop(std::string name, float seconds, float peak) && {
    const size_t length = Samples(seconds);
    // Folds whatever lasts beyond the loop back onto its start, so that echoes carry on across the
    // seam: 2.7 seconds in a loop of 2 add their last 0.7 to the beginning. The remainder also
    // handles tails longer than the loop. The length must be at least one sample. There is no
    // fade, as it would be heard as a dip on each round.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return Normalized(std::move(name), peak);
}

ClipPtr Sound::Normalized(std::string name, float peak) {
    // The smallest positive normal float, not zero, so a silent sound divides to zero.
    float loudest = std::numeric_limits<float>::min();
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    auto clip = std::make_shared<AudioClip>(AudioClip{.name = std::move(name), .sampleRate = kSampleRate});
    // Sized exactly: a loop is made longer than it lasts, and a clip lives as long as the game.
    clip->samples.reserve(samples.size());
    // With a loudest sample of 0.5 and a peak of 0.8, a sample of 0.25 becomes 0.4.
    for (const float sample : samples) clip->samples.push_back(ToSample(sample / loudest * peak));
    samples = {};
    return clip;
}

}  // namespace busline::art
