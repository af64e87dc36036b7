/*
 * Synthesizes the sound effects from formulas. Render turns a function of time into a signal, a
 * recording collects signals with a start, a level and a place between left and right, and
 * reverberation or echo comes before the conversion to a wave with a given peak. Oscillators,
 * filters and noise carry state from one sample to the next, so each signal needs fresh ones and
 * its function has to be called in order of time. The noise has fixed seeds, which keeps the
 * result the same on every run.
 */
#include "assets/sounds/effects.h"

#include <cmath>

#include "assets/sounds/score.h"

namespace assets {
namespace {

// Peaks in dBFS. What is heard on every piece, or for long, stays below the rare events.
constexpr double kLoud = -3.2;
constexpr double kMedium = -5;
constexpr double kSoft = -7;

// Something hard and small that is struck once.
TSignal Knock(double pitch, double lifetime) {
    TNoise noise(11);
    // The overtone is no whole multiple of the pitch, so it sounds like an object and not a note.
    // It is damped twice and dies before the main tone; the noise gives only the click at the
    // start.
    return Render(8 * lifetime, [&](double time) {
        return (Wave(time, pitch) + 0.5 * Wave(time, 2.32 * pitch) * Decay(time, lifetime) +
                noise.Next() * Decay(time, 0.0015)) *
               Decay(time, lifetime);
    });
}

// Sparks or grit: short ticks at random moments, as many a second as `rate` says at that time.
TSignal Crackle(double seconds, uint32_t seed, double pitch,
                const std::function<double(double time)>& rate) {
    TNoise noise(seed);
    TFilter filter;
    double energy = 0;
    return Render(seconds, [&](double time) {
        // A tick sets the energy, which then loses 3 percent with each sample and is down to half
        // after about 23.
        energy = noise.Chance(rate(time)) ? 0.6 + 0.4 * noise.Next() : 0.97 * energy;
        return filter.BandPass(energy * noise.Next(), pitch, 1.2);
    });
}

TSignal Boom(double seconds) {
    TOscillator body;
    return Render(seconds, [&](double time) {
        // The pitch drops from 135 to 40 hertz. The tanh flattens the peaks, which adds overtones
        // that make so low a tone easier to hear.
        return std::tanh(2 * body.Sine(40 + 95 * Decay(time, 0.07))) * Decay(time, seconds / 6) *
               Swell(time, 0.002, 0.7 * seconds, 0.3 * seconds);
    });
}

// Adds a sound of its own to each side, which makes noise wide instead of central.
void AddWide(TRecording& recording, double level,
             const std::function<TSignal(uint32_t seed)>& make) {
    // The seeds must differ: equal noise on both sides would be heard in the middle again.
    recording.Add(make(21), 0, level, -0.6);
    recording.Add(make(22), 0, level, 0.6);
}

// The tock follows 0.16 seconds after the tick and is a little quieter.
platform::TBytes TickTock(double tick, double tock, double lifetime) {
    TRecording clock;
    clock.Add(Knock(tick, lifetime));
    clock.Add(Knock(tock, lifetime), 0.16, 0.8);
    clock.Reverberate(0.25, 0.3);
    return clock.OneShotWave(kSoft);
}

}  // namespace

platform::TBytes Thud() {
    TOscillator body;
    TRecording floor;
    floor.Add(Render(0.35, [&](double time) {
        // Falls from 218 to 68 hertz within a few hundredths of a second, which is heard as a blow
        // and not as a slide.
        return std::tanh(1.6 * body.Sine(68 + 150 * Decay(time, 0.018))) * Decay(time, 0.05);
    }));
    floor.Add(Knock(310, 0.022), 0, 0.6);
    // A faint second contact, 45 milliseconds after the first.
    floor.Add(Knock(520, 0.008), 0.045, 0.12);
    floor.Reverberate(0.3, 0.25);
    return floor.OneShotWave(kMedium);
}

platform::TBytes RisingChime() {
    const TScore score(250, 1);
    TRecording chime;
    // The two voices interleave, each filling the other's rests: G5, B5, D6, G6, A6 on steps 0 to
    // 4. A note without a number keeps the last length, and both lines add up to 16 steps.
    score.Play(chime, Bell, "G5:1 - D6 - A6 -:11 |", 1, -0.3);
    score.Play(chime, Bell, "-:1 B5 - G6 -:12 |", 1, 0.3);
    chime.Reverberate(0.9, 0.4);
    return chime.OneShotWave(kMedium);
}

platform::TBytes Fanfare() {
    const TScore score(190, 1);
    TRecording band;
    // Every line fills 16 steps, and the parts meet on step 7: the brass gets there by 1 + 1 + 1 +
    // 2 + 2 and the bass by 3 + 2 + 2. The cymbal and the accented drum stroke fall there too, so
    // a changed length in one line has to be matched in the others.
    score.Play(band, Brass, "D4+G4:1 G4+B4 B4+D5 C5+Eb5:2 C5+F5 B4+D5+G5:9 |", 0.6, -0.2);
    score.Play(band, Brass, "G3:3 Ab3:2 Bb3 G2+G3:9 |", 0.5, 0.3);
    score.Play(band, Bell, "-:7 G5:1 B5 D6 G6 B6 -:4 |", 0.3, 0.5);
    score.Beat(band, Cymbal, ".......x........", 0.4, -0.4);
    score.Beat(band, FrameDrum, "o..o.o.x........", 0.7);
    band.Reverberate(1.2, 0.5);
    return band.OneShotWave(kLoud);
}

platform::TBytes Blast() {
    constexpr double kLength = 1.8;
    TRecording blast;
    blast.Add(Boom(kLength), 0, 0.8);
    AddWide(blast, 1, [&](uint32_t seed) {
        TNoise noise(seed);
        TFilter roar;
        return Render(kLength, [&](double time) {
            // The filter closes from 7240 to 240 hertz, so the bang opens bright and leaves a dull
            // rumble.
            return std::tanh(4 * roar.LowPass(noise.Next(), 240 + 7000 * Decay(time, 0.11))) *
                   Decay(time, 0.36) * Swell(time, 0.001, 1.2, 0.6);
        });
    });
    AddWide(blast, 0.35, [&](uint32_t seed) {
        // Debris: about 130 ticks a second at first, and fewer as the blast fades.
        return Crackle(1.3, seed, 1900, [](double time) { return 130 * Decay(time, 0.3); });
    });
    blast.Reverberate(1.1, 0.35);
    return blast.OneShotWave(kLoud);
}

// A short circuit: a falling zap over noise that is sampled ever more coarsely.
platform::TBytes CircuitBlast() {
    TRecording blast;
    blast.Add(Boom(1.1), 0, 0.8);
    TOscillator zap;
    blast.Add(Render(0.7, [&](double time) {
        return 0.4 * zap.Pulse(60 + 2400 * Decay(time, 0.08), 0.3) * Decay(time, 0.12);
    }));
    AddWide(blast, 0.7, [](uint32_t seed) {
        TNoise noise(seed);
        double held = 0;
        return Render(1.2, [&](double time) {
            // Draws a new value about 9250 times a second at first and 250 in the end, and holds
            // it in between.
            if (noise.Chance(250 + 9000 * Decay(time, 0.13))) {
                held = noise.Next();
            }
            return held * Decay(time, 0.24) * Swell(time, 0.001, 0.8, 0.4);
        });
    });
    blast.Echo(0.13, 0.3);
    return blast.OneShotWave(kLoud);
}

platform::TBytes Wail() {
    constexpr double kLength = 2.2;
    TRecording crypt;
    // The voices at 330 and 333 hertz beat about three times a second. The pitch also seeds the
    // breath and sets the place: 330 lands at -0.29 and 392 at 0.6.
    for (const double pitch : {330.0, 392.0, 333.0}) {
        TOscillator throat;
        TNoise breath(static_cast<uint32_t>(pitch));
        TFilter mouth;
        const TSignal voice = Render(kLength, [&](double time) {
            const double cry = Swell(time, 0.6, 0.7, 1.6);
            // Over the cry each voice climbs from 0.75 to 1.5 times its pitch, an octave, and
            // sinks back.
            const double now = pitch * (0.75 + 0.75 * cry) * (1 + 0.02 * Wave(time, pitch / 60));
            const double source = throat.Triangle(now) + 0.25 * breath.Next();
            return mouth.LowPass(source, 500 + 900 * cry, 2.5) * Swell(time, 0.35, 1.1, 1.1);
        });
        crypt.Add(voice, 0, 1, (pitch - 350) / 70);
    }
    crypt.Reverberate(1.8, 0.9);
    return crypt.OneShotWave(kSoft);
}

platform::TBytes Gust() {
    constexpr double kLength = 3.2;
    TRecording air;
    AddWide(air, 1, [&](uint32_t seed) {
        TNoise noise(seed);
        TFilter rush;
        TFilter whistle;
        return Render(kLength, [&](double time) {
            // One force drives the loudness and both filters, so a stronger gust also sounds
            // higher. The seed shifts the phase, which keeps the two sides from swelling together.
            const double force =
                Swell(time, 0.7, 1.5, 1.7) * (0.78 + 0.22 * Wave(time, 0.9, 0.7 * seed));
            // Drawn once for each sample, so that the rush and the whistle come from the same air.
            const double source = noise.Next();
            return force * (rush.BandPass(source, 250 + 650 * force, 1.2) +
                            2.2 * whistle.BandPass(source, 520 + 820 * force, 22));
        });
    });
    return air.OneShotWave(kSoft);
}

// A hiss with bubbles bursting in it.
platform::TBytes Sizzle() {
    constexpr double kLength = 1.7;
    constexpr int kBubbles = 26;
    TRecording pool;
    AddWide(pool, 0.4, [&](uint32_t seed) {
        TNoise noise(seed);
        TFilter steam;
        return Render(kLength, [&](double time) {
            return steam.BandPass(noise.Next(), 6500 - 1600 * time, 1) *
                   Swell(time, 0.03, 0.4, 1.3);
        });
    });
    AddWide(pool, 0.5, [&](uint32_t seed) {
        return Crackle(kLength, seed, 4200, [](double time) { return 200 * Decay(time, 0.4); });
    });
    // One generator serves all bubbles, drawing pitch, start and place in turn; another draw in
    // between would change every later bubble.
    TNoise chance(9);
    for (int bubble = 0; bubble < kBubbles; ++bubble) {
        const double pitch = 750 + 400 * chance.Next();
        // Each bubble has a slot of 1.3 / 26 = 0.05 seconds and bursts at a random moment around
        // its middle, so they are irregular but never all at once.
        const double start = 1.3 * (bubble + 0.5 + 0.5 * chance.Next()) / kBubbles;
        const TSignal pop = Render(0.09, [&](double time) {
            return Wave(time, pitch * (1 + 7 * time)) * Decay(time, 0.016);
        });
        pool.Add(pop, start, 0.4 * Decay(start, 1), chance.Next());
    }
    return pool.OneShotWave(kSoft);
}

platform::TBytes BurningFuse() {
    constexpr double kLength = 2;
    constexpr double kOverlap = 0.1;
    TRecording fuse;
    AddWide(fuse, 0.11, [&](uint32_t seed) {
        TNoise noise(seed);
        TFilter flame;
        return Render(kLength + kOverlap, [&](double time) {
            // Both rates make whole cycles in the 2 seconds of the loop, 22 and 7, so the flicker
            // runs on without a jump.
            const double flicker = 1 + 0.25 * Wave(time, 11, seed) + 0.2 * Wave(time, 3.5);
            // The flame fades out over the 0.1 seconds after the loop's length, to overlap its
            // fade-in. The root keeps the power of unrelated noise even: halfway, 0.5 and 0.5
            // become 0.71 each, whose squares add up to 1.
            return flame.BandPass(noise.Next(), 5200, 0.9) * flicker *
                   std::sqrt(Swell(time, kOverlap, kLength, kOverlap));
        });
    });
    AddWide(fuse, 1,
            [&](uint32_t seed) { return Crackle(kLength, seed, 3000, [](double) { return 30; }); });
    return fuse.LoopWave(kLength, kSoft - 3);
}

platform::TBytes KitchenTick() {
    return TickTock(2900, 2350, 0.007);
}

platform::TBytes ClockTick() {
    return TickTock(1250, 880, 0.014);
}

platform::TBytes CountdownBeep() {
    TRecording timer;
    timer.Add(Render(0.09, [](double time) {
        // The third harmonic gives the beep a slightly electronic edge, and the short fades avoid
        // clicks.
        return (Wave(time, 1397) + 0.2 * Wave(time, 3 * 1397)) * Swell(time, 0.003, 0.07, 0.02);
    }));
    timer.Echo(0.12, 0.2);
    return timer.OneShotWave(kSoft - 3);
}

}  // namespace assets
