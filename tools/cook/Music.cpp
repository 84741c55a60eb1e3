#include "Music.h"

#include <array>

namespace TesselCook {

namespace {

constexpr float Beat = 60.0f / 80.0f;
constexpr int BeatsPerBar = 4;

// MIDI notes: C4 = 60.
struct Chord {
    int root;                // the bass note
    std::array<int, 3> pad;  // the held triad
    std::array<int, 4> arpeggio;
};

// C, Am, F, G, C, Em, F, G.
const std::array<Chord, 8> Progression = {{
    {48, {60, 64, 67}, {72, 76, 79, 76}},
    {45, {60, 64, 69}, {69, 72, 76, 72}},
    {41, {60, 65, 69}, {69, 72, 77, 72}},
    {43, {59, 62, 67}, {67, 71, 74, 71}},
    {48, {60, 64, 67}, {72, 76, 79, 76}},
    {40, {59, 64, 67}, {67, 71, 76, 71}},
    {41, {60, 65, 69}, {69, 72, 77, 72}},
    {43, {59, 62, 67}, {67, 71, 74, 79}},
}};

struct MelodyNote {
    int note;
    float beat;
    float beats;
};

// A simple tune that ends on the fifth and leads back to its first note.
const MelodyNote Melody[] = {
    {76, 0, 1.5f},  {74, 1.5f, 0.5f},  {72, 2, 1},  {67, 3, 1},  {69, 4, 1.5f},  {72, 5.5f, 0.5f},
    {76, 6, 2},     {77, 8, 1},        {76, 9, 1},  {74, 10, 1}, {72, 11, 1},    {74, 12, 3},
    {76, 16, 1.5f}, {79, 17.5f, 0.5f}, {81, 18, 1}, {79, 19, 1}, {76, 20, 1.5f}, {74, 21.5f, 0.5f},
    {71, 22, 2},    {69, 24, 1},       {72, 25, 1}, {77, 26, 1}, {76, 27, 1},    {74, 28, 2},
    {71, 30, 1},    {67, 31, 1},
};

void AddPads(Samples& out) {
    for (std::size_t bar = 0; bar < Progression.size(); ++bar) {
        const float start = bar * BeatsPerBar * Beat;
        for (int note : Progression[bar].pad) {
            // Two slightly detuned voices make the pad breathe.
            for (float detune : {0.998f, 1.002f}) {
                const float hz = NoteHz(note) * detune;
                AddTone(out, start,
                        {.startHz = hz,
                         .endHz = hz,
                         .length = BeatsPerBar * Beat + 1.5f,
                         .attack = 0.8f,
                         .decay = 2.5f,
                         .amplitude = 0.045f,
                         .timbre = Timbre::Soft});
            }
        }
    }
}

void AddBass(Samples& out) {
    for (std::size_t bar = 0; bar < Progression.size(); ++bar) {
        for (int beat : {0, 2}) {
            const float hz = NoteHz(Progression[bar].root);
            AddTone(out, (bar * BeatsPerBar + beat) * Beat,
                    {.startHz = hz,
                     .endHz = hz,
                     .length = 2 * Beat,
                     .attack = 0.01f,
                     .decay = 0.5f,
                     .amplitude = 0.22f,
                     .timbre = Timbre::Soft});
        }
    }
}

void AddArpeggio(Samples& out) {
    for (std::size_t bar = 0; bar < Progression.size(); ++bar) {
        for (int step = 0; step < 2 * BeatsPerBar; ++step) {
            const float hz = NoteHz(Progression[bar].arpeggio[step % 4]);
            // Every other note a touch softer, so the eighths swing gently.
            AddTone(out, (bar * BeatsPerBar + step * 0.5f) * Beat,
                    {.startHz = hz,
                     .endHz = hz,
                     .length = 0.9f,
                     .attack = 0.004f,
                     .decay = 0.22f,
                     .amplitude = step % 2 == 0 ? 0.07f : 0.05f,
                     .timbre = Timbre::Pluck});
        }
    }
}

void AddMelody(Samples& out) {
    for (const MelodyNote& m : Melody) {
        const float hz = NoteHz(m.note);
        AddTone(out, m.beat * Beat,
                {.startHz = hz,
                 .endHz = hz,
                 .length = m.beats * Beat + 0.8f,
                 .attack = 0.02f,
                 .decay = 0.45f + 0.25f * m.beats,
                 .amplitude = 0.13f,
                 .timbre = Timbre::Bell,
                 .vibrato = 0.05f});
    }
}

// A soft shaker on the off-beats.
void AddShaker(Samples& out) {
    for (int beat = 0; beat < int(Progression.size()) * BeatsPerBar; ++beat) {
        AddNoise(out, (beat + 0.5f) * Beat,
                 {.fromHz = 7000,
                  .toHz = 6000,
                  .width = 1.2f,
                  .length = 0.08f,
                  .attack = 0.01f,
                  .decay = 0.02f,
                  .amplitude = 0.05f,
                  .seed = std::uint32_t(beat + 1)});
    }
}

}  // namespace

Samples BackgroundMusic() {
    Samples out = Silence(MusicLoopSeconds);
    AddPads(out);
    AddBass(out);
    AddArpeggio(out);
    AddMelody(out);
    AddShaker(out);
    Echo(out, 3 * Beat / 4, 0.35f, 0.3f);
    WrapLoop(out, MusicLoopSeconds);
    Normalise(out, 0.6f);
    return out;
}

void CookMusic(CookOutput& output) {
    output.Sound("Audio/Music/Background", BackgroundMusic());
}

}  // namespace TesselCook
