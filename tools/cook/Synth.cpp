/*
 * Makes sound as plain float samples: tones are sums of sine partials, and noise is run through a
 * band filter that sweeps. AddTone and AddNoise lengthen the buffer where needed and add to what
 * it holds, so voices may overlap and their sum may pass 1. Echo, Soften and Normalise then work
 * on the whole mix, and Normalise has to come last if the peak is to hold. WrapLoop folds a tail
 * back onto the start, for sounds that repeat.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Wav.h"

namespace TesselCook {

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
// Every voice ends with a fade of this share of its length (at most MaxFadeOut seconds), so a
// note cut while still sounding does not click.
constexpr float FadeOutShare = 0.3f;
constexpr float MaxFadeOut = 0.25f;

// One sine within a timbre, at `ratio` times the frequency of the tone.
struct Partial {
    float ratio;
    float gain;
    // How much faster than the fundamental this partial dies away.
    float fade;
};

std::vector<Partial> PartialsOf(Timbre timbre) {
    switch (timbre) {
        case Timbre::Sine:
            return {{1, 1, 1}};
        case Timbre::Soft:
            return {{1, 1, 1}, {2, 0.22f, 1.5f}, {3, 0.08f, 2}};
        case Timbre::Hollow:
            // Odd multiples with gains near 1 / ratio, the recipe of a square wave.
            return {{1, 1, 1}, {3, 0.33f, 1}, {5, 0.2f, 1}, {7, 0.14f, 1}, {9, 0.11f, 1}};
        case Timbre::Bell:
            // The ratios are not whole numbers, which gives the metallic ring, and the higher
            // partials die away sooner.
            return {{1, 1, 1}, {2.76f, 0.45f, 2.2f}, {5.40f, 0.25f, 3.5f}, {8.93f, 0.1f, 5}};
        case Timbre::Pluck:
            return {{1, 1, 1}, {2, 0.5f, 2.5f}, {3, 0.3f, 4}, {4, 0.15f, 6}};
    }
    return {{1, 1, 1}};
}

// The rise over `attack`, an exponential fall with time constant `decay` (none when 0) and the
// closing fade.
float Envelope(float t, float attack, float decay, float length) {
    if (t < 0.0f || t >= length) {
        return 0.0f;
    }
    const float rise = attack > 0.0f ? std::min(t / attack, 1.0f) : 1.0f;
    const float fall = decay > 0.0f && t > attack ? std::exp(-(t - attack) / decay) : 1.0f;
    // A voice of 0.14 s fades over its last 0.042 s; one of 2 s would get 0.6 s and is held to
    // 0.25.
    const float fadeOut = std::min(length * FadeOutShare, MaxFadeOut);
    const float left = std::min(1.0f, (length - t) / fadeOut);
    // Half a cosine wave: 1 when the fade begins, 0.5 halfway and 0 at the end, with no corner at
    // either end that could be heard.
    const float edge = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * left);
    return rise * fall * edge;
}

// A small fixed generator: the same noise on every build.
class NoiseSource {
public:
    // A state of zero would stay zero for ever, so seed 0 becomes 1.
    explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Dividing by 2 to the power of 31 maps the 32-bit state to the range from -1 to 1.
        return float(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Changes the size, unlike std::vector::reserve, and never shortens, so sound already mixed in is
// kept.
void Reserve(Samples& out, std::size_t size) {
    if (out.size() < size) {
        out.resize(size, 0.0f);
    }
}

}  // namespace

Samples Silence(float seconds) {
    return Samples(std::size_t(std::max(0.0f, seconds) * SampleRate), 0.0f);
}

float Seconds(const Samples& samples) {
    return float(samples.size()) / SampleRate;
}

void AddTone(Samples& out, float start, const Tone& tone) {
    const std::size_t first = std::size_t(std::max(0.0f, start) * SampleRate);
    const std::size_t count = std::size_t(tone.length * SampleRate);
    Reserve(out, first + count);
    // Each partial keeps its own phase and its own falling level, stepped sample by sample.
    struct Voice {
        Partial partial;
        double phase = 0.0;
        float level = 1.0f;
        float fallPerSample = 1.0f;
    };
    std::vector<Voice> voices;
    for (const Partial& p : PartialsOf(tone.timbre)) {
        // Multiplied in once per sample, this brings the level down to exp(-fade) after `decay`
        // seconds. The decay must be above zero, or the voice falls silent right after its attack.
        voices.push_back({p, 0.0, 1.0f, std::exp(-p.fade / (tone.decay * SampleRate))});
    }
    const float nyquist = SampleRate * 0.5f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = float(i) / SampleRate;
        // Glides by equal musical steps in equal times: halfway from 520 to 1040 Hz it is at about
        // 735, not 780. Both frequencies must be above zero.
        float hz = tone.startHz * std::pow(tone.endHz / tone.startHz, t / tone.length);
        if (tone.vibrato > 0.0f) {
            // The vibrato depth is in semitones and swings five times a second.
            hz *= std::pow(2.0f, tone.vibrato / 12.0f * std::sin(TwoPi * 5.0f * t));
        }
        // The decay is passed as 0 because each voice already carries its own falling level.
        const float shape = Envelope(t, tone.attack, 0.0f, tone.length);
        float value = 0.0f;
        for (Voice& v : voices) {
            const float partialHz = hz * v.partial.ratio;
            // Partials close to half the sample rate are left out, as beyond it they would fold
            // back as false tones. Their phase still advances, so they rejoin smoothly when the
            // pitch falls.
            if (partialHz < nyquist * 0.9f) {
                value += v.partial.gain * v.level * std::sin(TwoPi * float(v.phase));
            }
            // Adding up the phase, in turns, keeps the wave unbroken while the pitch changes.
            // Dropping whole turns keeps the number small and precise.
            v.phase += double(partialHz) / SampleRate;
            v.phase -= std::floor(v.phase);
            if (t > tone.attack) {
                v.level *= v.fallPerSample;
            }
        }
        out[first + i] += value * shape * tone.amplitude;
    }
}

void AddNoise(Samples& out, float start, const Noise& noise) {
    const std::size_t first = std::size_t(std::max(0.0f, start) * SampleRate);
    const std::size_t count = std::size_t(noise.length * SampleRate);
    Reserve(out, first + count);
    NoiseSource source(noise.seed);
    // Two state-variable filters in a row (the trapezoidal form, stable at any centre) keep the
    // band clean: their band outputs fall away steeply on both sides of the swept centre.
    float bandState[2] = {0.0f, 0.0f};
    float lowState[2] = {0.0f, 0.0f};
    const float damping = std::clamp(noise.width, 0.05f, 1.9f);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = float(i) / SampleRate;
        const float hz = noise.fromHz * std::pow(noise.toHz / noise.fromHz, t / noise.length);
        // The tangent grows without limit towards half the sample rate, so the centre is held to
        // 0.45 of the rate.
        const float g =
            std::tan(std::numbers::pi_v<float> * std::min(hz, SampleRate * 0.45f) / SampleRate);
        float signal = source.Next();
        for (int stage = 0; stage < 2; ++stage) {
            const float high = (signal - (damping + g) * bandState[stage] - lowState[stage]) /
                               (1.0f + damping * g + g * g);
            const float band = g * high + bandState[stage];
            // Both states carry over to the next sample. The low output below needs `band`, not
            // this updated state.
            bandState[stage] = g * high + band;
            const float low = g * band + lowState[stage];
            lowState[stage] = g * band + low;
            // The band output peaks at 1 / damping, so this brings the centre back to a gain of 1
            // and `width` does not change the level there.
            signal = band * damping;
        }
        out[first + i] +=
            signal * noise.amplitude * Envelope(t, noise.attack, noise.decay, noise.length);
    }
}

void Echo(Samples& samples, float delay, float feedback, float mix) {
    const std::size_t step = std::size_t(delay * SampleRate);
    // With a delay below one sample, the loop would read the very entry it is writing.
    if (step == 0) {
        return;
    }
    Samples wet(samples.size(), 0.0f);
    for (std::size_t i = step; i < samples.size(); ++i) {
        // Each repeat is `feedback` times the one before. With a feedback of 0.3 and a mix of
        // 0.25, the first echo has 0.075 of the original level and the second 0.0225. From 1
        // upwards the echoes would not die out.
        wet[i] = (samples[i - step] + wet[i - step]) * feedback;
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] += wet[i] * mix;
    }
}

void Soften(Samples& samples, float drive) {
    // Maps an input of 1 back to 1. With a drive of 1.6, an input of 0.5 comes out near 0.72, so
    // quiet parts gain while peaks are held. The drive must not be zero.
    const float scale = 1.0f / std::tanh(drive);
    for (float& s : samples) {
        s = std::tanh(s * drive) * scale;
    }
}

void Normalise(Samples& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // Silence has no peak to scale by and stays as it is.
    if (loudest > 0.0f) {
        for (float& s : samples) {
            s *= peak / loudest;
        }
    }
}

void WrapLoop(Samples& samples, float seconds) {
    const std::size_t length = std::size_t(seconds * SampleRate);
    // A sound that is too short is filled up with silence, so the loop gets its exact length.
    if (samples.size() <= length) {
        samples.resize(length, 0.0f);
        return;
    }
    for (std::size_t i = length; i < samples.size(); ++i) {
        // The remainder lets a tail longer than the loop wrap more than once: with a length of
        // 100, sample 230 lands on 30.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

float NoteHz(int midiNote) {
    // Note 69 is 440 Hz and twelve notes double the frequency, so note 81 is 880 Hz.
    return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f);
}

}  // namespace TesselCook
