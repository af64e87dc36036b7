/*
 * Builds three pieces of looping music, each from a score that fixes tempo and length and a
 * recording that collects the parts. Effects are called between the parts: whatever was added
 * before Echo or Reverberate goes through it, and whatever follows stays dry. Each piece ends in
 * LoopWave with the length of its score, which folds the ringing tails back onto the start. Moving
 * a call past an effect therefore changes the sound even if its notes stay the same.
 */
#include "assets/sounds/tunes.h"

#include "assets/sounds/score.h"

namespace assets {
namespace {

// In dBFS, well below the effects.
constexpr double kTunePeak = -11;

}  // namespace

// A procession through the temple, on D with a flat second and a major third.
platform::TBytes MysticTune() {
    // A step lasts 15 / 100 = 0.15 seconds, so 12 bars of 16 steps take 28.8 seconds.
    const TScore score(100, 12);
    TRecording hall;
    // Twelve bars, so it plays once. The first bar adds up as 6 + 1 + 1 + 2 + 2 + 4 = 16, with the
    // bare A4 taking the 1 and the F#4 the 2 of the word before.
    score.Play(hall, Flute,
               "A4:6 Bb4:1 A4 G4:2 F#4 G4:4 | A4:4 D5 A4:6 -:2 | "
               "Bb4:6 C5:1 Bb4 A4:2 G4 Eb4:4 | F#4:2 G4:1 F#4 Eb4:4 D4:6 -:2 | "
               "G4:3 A4:1 Bb4:4 D5:6 C5:1 Bb4 | C5:4 Eb5 D5:2 C5 G4:4 | "
               "Bb4:3 C5:1 Bb4:2 A4 G4:4 Bb4 | A4:12 -:2 D5 | "
               "Eb5:4 F#5:2 G5 F#5:4 Eb5:2 D5 | C5:6 D5:1 Eb5 D5:4 C5:2 Bb4 | "
               "G4:4 Bb4:2 A4 G4:3 F#4:1 Eb4:4 | D4:12 -:4 |",
               0.3, 0.15);
    // The opening ":2" holds across bar lines until the ":1" in the eighth bar. The ":2" soon
    // after it is needed, or the bars that follow would come out short.
    score.Play(hall, Lute,
               "D3:2 A3 D4 A3 F#4 A3 D4 A3 | D3 A3 D4 A3 Eb4 D4 A3 F#3 | "
               "Eb3 Bb3 Eb4 Bb3 G4 Bb3 Eb4 Bb3 | D3 A3 D4 A3 F#4 Eb4 D4 A3 | "
               "G3 D4 G4 D4 Bb3 D4 G4 D4 | C3 G3 C4 G3 Eb4 G3 C4 G3 | "
               "Eb3 Bb3 Eb4 Bb3 G4 Bb3 Eb4 Bb3 | D3 A3 D4 Eb4 F#4 G4:1 F#4 Eb4:2 D4 | "
               "D3 A3 D4 A3 F#4 A3 D4 A3 | C3 G3 C4 G3 Eb4 G3 C4 G3 | "
               "Eb3 Bb3 Eb4 Bb3 C3 G3 C4 G3 | D3 A3 D4 F#4 A4 G4:1 F#4 Eb4:2 D4 |",
               0.26, -0.45);
    // Every note of a chord is added at the full level given here, so two voices sum to more than
    // 0.06. The last chord needs its own ":16", as the bar before it has set 8.
    score.Play(hall, Choir,
               "D3+A3:16 | D3+A3 | Eb3+Bb3 | D3+A3 | G3+D4 | G3+C4 | G3+Bb3 | F#3+A3 | "
               "F#3+D4 | G3+Eb4 | G3+Bb3:8 G3+C4 | D3+A3:16 |",
               0.06, 0.4);
    // Four bars that sound three times: D6 opens bars 1, 5 and 9, and A5 falls on the last beat of
    // bars 4, 8 and 12.
    score.Play(hall, Bell, "D6:16 | - | - | -:12 A5:4 |", 0.1, 0.6);
    // The patterns are 32, 64 and 16 steps long, and each goes evenly into the 192 steps of the
    // score.
    score.Beat(hall, FrameDrum, "x.....o.x....... x.....o.x.....o.", 0.5);
    score.Beat(hall, RimTap, "....x.......x.o. ....x..o....x... ....x.......x.o. ....x..o..o.xoxo",
               0.2, 0.3);
    score.Beat(hall, Shaker, "x.o.x.oox.o.x.oo", 0.12, -0.6);
    // Puts everything so far into the room. The tail runs 2.6 seconds past the last sound, and
    // LoopWave lays what exceeds the score over the first bars.
    hall.Reverberate(2.6, 0.75);
    // Added after the reverberation, so the bass stays dry, and with no pan it sits in the centre.
    score.Play(hall, RoundBass,
               "D2:6 D2:2 A2:8 | D2:6 D2:2 D2:8 | Eb2:6 Eb2:2 Bb2:8 | D2:6 D2:2 A2:4 F#2 | "
               "G2:6 G2:2 D2:8 | C2:6 C2:2 G2:8 | Eb2:6 Eb2:2 Bb2:8 | D2:6 D2:2 A2:8 | "
               "D2:6 D2:2 A2:8 | C2:6 C2:2 G2:8 | Eb2:8 C2 | D2:16 |",
               0.24);
    // The length must be that of the score and not of the recording, which is longer by its tails;
    // otherwise the beat would stumble at each return.
    return hall.LoopWave(score.Length(), kTunePeak);
}

// An arcade strut in G major.
platform::TBytes ClassicTune() {
    // A step is 15 / 128 seconds, exactly 5625 samples, and the 256 steps make 30 seconds.
    const TScore score(128, 16);
    TRecording cabinet;
    score.Play(cabinet, ChipLead,
               "B4:3 D5 G5:2 -:2 D5 E5 D5 | B4:3 G4 E5:4 -:2 B4 D5 | "
               "E5:3 G5 E5:2 C5 E5 A5 G5 | F#5:3 E5 D5:6 -:2 A4 | "
               "B4:3 D5 G5:2 -:2 G5 A5 B5 | G5:3 E5 B4:4 -:2 E5 G5 | "
               "A5:2 E5 C5 E5 F#5:3 D5 A5:2 | G5:8 -:2 D5:1 E5 F#5:2 G5 | "
               "E5:6 G5:2 C6:4 B5:2 A5 | F#5:6 A5:2 D5:6 -:2 | "
               "D5:2 F#5 B5:3 A5 F#5:2 D5 F#5 | G5:3 F#5 E5:6 -:2 B4 | "
               "C5:3 E5 A5:2 -:2 A5 G5 E5 | Eb5:3 G5 C6:2 -:2 C6 Bb5 G5 | "
               "B5:2 G5 D5 G5 B5:3 A5 G5:2 | A5:2 - F#5:1 E5 D5:2 - C5 A4 F#4 |",
               0.2, 0.1);
    // Only the lead is in the recording yet, so it alone is echoed, three steps late. Parts added
    // below do not get these repeats.
    cabinet.Echo(score.Seconds(3), 0.22);
    // In the first eight bars the rest of 2 shifts the chords to steps 2, 6 and 10, between the
    // beats, where Play gives them the softer accent. Each of these bars ends on ":2", which sets
    // the rest of the next one and, at last, the even run from the ninth bar on.
    score.Play(cabinet, ChipBlip,
               "-:2 G4+B3:4 G4+D4 G4+B3 D4:2 | - G4+B3:4 G4+E4 G4+B3 E4:2 | "
               "- G4+C4:4 G4+E4 G4+C4 E4:2 | - F#4+A3:4 F#4+D4 F#4+A3 D4:2 | "
               "- G4+B3:4 G4+D4 G4+B3 D4:2 | - G4+B3:4 G4+E4 G4+B3 E4:2 | "
               "- A4+C4:4 A4+E4 F#4+A3 D4:2 | - G4+B3:4 G4+D4 G4+B3 D4:2 | "
               "C4 E4 G4 C5 G4 E4 G4 C5 | D4 F#4 A4 D5 A4 F#4 A4 D5 | "
               "B3 D4 F#4 B4 F#4 D4 F#4 B4 | E4 G4 B4 E5 B4 G4 B4 G4 | "
               "A3 C4 E4 A4 E4 C4 E4 A4 | C4 Eb4 G4 C5 G4 Eb4 G4 C5 | "
               "D4 G4 B4 D5 B4 G4 B4 D5 | D4 F#4 A4 C5 A4 F#4 D4 A3 |",
               0.12, -0.5);
    // Strokes on the second and fourth beat, with a fill at the end of each fourth bar.
    score.Beat(cabinet, Snare,
               "....x.......x... ....x.......x..o ....x.......x... ....x....o..xoxx", 0.3);
    // The soft strokes fall on the beats and the full ones halfway between them.
    score.Beat(cabinet, HiHat, "o.x.o.x.o.x.o.xo", 0.16, 0.5);
    // The lead with its echoes, the chords, the snare and the hi-hat go into the room; kick and
    // bass come after it and stay dry.
    cabinet.Reverberate(0.8, 0.3);
    score.Beat(cabinet, Kick, "x.....x.x....... x.....x.x.x.....", 0.5);
    // Sixteen bars, written out in full because a line can only repeat as a whole.
    score.Play(cabinet, RoundBass,
               "G2:3 G2 D3:2 G2 G3 D3 F#2 | E2:3 E2 B2:2 E2 E3 B2 D3 | "
               "C3:3 C3 G2:2 C3 E3 G2 C#3 | D3:3 D3 A2:2 D2 E2 F#2 A2 | "
               "G2:3 G2 D3:2 G2 G3 D3 F#2 | E2:3 E2 B2:2 E2 E3 B2 G2 | "
               "A2:3 A2 E3:2 D3:3 D2 F#2:2 | G2:3 G2 D3:2 G2 G2 A2 B2 | "
               "C3 C2 C3 C2 C3 C2 E2 G2 | D3 D2 D3 D2 D3 D2 F#2 A2 | "
               "B2 B2 F#2 B2 D3 B2 F#2 D2 | E2 E3 E2 E3 E2 E3 B2 G2 | "
               "A2:3 A2 E3:2 A2 C3 E3 A2 | C3:3 C3 G2:2 C3 Eb3 G2 C3 | "
               "D3 D2 D3 D2 D3 D2 D3 D2 | D2 - D3 D3 - D2 E2 F#2 |",
               0.3);
    return cabinet.LoopWave(score.Length(), kTunePeak);
}

// A night drive through the circuits, in F minor.
platform::TBytes DigitalTune() {
    // A step is 15 / 125 = 0.12 seconds, so the 16 bars take 30.72 seconds.
    const TScore score(125, 16);
    TRecording circuit;
    score.Play(circuit, SawLead,
               "C5:6 Ab4:2 G4:3 Ab4 F4:2 | -:4 F4:2 Ab4 C5:3 Eb5 Db5:2 | "
               "C5:10 Bb4:2 Ab4 C5 | Bb4:6 G4 -:4 | "
               "C5:6 Ab4:2 G4:3 Ab4 F4:2 | -:4 F4:2 Ab4 Db5:3 F5 Eb5:2 | "
               "Db5:6 C5:2 Bb4:3 Db5 F5:2 | E5:8 G5:4 -:4 | "
               "Ab5:3 G5 F5:4 C5:2 F5 G5 | Ab5:3 Bb5 Ab5:4 F5:6 | "
               "Eb5:3 Ab5 C6:4 Bb5:2 Ab5 Eb5 | G5:10 -:2 Eb5 G5 | "
               "Ab5:3 G5 F5:4 C5:2 F5 Ab5 | F5:3 Eb5 Db5:4 Ab4:2 Db5 F5 | "
               "F5:6 Db5 Bb4:4 | G4:3 C5 E5:6 -:4 |",
               0.2, -0.1);
    // One note for each step, as the first ":1" holds to the end. The line has eight bars and so
    // plays twice under the sixteen of the lead.
    score.Play(circuit, GlassPluck,
               "F4:1 C5 F5 C5 Ab5 C5 F5 C5 F4 C5 F5 C5 G5 C5 F5 C5 | "
               "F4 Db5 F5 Db5 Ab5 Db5 F5 Db5 F4 Db5 F5 Db5 Ab5 Db5 F5 Db5 | "
               "Eb4 C5 Eb5 C5 Ab5 C5 Eb5 C5 Eb4 C5 Eb5 C5 Ab5 C5 Eb5 C5 | "
               "Eb4 Bb4 Eb5 Bb4 G5 Bb4 Eb5 Bb4 Eb4 Bb4 Eb5 Bb4 G5 Bb4 F5 Eb5 | "
               "F4 C5 F5 C5 Ab5 C5 F5 C5 F4 C5 F5 C5 G5 C5 F5 C5 | "
               "F4 Db5 F5 Db5 Ab5 Db5 F5 Db5 F4 Db5 F5 Db5 Ab5 Db5 F5 Db5 | "
               "F4 Bb4 Db5 Bb4 F5 Bb4 Db5 Bb4 F4 Bb4 Db5 Bb4 F5 Bb4 Db5 Bb4 | "
               "E4 G4 C5 G4 E5 G4 C5 G4 E4 G4 C5 E5 G5 E5 C5 G4 |",
               0.075, 0.55);
    // Catches both lead and pluck. Three steps are 0.36 seconds, and at 0.35 the repeats are
    // followed for six lags, or 2.16 seconds. The pluck sits to the right, so its first repeat
    // leans to the left.
    circuit.Echo(score.Seconds(3), 0.35);
    // Comes between the two effects: it gets the room below but no echo. Its eight chords of one
    // bar each are played twice.
    score.Play(circuit, Choir,
               "F3+Ab3+C4:16 | F3+Ab3+Db4 | Eb3+Ab3+C4 | Eb3+G3+Bb3 | "
               "F3+Ab3+C4 | F3+Ab3+Db4 | F3+Bb3+Db4 | E3+G3+C4 |",
               0.045, -0.5);
    score.Beat(circuit, Snare,
               "....x.......x... ....x.......x... ....x.......x... ....x.......x.oo", 0.3);
    score.Beat(circuit, HiHat, "o.xoo.xoo.xoo.xo", 0.15, -0.35);
    circuit.Reverberate(1.7, 0.5);
    // A stroke on every beat, kept out of the room like the bass that follows.
    score.Beat(circuit, Kick, "x...x...x...x...", 0.6);
    // Eight bars, played twice. From the second on, each bar opens with a bare note that takes its
    // 2 steps from the end of the bar before, so a changed last length would upset the next bar.
    score.Play(
        circuit, SawBass,
        "F2:2 F2:1 F3 F2:2 F2 F2 F2:1 F3 F2:2 Eb2 | Db2 Db2:1 Db3 Db2:2 Db2 Db2 Db3 Db2 Eb2 | "
        "Ab2 Ab2:1 Ab3 Ab2:2 Ab2 Ab2 Ab2:1 Ab3 Ab2:2 F2 | Eb2 Eb2:1 Eb3 Eb2:2 Eb2 Eb2 Eb3 Eb2 G2 | "
        "F2 F2:1 F3 F2:2 F2 F2 F2:1 F3 F2:2 Eb2 | Db2 Db2:1 Db3 Db2:2 Db2 Db2 Db3 Db2 C2 | "
        "Bb1 Bb1:1 Bb2 Bb1:2 Bb1 Bb1 Bb2 Bb1 Db2 | C2 C2:1 C3 C2:2 C2 C2 C3 E2 G2 |",
        0.27);
    return circuit.LoopWave(score.Length(), kTunePeak);
}

}  // namespace assets
