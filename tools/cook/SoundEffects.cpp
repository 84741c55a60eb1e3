/*
 * Synthesises the game's short sound effects from a few tones and noise bursts and writes them out
 * under their asset paths. Each sound function starts with an empty buffer, layers its parts at
 * offsets in seconds, and sends the mix through Finished, which sets its peak. Echo or softening,
 * where used, comes before that step. CookSoundEffects calls them all; they share no state, so
 * their order does not matter. Noise seeds are fixed numbers.
 */
#include "SoundEffects.h"

namespace TesselCook {

namespace {

// Effects peak below full scale so they never clip, and sit under the music.
constexpr float EffectPeak = 0.7f;

// Works on its own copy and scales it to `peak`. The amplitudes inside a sound therefore only set
// the balance between its layers, and one may exceed 1, as in BombSound. How loud an effect is
// against the others is set by the peak passed here.
Samples Finished(Samples samples, float peak = EffectPeak) {
    Normalise(samples, peak);
    return samples;
}

}  // namespace

// A quick glide up one octave, 520 to 1040 Hz.
Samples ChooseSound() {
    Samples out;
    AddTone(out, 0.0f,
            {.startHz = 520,
             .endHz = 1040,
             .length = 0.14f,
             .attack = 0.004f,
             .decay = 0.045f,
             .amplitude = 0.8f,
             .timbre = Timbre::Soft});
    // A much shorter and quieter tone starting at three times the main pitch gives the onset a
    // bright edge.
    AddTone(out, 0.0f,
            {.startHz = 1560,
             .endHz = 2100,
             .length = 0.05f,
             .attack = 0.001f,
             .decay = 0.012f,
             .amplitude = 0.25f,
             .timbre = Timbre::Sine});
    return Finished(out, 0.6f);
}

// The counterpart of ChooseSound: the glide falls an octave, 880 to 440 Hz, and has no bright
// edge.
Samples CancelSound() {
    Samples out;
    AddTone(out, 0.0f,
            {.startHz = 880,
             .endHz = 440,
             .length = 0.16f,
             .attack = 0.004f,
             .decay = 0.05f,
             .amplitude = 0.8f,
             .timbre = Timbre::Soft});
    return Finished(out, 0.55f);
}

// Three layers start together: a deep falling boom, a long noise sweep for the rumble and a very
// short, high crack.
Samples BombSound() {
    Samples out;
    AddTone(out, 0.0f,
            {.startHz = 120,
             .endHz = 38,
             .length = 0.9f,
             .attack = 0.004f,
             .decay = 0.25f,
             .amplitude = 1.0f,
             .timbre = Timbre::Soft});
    AddNoise(out, 0.0f,
             {.fromHz = 1800,
              .toHz = 160,
              .width = 1.6f,
              .length = 0.95f,
              .attack = 0.002f,
              .decay = 0.22f,
              .amplitude = 1.1f,
              .seed = 7});
    // At 0.08 seconds this is over long before the other two layers. Its seed differs from the
    // rumble's, so the two noises are not built from the same one.
    AddNoise(out, 0.0f,
             {.fromHz = 4000,
              .toHz = 2000,
              .width = 1.2f,
              .length = 0.08f,
              .attack = 0.001f,
              .decay = 0.02f,
              .amplitude = 0.6f,
              .seed = 11});
    // Softening changes the level of the mix, so it has to come before Finished sets the peak.
    Soften(out, 1.6f);
    return Finished(out);
}

// Two equal pulses, each 0.13 seconds long and 0.2 apart, which leaves 0.07 seconds between them.
// Each sinks by about a semitone, 196 to 185 Hz.
Samples WarningSound() {
    Samples out;
    for (float start : {0.0f, 0.2f}) {
        AddTone(out, start,
                {.startHz = 196,
                 .endHz = 185,
                 .length = 0.13f,
                 .attack = 0.006f,
                 .decay = 0.2f,
                 .amplitude = 0.7f,
                 .timbre = Timbre::Hollow});
        // The same pulse about an octave lower, adding weight beneath the hollow tone.
        AddTone(out, start,
                {.startHz = 98,
                 .endHz = 92,
                 .length = 0.13f,
                 .attack = 0.006f,
                 .decay = 0.2f,
                 .amplitude = 0.4f,
                 .timbre = Timbre::Sine});
    }
    return Finished(out, 0.6f);
}

Samples RefreshSound() {
    Samples out;
    // A swish that sweeps upwards, with a slow attack so that it swells rather than strikes.
    AddNoise(out, 0.0f,
             {.fromHz = 350,
              .toHz = 3200,
              .width = 0.7f,
              .length = 0.5f,
              .attack = 0.18f,
              .decay = 0.25f,
              .amplitude = 0.9f,
              .seed = 3});
    // Tiles clicking into their new places.
    const float ticks[] = {0.12f, 0.19f, 0.25f, 0.3f, 0.36f, 0.43f};
    // The count must match the number of entries in `ticks`. The last tick ends at 0.47 seconds,
    // still within the 0.5-second swish.
    for (int i = 0; i < 6; ++i) {
        // The values stand in field order: start and end pitch, length, attack, decay, amplitude,
        // timbre. Each tick starts 140 Hz above the one before, from 1300 up to 2000 Hz, and drops
        // 200 Hz.
        AddTone(out, ticks[i],
                {1300.0f + i * 140.0f, 1100.0f + i * 140.0f, 0.04f, 0.001f, 0.01f, 0.18f,
                 Timbre::Pluck});
    }
    return Finished(out, 0.6f);
}

Samples MatchSound() {
    Samples out;
    AddTone(out, 0.0f,
            {.startHz = NoteHz(84),
             .endHz = NoteHz(84),
             .length = 0.5f,
             .attack = 0.002f,
             .decay = 0.14f,
             .amplitude = 0.6f,
             .timbre = Timbre::Bell});
    // Seven semitones, a fifth, above the first bell. It enters after 0.08 seconds while the first
    // still rings, so the two blend into a chord.
    AddTone(out, 0.08f,
            {.startHz = NoteHz(91),
             .endHz = NoteHz(91),
             .length = 0.6f,
             .attack = 0.002f,
             .decay = 0.18f,
             .amplitude = 0.6f,
             .timbre = Timbre::Bell});
    // The repeats add to the level, so the echo too comes before Finished.
    Echo(out, 0.09f, 0.3f, 0.25f);
    return Finished(out);
}

// Two tiny clicks, the second lower, followed by a hiss like a lit fuse.
Samples ArmBombSound() {
    Samples out;
    AddTone(out, 0.0f,
            {.startHz = 2600,
             .endHz = 2200,
             .length = 0.03f,
             .attack = 0.0005f,
             .decay = 0.006f,
             .amplitude = 0.5f,
             .timbre = Timbre::Pluck});
    AddTone(out, 0.06f,
            {.startHz = 1900,
             .endHz = 1700,
             .length = 0.03f,
             .attack = 0.0005f,
             .decay = 0.006f,
             .amplitude = 0.45f,
             .timbre = Timbre::Pluck});
    // Starts at 0.08 seconds, just before the second click ends at 0.09, so there is no gap
    // between them. The hiss rises from 5000 to 7000 Hz.
    AddNoise(out, 0.08f,
             {.fromHz = 5000,
              .toHz = 7000,
              .width = 0.8f,
              .length = 0.35f,
              .attack = 0.02f,
              .decay = 0.2f,
              .amplitude = 0.9f,
              .seed = 5});
    return Finished(out, 0.55f);
}

// A low hollow tone that sinks, with a short burst of dull noise as the thud at its start.
Samples ErrorSound() {
    Samples out;
    AddTone(out, 0.0f,
            {.startHz = 150,
             .endHz = 95,
             .length = 0.3f,
             .attack = 0.003f,
             .decay = 0.08f,
             .amplitude = 0.9f,
             .timbre = Timbre::Hollow});
    AddNoise(out, 0.0f,
             {.fromHz = 400,
              .toHz = 150,
              .width = 1.5f,
              .length = 0.12f,
              .attack = 0.002f,
              .decay = 0.03f,
              .amplitude = 0.5f,
              .seed = 9});
    return Finished(out, 0.6f);
}

// A rising major arpeggio on bells, C E G and the octave, the last held longest.
Samples WinSound() {
    Samples out;
    constexpr int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        // Notes start 0.11 seconds apart but last at least 0.5, so the first still sounds when the
        // fourth enters at 0.33 and the arpeggio builds up to a full chord.
        AddTone(out, 0.11f * float(i),
                {.startHz = NoteHz(notes[i]),
                 .endHz = NoteHz(notes[i]),
                 .length = last ? 1.1f : 0.5f,
                 .attack = 0.003f,
                 .decay = last ? 0.35f : 0.14f,
                 .amplitude = 0.55f,
                 .timbre = Timbre::Bell});
        // The same note an octave lower, at about half the amplitude, gives the bells body.
        AddTone(out, 0.11f * float(i),
                {.startHz = NoteHz(notes[i] - 12),
                 .endHz = NoteHz(notes[i] - 12),
                 .length = last ? 1.1f : 0.45f,
                 .attack = 0.01f,
                 .decay = last ? 0.3f : 0.12f,
                 .amplitude = 0.3f,
                 .timbre = Timbre::Soft});
    }
    Echo(out, 0.12f, 0.3f, 0.2f);
    return Finished(out);
}

// Three soft notes that sink, G E C with a falling last one: gentle, not mocking.
Samples LoseSound() {
    Samples out;
    constexpr int notes[] = {67, 64, 60};
    for (int i = 0; i < 3; ++i) {
        const bool last = i == 2;
        // Notes come every 0.22 seconds, half as fast as in WinSound. Only the last slides, a
        // semitone down from 60 to 59, and only it has vibrato.
        AddTone(out, 0.22f * float(i),
                {.startHz = NoteHz(notes[i]),
                 .endHz = last ? NoteHz(notes[i] - 1) : NoteHz(notes[i]),
                 .length = last ? 0.9f : 0.4f,
                 .attack = 0.01f,
                 .decay = last ? 0.3f : 0.12f,
                 .amplitude = 0.7f,
                 .timbre = Timbre::Soft,
                 .vibrato = last ? 0.15f : 0.0f});
    }
    return Finished(out, 0.55f);
}

// A short wooden tick, quieter than any move of the board.
Samples ClickSound() {
    Samples out;
    AddTone(out, 0.0f,
            {.startHz = 1400,
             .endHz = 900,
             .length = 0.05f,
             .attack = 0.0008f,
             .decay = 0.01f,
             .amplitude = 0.8f,
             .timbre = Timbre::Pluck});
    // A 0.02-second noise burst gives the tick its knock.
    AddNoise(out, 0.0f,
             {.fromHz = 3000,
              .toHz = 2000,
              .width = 0.9f,
              .length = 0.02f,
              .attack = 0.0005f,
              .decay = 0.004f,
              .amplitude = 0.3f,
              .seed = 13});
    // Half the usual EffectPeak, and the lowest peak of all the effects.
    return Finished(out, 0.35f);
}

// The paths do not follow the function names: MatchSound is written as "tesselDeleteicon" and
// ArmBombSound as "tesselSelectbomb". Renaming a function leaves its asset alone, while editing a
// string changes the name it is stored under.
void CookSoundEffects(CookOutput& output) {
    output.Sound("Audio/tesselChoose", ChooseSound());
    output.Sound("Audio/tesselCancelBlock", CancelSound());
    output.Sound("Audio/tesselUsingbomb", BombSound());
    output.Sound("Audio/tesselWarning", WarningSound());
    output.Sound("Audio/tesselRefresh", RefreshSound());
    output.Sound("Audio/tesselDeleteicon", MatchSound());
    output.Sound("Audio/tesselSelectbomb", ArmBombSound());
    output.Sound("Audio/error", ErrorSound());
    output.Sound("Audio/tesselWin", WinSound());
    output.Sound("Audio/tesselLose", LoseSound());
    output.Sound("Audio/tesselClick", ClickSound());
}

}  // namespace TesselCook
