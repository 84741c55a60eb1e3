/*
 * Synthesises the looping background track from note tables and hands it to the cook's output.
 * Three sections hold the chords, the tune and the switches for how both are played.
 * BackgroundMusic goes through them in order, and each Add function lays one instrument into the
 * same sample buffer. The tables count in beats, which become seconds only when a tone is added.
 * Echo, loop and loudness are applied once, to the whole mix.
 */
#include "Music.h"

#include <array>
#include <vector>

namespace TesselCook {

namespace {

// Seconds per beat: 60 / 80 = 0.75, so a bar lasts 3 seconds and a section 24. Both the tempo and
// the two counts below feed the length check in BackgroundMusic.
constexpr float Beat = 60.0f / 80.0f;
constexpr int BeatsPerBar = 4;
constexpr int BarsPerSection = 8;

// MIDI notes: C4 = 60.
struct Chord {
    int root;                // the bass note
    std::array<int, 3> pad;  // the held triad
    // Four notes for a section's pattern to pick from by index.
    std::array<int, 4> arpeggio;
};

// A section is 32 beats long, so beat + beats should not pass 32; a later note would sound over
// the next section.
struct MelodyNote {
    int note;
    float beat;  // from the start of its section
    float beats;
};

// How a section is played besides its chords and tune, so the return of the theme sounds
// grown rather than repeated.
struct Section {
    // One chord for each bar.
    std::array<Chord, BarsPerSection> chords;
    std::vector<MelodyNote> melody;
    // The order the arpeggio's four notes are picked in, one per eighth.
    std::array<int, 8> pattern;
    bool shaker;
    // Quarter notes up to the fifth and the octave instead of two held roots a bar.
    bool walkingBass;
    // The tune doubled an octave below by a soft voice.
    bool doubled;
};

// The triads all lie between notes 59 and 69, so the held notes move little from chord to chord: C
// to Am only moves 67 to 69. These constants and ThemeOpening must stay above Sections, which
// copies them while it is being initialised.
const Chord C = {48, {60, 64, 67}, {72, 76, 79, 76}};
const Chord Am = {45, {60, 64, 69}, {69, 72, 76, 72}};
const Chord F = {41, {60, 65, 69}, {69, 72, 77, 72}};
const Chord G = {43, {59, 62, 67}, {67, 71, 74, 71}};
// Unlike the other chords, its arpeggio ends on a new note, the seventh (77), instead of repeating
// the second.
const Chord G7 = {43, {59, 62, 65}, {67, 71, 74, 77}};
const Chord Em = {40, {59, 64, 67}, {67, 71, 76, 71}};
const Chord Dm = {38, {62, 65, 69}, {65, 69, 74, 69}};

// The theme's first half, shared by its two appearances.
const std::vector<MelodyNote> ThemeOpening = {
    {76, 0, 1.5f}, {74, 1.5f, 0.5f}, {72, 2, 1}, {67, 3, 1},  {69, 4, 1.5f}, {72, 5.5f, 0.5f},
    {76, 6, 2},    {77, 8, 1},       {76, 9, 1}, {74, 10, 1}, {72, 11, 1},   {74, 12, 3},
};

// Takes `first` by value, so ThemeOpening stays intact for its second use. The beats of `then` are
// not shifted: they already count from the section's start, which is why both answers begin at
// beat 16.
std::vector<MelodyNote> Joined(std::vector<MelodyNote> first, const std::vector<MelodyNote>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// A: the theme. B: a warmer middle that climbs and leans on the dominant to lead home. A': the
// theme again with a new, higher answer, ending on the fifth that leads back to the first note.
const std::array<Section, 3> Sections = {{
    {{C, Am, F, G, C, Em, F, G},
     Joined(ThemeOpening, {{76, 16, 1.5f},
                           {79, 17.5f, 0.5f},
                           {81, 18, 1},
                           {79, 19, 1},
                           {76, 20, 1.5f},
                           {74, 21.5f, 0.5f},
                           {71, 22, 2},
                           {69, 24, 1},
                           {72, 25, 1},
                           {77, 26, 1},
                           {76, 27, 1},
                           {74, 28, 2},
                           {71, 30, 1},
                           {67, 31, 1}}),
     {0, 1, 2, 3, 0, 1, 2, 3},
     true,
     false,
     false},
    {{F, G, Em, Am, Dm, G, C, G7},
     {{69, 0, 1},     {72, 1, 1},        {77, 2, 2},  {74, 4, 1.5f}, {72, 5.5f, 0.5f},
      {71, 6, 2},     {67, 8, 1},        {71, 9, 1},  {76, 10, 2},   {76, 12, 1},
      {74, 13, 0.5f}, {72, 13.5f, 0.5f}, {69, 14, 2}, {65, 16, 1},   {69, 17, 1},
      {74, 18, 1.5f}, {72, 19.5f, 0.5f}, {71, 20, 1}, {74, 21, 1},   {79, 22, 2},
      {76, 24, 1.5f}, {74, 25.5f, 0.5f}, {72, 26, 2}, {74, 28, 1},   {71, 29, 1},
      {67, 30, 1},    {71, 31, 1}},
     {0, 2, 1, 2, 3, 2, 1, 2},
     false,
     true,
     false},
    {{C, Am, F, G, C, Em, F, G},
     Joined(ThemeOpening, {{76, 16, 1},
                           {77, 17, 0.5f},
                           {79, 17.5f, 0.5f},
                           {81, 18, 2},
                           {79, 20, 1},
                           {77, 21, 0.5f},
                           {76, 21.5f, 0.5f},
                           {71, 22, 2},
                           {72, 24, 1},
                           {76, 25, 1},
                           {77, 26, 1.5f},
                           {76, 27.5f, 0.5f},
                           {74, 28, 2},
                           {71, 30, 1},
                           {67, 31, 1}}),
     {0, 1, 2, 3, 2, 1, 2, 3},
     true,
     false,
     true},
}};

// In seconds: section 0 starts at 0, section 1 at 1 * 8 * 4 * 0.75 = 24 and section 2 at 48.
float SectionStart(std::size_t section) {
    return section * BarsPerSection * BeatsPerBar * Beat;
}

// Each chord sounds 1.5 seconds beyond its 3-second bar, so it fades while the next one swells
// through its slow attack. The very last chord starts at 69 and runs to 73.5, past the 72-second
// loop.
void AddPads(Samples& out, const Section& section, float start) {
    for (std::size_t bar = 0; bar < section.chords.size(); ++bar) {
        for (int note : section.chords[bar].pad) {
            // Two slightly detuned voices make the pad breathe.
            for (float detune : {0.998f, 1.002f}) {
                // At 440 Hz the two voices lie at 439.12 and 440.88 Hz and beat against each other
                // about 1.8 times a second.
                const float hz = NoteHz(note) * detune;
                AddTone(out, start + bar * BeatsPerBar * Beat,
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

void AddBass(Samples& out, const Section& section, float start) {
    for (std::size_t bar = 0; bar < section.chords.size(); ++bar) {
        const int root = section.chords[bar].root;
        // Root, fifth, octave and fifth, in semitones above the root: 48 gives 48, 55, 60, 55.
        const std::array<int, 4> walk = {root, root + 7, root + 12, root + 7};
        const int notes = section.walkingBass ? 4 : 2;
        for (int i = 0; i < notes; ++i) {
            // Walking notes fall on beats 0, 1, 2 and 3, held roots on beats 0 and 2. Each lasts
            // until the next one starts.
            const float beat = section.walkingBass ? float(i) : 2.0f * i;
            const float hz = NoteHz(section.walkingBass ? walk[i] : root);
            AddTone(out, start + (bar * BeatsPerBar + beat) * Beat,
                    {.startHz = hz,
                     .endHz = hz,
                     .length = (section.walkingBass ? 1 : 2) * Beat,
                     .attack = 0.01f,
                     .decay = section.walkingBass ? 0.35f : 0.5f,
                     .amplitude = section.walkingBass ? 0.19f : 0.22f,
                     .timbre = Timbre::Soft});
        }
    }
}

void AddArpeggio(Samples& out, const Section& section, float start) {
    for (std::size_t bar = 0; bar < section.chords.size(); ++bar) {
        for (int step = 0; step < 2 * BeatsPerBar; ++step) {
            // The pattern picks the position and the chord supplies the note. In B's first bar
            // step 1 picks index 2 of F, note 77. Pattern values must stay within 0 to 3, and its
            // eight entries match the eight steps of a bar.
            const float hz = NoteHz(section.chords[bar].arpeggio[section.pattern[step]]);
            // Every other note a touch softer, so the eighths swing gently.
            AddTone(out, start + (bar * BeatsPerBar + step * 0.5f) * Beat,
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

void AddMelody(Samples& out, const Section& section, float start) {
    for (const MelodyNote& m : section.melody) {
        const float hz = NoteHz(m.note);
        // A note rings 0.8 seconds past its written length, so the tune flows together. Longer
        // notes also fade more slowly: 1.5 beats give a length of 1.925 seconds and a decay of
        // 0.825.
        AddTone(out, start + m.beat * Beat,
                {.startHz = hz,
                 .endHz = hz,
                 .length = m.beats * Beat + 0.8f,
                 .attack = 0.02f,
                 .decay = 0.45f + 0.25f * m.beats,
                 .amplitude = 0.13f,
                 .timbre = Timbre::Bell,
                 .vibrato = 0.05f});
        if (section.doubled) {
            // Twelve semitones down is one octave.
            const float low = NoteHz(m.note - 12);
            AddTone(out, start + m.beat * Beat,
                    {.startHz = low,
                     .endHz = low,
                     .length = m.beats * Beat + 0.3f,
                     .attack = 0.05f,
                     .decay = 0.4f + 0.3f * m.beats,
                     .amplitude = 0.06f,
                     .timbre = Timbre::Soft});
        }
    }
}

// A soft shaker on the off-beats.
void AddShaker(Samples& out, const Section& section, float start, std::uint32_t seed) {
    if (!section.shaker) {
        return;
    }
    // The half beat puts the first hit 0.375 seconds into the section. Each hit has its own seed,
    // so the noise is not the same burst 32 times.
    for (int beat = 0; beat < BarsPerSection * BeatsPerBar; ++beat) {
        AddNoise(out, start + (beat + 0.5f) * Beat,
                 {.fromHz = 7000,
                  .toHz = 6000,
                  .width = 1.2f,
                  .length = 0.08f,
                  .attack = 0.01f,
                  .decay = 0.02f,
                  .amplitude = 0.05f,
                  .seed = seed + std::uint32_t(beat)});
    }
}

}  // namespace

Samples BackgroundMusic() {
    // 3 * 8 * 4 * 0.75 is exactly 72. Changing the tempo, the bars or the number of sections
    // without changing MusicLoopSeconds stops the build here.
    static_assert(MusicLoopSeconds == Sections.size() * BarsPerSection * BeatsPerBar * Beat);
    Samples out = Silence(MusicLoopSeconds);
    for (std::size_t i = 0; i < Sections.size(); ++i) {
        const Section& section = Sections[i];
        const float start = SectionStart(i);
        AddPads(out, section, start);
        AddBass(out, section, start);
        AddArpeggio(out, section, start);
        AddMelody(out, section, start);
        // Sections start their seeds 100 apart, more than the 32 a section uses, so no two hits
        // share one.
        AddShaker(out, section, start, std::uint32_t(1 + i * 100));
    }
    // The echo time is three quarters of a beat, 0.5625 seconds, which falls between the eighths.
    // It comes before WrapLoop so that the repeats of the last notes are part of what is wrapped,
    // and Normalise comes last because both steps change the levels.
    Echo(out, 3 * Beat / 4, 0.35f, 0.3f);
    WrapLoop(out, MusicLoopSeconds);
    Normalise(out, 0.6f);
    return out;
}

void CookMusic(CookOutput& output) {
    output.Music("Audio/Music/Background", BackgroundMusic());
}

}  // namespace TesselCook
