/*
 * Turns lines of text into notes and strokes on a grid of steps and adds them to a recording.
 * ReadLine gives each note a start and a length in steps, Play renders and repeats them, and Beat
 * does the same for drum patterns without parsing pitches. Bar lengths are checked before anything
 * is added, and a bad one throws an error that quotes the line.
 */
#include "assets/sounds/score.h"

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "platform/errors.h"

namespace assets {
namespace {

constexpr int kStepsPerBar = 16;

struct TNote {
    double Pitch;
    int Start;
    int Steps;
};

struct TLine {
    std::vector<TNote> Notes;
    int Steps = 0;
};

void Require(bool condition, std::string_view line) {
    if (!condition) {
        throw platform::EError("Faulty line in a score: " + std::string(line));
    }
}

// The dots stand for the black keys, so a letter's position is its semitone above C. "F#4" is 5 +
// 1 = 6, three below A4, which gives 370 Hz. The octave is the last character, a single digit.
double PitchOf(const std::string& name) {
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const size_t letter = kScale.find(name.front());
    Require(letter != kScale.npos && name.size() >= 2, name);
    const int semitone = static_cast<int>(letter) + (name[1] == '#') - (name[1] == 'b');
    const int octave = name.back() - '0';
    return 440 * std::exp2(octave - 4 + (semitone - 9) / 12.0);
}

TLine ReadLine(std::string_view text) {
    TLine line;
    int steps = 1;
    int bars = 0;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|") {
            // Checked at every "|", so a note cannot be held across a bar line.
            Require(line.Steps == ++bars * kStepsPerBar, text);
            continue;
        }
        const size_t colon = word.find(':');
        if (colon != word.npos) {
            steps = std::stoi(word.substr(colon + 1));
        }
        std::istringstream chord(word.substr(0, colon));
        // Notes joined by "+" share one start. A rest adds no note, but its steps still count
        // below.
        for (std::string name; std::getline(chord, name, '+') && name != "-";) {
            line.Notes.push_back({PitchOf(name), line.Steps, steps});
        }
        line.Steps += steps;
    }
    // Rejects notes after the last "|". It also keeps the step count above zero, which Play needs
    // to divide by it.
    Require(bars > 0 && line.Steps == bars * kStepsPerBar, text);
    return line;
}

}  // namespace

double TScore::Length() const {
    return Seconds(Bars_ * kStepsPerBar);
}

void TScore::Play(TRecording& recording, TInstrument instrument, std::string_view line,
                  double level, double pan) const {
    const TLine read = ReadLine(line);
    // Repeats must fill the score exactly: 8 bars fit into 16, 6 would not.
    Require(Bars_ * kStepsPerBar % read.Steps == 0, line);
    // Equal notes are rendered once and added many times.
    std::map<std::pair<double, int>, TSignal> played;
    for (const TNote& note : read.Notes) {
        TSignal& signal = played[{note.Pitch, note.Steps}];
        if (signal.empty()) {
            signal = instrument(note.Pitch, Seconds(note.Steps));
        }
        // Notes on a beat are louder. Repeats shift by whole bars, so the accent holds for them
        // too.
        const double accent = note.Start % 4 == 0 ? 1 : 0.85;
        for (int start = note.Start; start < Bars_ * kStepsPerBar; start += read.Steps) {
            recording.Add(signal, Seconds(start), level * accent, pan);
        }
    }
}

void TScore::Beat(TRecording& recording, TDrum drum, std::string_view pattern, double level,
                  double pan) const {
    std::string steps(pattern);
    std::erase(steps, ' ');
    Require(steps.size() % kStepsPerBar == 0, pattern);
    const TSignal stroke = drum();
    for (int step = 0; step < Bars_ * kStepsPerBar; ++step) {
        // A short pattern starts over. Any mark other than "x" and "." counts as a soft stroke.
        if (const char mark = steps[step % steps.size()]; mark != '.') {
            recording.Add(stroke, Seconds(step), mark == 'x' ? level : 0.45 * level, pan);
        }
    }
}

}  // namespace assets
