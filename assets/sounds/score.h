#pragma once

#include <string_view>

#include "assets/sounds/instruments.h"
#include "assets/sounds/recording.h"

namespace assets {

// Music in bars of sixteen steps. A line shorter than the score is repeated to fill it, and a bar
// of the wrong length is an error.
class TScore {
public:
    TScore(int beatsPerMinute, int bars) : Step_(15.0 / beatsPerMinute), Bars_(bars) {}

    double Seconds(int steps) const { return steps * Step_; }
    double Length() const;

    // Words such as "F#4:2": a note, or several joined by "+", or "-" for a rest, and a length in
    // steps, which holds until another is given. "|" ends each bar.
    void Play(TRecording& recording, TInstrument instrument, std::string_view line, double level,
              double pan = 0) const;

    // One character for each step: "x" a stroke, "o" a soft one, "." none. Blanks part the bars.
    void Beat(TRecording& recording, TDrum drum, std::string_view pattern, double level,
              double pan = 0) const;

private:
    double Step_;
    int Bars_;
};

}  // namespace assets
