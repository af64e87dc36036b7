#pragma once

#include "assets/sounds/synthesis.h"

namespace assets {

// A note that is held for `length` seconds, and may ring on after that.
using TInstrument = TSignal (*)(double pitch, double length);

TSignal Flute(double pitch, double length);
TSignal Lute(double pitch, double length);
TSignal Choir(double pitch, double length);
TSignal Bell(double pitch, double length);
TSignal Brass(double pitch, double length);
TSignal ChipLead(double pitch, double length);
TSignal ChipBlip(double pitch, double length);
TSignal RoundBass(double pitch, double length);
TSignal SawBass(double pitch, double length);
TSignal SawLead(double pitch, double length);
TSignal GlassPluck(double pitch, double length);

// One stroke.
using TDrum = TSignal (*)();

TSignal Kick();
TSignal Snare();
TSignal HiHat();
TSignal Cymbal();
TSignal FrameDrum();
TSignal RimTap();
TSignal Shaker();

}  // namespace assets
