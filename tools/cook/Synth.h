#pragma once

#include <cstdint>
#include <vector>

namespace TesselCook {

// Sound is built by adding voices into a buffer of samples at SampleRate, -1 to 1.
using Samples = std::vector<float>;

Samples Silence(float seconds);
float Seconds(const Samples& samples);

// The colour of a tone, as its partials (multiples of the pitch and their strengths).
enum class Timbre {
    Sine,
    Soft,    // a sine with a little warmth: a flute or a pad
    Hollow,  // odd partials: a gentle square, for buzzes
    Bell,    // inharmonic partials that die away faster than the pitch: chimes
    Pluck,   // bright at first, mellowing as it fades: a kalimba or a marimba
};

// One note: its pitch glides from startHz to endHz; it rises over `attack` seconds and then
// dies away with the time constant `decay`, ending silent at `length`.
struct Tone {
    float startHz = 440.0f;
    float endHz = 440.0f;
    float length = 0.2f;
    float attack = 0.005f;
    float decay = 0.1f;
    float amplitude = 0.5f;
    Timbre timbre = Timbre::Sine;
    // Vibrato depth in semitones (at 5 Hz); 0 for none.
    float vibrato = 0.0f;
};

// Adds the tone starting at `start` seconds; the buffer grows when the tone runs past its end.
void AddTone(Samples& out, float start, const Tone& tone);

// Filtered noise: a band that sweeps from fromHz to toHz (centre frequencies) over its length,
// with the same envelope as a tone.
struct Noise {
    float fromHz = 1000.0f;
    float toHz = 1000.0f;
    // Width of the band relative to its centre; large values approach plain low-passed noise.
    float width = 1.0f;
    float length = 0.2f;
    float attack = 0.005f;
    float decay = 0.1f;
    float amplitude = 0.5f;
    std::uint32_t seed = 1;
};
void AddNoise(Samples& out, float start, const Noise& noise);

// Echoes `delay` seconds apart, each `feedback` times the last, mixed in at `mix`.
void Echo(Samples& samples, float delay, float feedback, float mix);
// Gentle saturation so that loud peaks round off instead of clipping.
void Soften(Samples& samples, float drive);
// Scales the samples so the loudest one reaches `peak`.
void Normalise(Samples& samples, float peak);
// Folds everything after `seconds` back onto the start, as a loop hears it when it repeats,
// and cuts the buffer to that length.
void WrapLoop(Samples& samples, float seconds);

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(int midiNote);

}  // namespace TesselCook
