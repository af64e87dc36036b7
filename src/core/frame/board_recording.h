#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/frame/gravok_pipe.h"
#include "core/settings/game_mode.h"
#include "core/settings/skill.h"
#include "platform/bytes.h"

namespace core {

// One board of a recorded game: what it is a pure function of.
struct TBoardRecording {
    std::string Name;
    int32_t Seed = 0;  // the generator's before the first piece was picked
    int32_t Lives = 1;
    TSkill Level = TSkill::Normal;
    platform::TBytes Events;  // streamed records, each tick of the board ended by evStreamTick

    friend bool operator==(const TBoardRecording&, const TBoardRecording&) = default;
};

struct TGameRecording {
    TGameMode Mode = gmEmpty;
    std::vector<TBoardRecording> Boards;

    friend bool operator==(const TGameRecording&, const TGameRecording&) = default;
};

// The file: "GFRP", the format's number, the mode and the number of boards, then each board as
// its name (a byte count and UTF-8), seed, lives, level, and its events (a byte count and the
// records), all little-endian. Raises EWriteError for more than 255 boards.
platform::TBytes EncodeRecording(const TGameRecording& recording);

// Raises EReadError for bytes that are not a whole recording of this format.
TGameRecording DecodeRecording(platform::TByteView bytes);

// Writes down what its board streams, and passes everything on to the pipe that it wraps.
class TRecordingPipe final : public TGravokPipe {
public:
    TRecordingPipe(std::unique_ptr<TGravokPipe> pipe, TBoardRecording& recording)
        : Pipe_(std::move(pipe)), Recording_(recording) {}

    void HandleEvent(const THandlerEvent& event) override;
    void Tick() override;

private:
    void Record(const THandlerEvent& event);

    std::unique_ptr<TGravokPipe> Pipe_;
    TBoardRecording& Recording_;
};

// Plays a board's events on a running mirror of it, as a peer does; gives the ticks replayed.
// Raises EReadError for events that cannot be replayed.
int ReplayEvents(platform::TByteView events, TPilexHandler& mirror);

}  // namespace core
