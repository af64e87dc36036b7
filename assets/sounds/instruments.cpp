/*
 * Builds the notes and drum strokes, each as a signal of its own. The pitched instruments take a
 * pitch in hertz and a length in seconds; the drums have theirs built in and mostly share two
 * recipes, a skin and a hiss. A note is a source, often filtered, times an envelope from Swell,
 * whose last two numbers are the start and the duration of the release. Their sum matches the
 * rendered time, so a note ends in silence and not in a click; change one and the other has to
 * follow.
 */
#include "assets/sounds/instruments.h"

#include <algorithm>
#include <cmath>

namespace assets {
namespace {

// A player lets the vibrato in only once a note has sounded for a while.
double WithVibrato(double pitch, double time, double depth) {
    // The depth grows over the first 0.4 seconds: at 440 hertz and depth 0.007 the swing reaches
    // 1.5 hertz after 0.2 seconds and 3.1 from 0.4 on.
    return pitch * (1 + depth * std::min(time / 0.4, 1.0) * Wave(time, 5.4));
}

// Three saws a shade apart, which beat against each other like a section of players.
class TEnsemble {
public:
    // For 440 hertz and a spread of 0.005 the saws run at 440, 442.2 and 438.24. The third is
    // subtracted, so at the start, while they are in step, they give half a saw and not a peak of
    // three. Call it once per sample, as each call moves the saws on.
    double Next(double pitch, double spread) {
        return (Saws_[0].Saw(pitch) + Saws_[1].Saw(pitch * (1 + spread)) -
                Saws_[2].Saw(pitch * (1 - 0.8 * spread))) /
               2;
    }

private:
    std::array<TOscillator, 3> Saws_;
};

// A skin that starts `bend` hertz above its pitch.
TSignal Skin(double pitch, double bend, double lifetime, double slap) {
    TOscillator body;
    TOscillator overtone;
    TNoise noise(3);
    TFilter filter;
    // The release starts after 5 lifetimes and takes 2, which fills the 7 rendered here.
    return Render(7 * lifetime, [&](double time) {
        const double now = pitch + bend * Decay(time, 0.022);
        return Swell(time, 0.001, 5 * lifetime, 2 * lifetime) *
               (body.Sine(now) * Decay(time, lifetime) +
                slap * overtone.Sine(now * 1.59) * Decay(time, lifetime / 2) +
                slap * filter.BandPass(noise.Next(), 1800, 1) * Decay(time, 0.012));
    });
}

TSignal Hiss(double corner, double attack, double lifetime) {
    TNoise noise(5);
    TFilter filter;
    return Render(attack + 7 * lifetime, [&](double time) {
        return filter.HighPass(noise.Next(), corner) * Decay(time, lifetime) *
               Swell(time, attack, 5 * lifetime, 2 * lifetime);
    });
}

}  // namespace

TSignal Flute(double pitch, double length) {
    std::array<TOscillator, 3> partials;
    // Seeding with the pitch gives different notes different breath, while the same note stays the
    // same.
    TNoise noise(static_cast<uint32_t>(pitch));
    TFilter breath;
    return Render(length + 0.12, [&](double time) {
        // Starts 2 percent flat and rises to the pitch, as a blown note does.
        const double now = WithVibrato(pitch, time, 0.007) * (1 - 0.02 * Decay(time, 0.03));
        const double tone = partials[0].Sine(now) + 0.3 * partials[1].Sine(2 * now) +
                            0.12 * partials[2].Sine(3 * now);
        // The breath sits around the octave and is strongest at the onset, from 1.3 down to 0.3.
        const double air = breath.BandPass(noise.Next(), 2 * pitch, 4) * (0.3 + Decay(time, 0.05));
        return (tone + air) * Swell(time, 0.05, length - 0.03, 0.15);
    });
}

// Plucked near one end of the string, whose high partials die first.
TSignal Lute(double pitch, double length) {
    // Keeps partials at or below 8000 hertz: a pitch of 1000 gets 8 of them, one of 440 the full
    // 12.
    const int partials = std::min(12, static_cast<int>(8000 / pitch));
    return Render(length + 0.7, [&](double time) {
        double sum = 0;
        for (int n = 1; n <= partials; ++n) {
            // The sine sets each partial's strength by where the string is plucked. The first
            // decays in 0.53 seconds, the twelfth in 0.1.
            sum += std::sin(0.6 * n) / n * Wave(time, pitch * n) * Decay(time, 0.9 / (1 + 0.7 * n));
        }
        return sum * Swell(time, 0.002, length + 0.3, 0.4);
    });
}

TSignal Choir(double pitch, double length) {
    TEnsemble voices;
    std::array<TFilter, 2> vowel;
    return Render(length + 0.6, [&](double time) {
        const double source = voices.Next(WithVibrato(pitch, time, 0.002), 0.005);
        // These filters stay put whatever the pitch is, and that makes the saws sound like one
        // sung vowel.
        return (vowel[0].LowPass(source, 620, 2) + 0.6 * vowel[1].BandPass(source, 1080, 6)) *
               Swell(time, 0.5, length, 0.6);
    });
}

TSignal Bell(double pitch, double length) {
    return Render(length + 0.8, [&](double time) {
        // The upper partials lie off the whole multiples, which makes the ring metallic, and the
        // higher they are the sooner they die.
        const double ring = Wave(time, pitch) * Decay(time, 0.3) +
                            0.4 * Wave(time, 2.005 * pitch) * Decay(time, 0.16) +
                            0.25 * Wave(time, 2.76 * pitch) * Decay(time, 0.09) +
                            0.12 * Wave(time, 5.4 * pitch) * Decay(time, 0.035);
        return ring * Swell(time, 0.002, length, 0.8);
    });
}

TSignal Brass(double pitch, double length) {
    TEnsemble horns;
    TFilter bore;
    return Render(length + 0.15, [&](double time) {
        const double blow = Swell(time, 0.025, length, 0.15);
        const double source = horns.Next(WithVibrato(pitch, time, 0.004), 0.003);
        // The harder the blow, the brighter the tone: for 200 hertz the filter opens from 200 to
        // at most 1600 and settles at 1000 while the note is held.
        return bore.LowPass(source, pitch * (1 + blow * (4 + 3 * Decay(time, 0.1))), 1) * blow;
    });
}

TSignal ChipLead(double pitch, double length) {
    TOscillator pulse;
    TFilter soften;
    // Renders exactly the length, without a tail, so the notes of this lead do not run into each
    // other. The length has to exceed the 0.03 seconds of the release.
    return Render(length, [&](double time) {
        const double source =
            pulse.Pulse(WithVibrato(pitch, time, 0.008), 0.25 + 0.2 * (1 - Decay(time, 0.3)));
        return soften.LowPass(source, 4500) * (0.6 + 0.4 * Decay(time, 0.08)) *
               Swell(time, 0.003, length - 0.03, 0.03);
    });
}

TSignal ChipBlip(double pitch, double length) {
    TOscillator pulse;
    return Render(length, [&](double time) {
        // A narrow pulse, high for an eighth of the cycle, sounds thin and leaves room for the
        // lead.
        return pulse.Pulse(pitch, 0.125) * Decay(time, 0.06) *
               Swell(time, 0.002, length - 0.01, 0.01);
    });
}

TSignal RoundBass(double pitch, double length) {
    TOscillator triangle;
    return Render(length, [&](double time) {
        // The octave lets small loudspeakers suggest a note that they cannot play.
        return (triangle.Triangle(pitch) + 0.35 * Wave(time, 2 * pitch)) *
               (0.55 + 0.45 * Decay(time, 0.2)) * Swell(time, 0.005, length - 0.04, 0.04);
    });
}

TSignal SawBass(double pitch, double length) {
    TOscillator saw;
    TFilter filter;
    return Render(length, [&](double time) {
        // The filter falls from 1760 to 260 hertz, so each note has a plucked start and a dark
        // body.
        return filter.LowPass(saw.Saw(pitch), 260 + 1500 * Decay(time, 0.06), 1.8) *
               Swell(time, 0.003, length - 0.03, 0.03);
    });
}

TSignal SawLead(double pitch, double length) {
    TEnsemble saws;
    TFilter filter;
    return Render(length + 0.08, [&](double time) {
        const double source = saws.Next(WithVibrato(pitch, time, 0.004), 0.006);
        // Like the bass but far more open, from 4400 down to 1800 hertz.
        return filter.LowPass(source, 1800 + 2600 * Decay(time, 0.15), 1.3) *
               Swell(time, 0.01, length - 0.03, 0.11);
    });
}

TSignal GlassPluck(double pitch, double length) {
    return Render(length + 0.2, [&](double time) {
        // The inner wave shifts the phase of the outer one at three times its pitch. As the shift
        // fades, the glassy start turns into a plain sine.
        return Wave(time, pitch, 1.8 * Decay(time, 0.05) * Wave(time, 3 * pitch)) *
               Decay(time, 0.09) * Swell(time, 0.001, length, 0.2);
    });
}

TSignal Kick() {
    // Drops from 182 to 52 hertz, with little slap.
    return Skin(52, 130, 0.07, 0.15);
}

TSignal Snare() {
    TNoise noise(7);
    TFilter wires;
    return Render(0.3, [&](double time) {
        // The drum's body dies first and leaves the rattle of the wires.
        return (0.6 * Wave(time, 190) * Decay(time, 0.03) +
                1.2 * wires.BandPass(noise.Next(), 3200, 0.6) * Decay(time, 0.055)) *
               Swell(time, 0.001, 0.2, 0.1);
    });
}

TSignal HiHat() {
    return Hiss(7000, 0.001, 0.018);
}

TSignal Cymbal() {
    return Hiss(5000, 0.002, 0.28);
}

TSignal FrameDrum() {
    return Skin(73, 45, 0.16, 0.35);
}

TSignal RimTap() {
    return Skin(392, 160, 0.025, 0.9);
}

TSignal Shaker() {
    // The slow attack of 0.02 seconds makes grains that are swung, where the hi-hat's 0.001 makes
    // a stroke.
    return Hiss(5500, 0.02, 0.025);
}

}  // namespace assets
