/*
 * Saves games as bytes and plays them back. While a board runs, TRecordingPipe appends its
 * streamed events and a mark for each tick to a TBoardRecording, which must outlive the pipe.
 * EncodeRecording and DecodeRecording turn the whole game into a file and back, and their helpers
 * must read fields in exactly the order in which they are written. ReplayEvents feeds one board's
 * events to a mirror.
 */
#include "core/frame/board_recording.h"

#include <limits>
#include <utility>

#include "core/events/handler.h"
#include "core/weapons/weapon_class.h"
#include "platform/errors.h"

namespace core {
namespace {

// The low byte goes first, so the file begins with 47 46 52 50, which spells the tag in reading
// order.
constexpr uint32_t kMagic = 0x50524647;  // "GFRP"
constexpr uint16_t kFormat = 1;

void WriteBytes(platform::TByteWriter& writer, platform::TByteView bytes) {
    writer.WriteU32(static_cast<uint32_t>(bytes.size()));
    writer.WriteBytes(bytes);
}

platform::TByteView ReadBytes(platform::TByteReader& reader) {
    return reader.ReadBytes(reader.ReadU32());
}

template <typename TEnum>
TEnum ReadEnum(platform::TByteReader& reader, TEnum last) {
    // The number is checked before the cast, so no value above `last` gets through. `last` must
    // stay the highest enumerator, or recordings that use a newer one are refused.
    const uint8_t value = reader.ReadU8();
    if (value > static_cast<uint8_t>(last)) {
        throw platform::EReadError();
    }
    return static_cast<TEnum>(value);
}

void WriteBoard(platform::TByteWriter& writer, const TBoardRecording& board) {
    WriteBytes(writer, platform::AsBytes(board.Name));
    writer.WriteI32(board.Seed);
    writer.WriteI32(board.Lives);
    writer.WriteU8(static_cast<uint8_t>(board.Level));
    WriteBytes(writer, board.Events);
}

TBoardRecording ReadBoard(platform::TByteReader& reader) {
    TBoardRecording board;
    const platform::TByteView name = ReadBytes(reader);
    board.Name.assign(name.begin(), name.end());
    board.Seed = reader.ReadI32();
    board.Lives = reader.ReadI32();
    board.Level = ReadEnum(reader, TSkill::Pro);
    const platform::TByteView events = ReadBytes(reader);
    board.Events.assign(events.begin(), events.end());
    return board;
}

}  // namespace

platform::TBytes EncodeRecording(const TGameRecording& recording) {
    // Without this check 256 boards would be stored as 0, and the reader would then stumble over
    // the board data.
    if (recording.Boards.size() > std::numeric_limits<uint8_t>::max()) {
        throw platform::EWriteError();  // the count is one byte
    }
    platform::TByteWriter writer;
    writer.WriteU32(kMagic);
    writer.WriteU16(kFormat);
    writer.WriteU8(static_cast<uint8_t>(recording.Mode));
    writer.WriteU8(static_cast<uint8_t>(recording.Boards.size()));
    for (const TBoardRecording& board : recording.Boards) {
        WriteBoard(writer, board);
    }
    return std::move(writer.Bytes());
}

TGameRecording DecodeRecording(platform::TByteView bytes) {
    platform::TByteReader reader(bytes);
    // The tag is tested first; when it differs, the format number is not even read.
    if (reader.ReadU32() != kMagic || reader.ReadU16() != kFormat) {
        throw platform::EReadError();
    }
    TGameRecording recording{.Mode = ReadEnum(reader, gmNetworkBattle)};
    for (int count = reader.ReadU8(); count > 0; --count) {
        recording.Boards.push_back(ReadBoard(reader));
    }
    // Bytes left over after the last board mean that the counts and the content disagree, so the
    // recording is refused.
    if (!reader.AtEnd()) {
        throw platform::EReadError();
    }
    return recording;
}

void TRecordingPipe::HandleEvent(const THandlerEvent& event) {
    // WriteEvent asserts that an event is streamed, so local ones such as evStart are passed on
    // without being recorded.
    if (IsStreamed(event.Id)) {
        Record(event);
    }
    Pipe_->HandleEvent(event);
}

void TRecordingPipe::Tick() {
    // The mark goes behind the events of its tick, which is how a replay knows when to advance the
    // mirror.
    Record({evStreamTick});
    Pipe_->Tick();
}

void TRecordingPipe::Record(const THandlerEvent& event) {
    platform::TByteWriter writer;
    WriteEvent(writer, event);
    Recording_.Events.insert(Recording_.Events.end(), writer.Bytes().begin(), writer.Bytes().end());
}

int ReplayEvents(platform::TByteView events, TPilexHandler& mirror) {
    int ticks = 0;
    for (platform::TByteReader reader(events); !reader.AtEnd();) {
        const std::optional<THandlerEvent> event = ReadEvent(reader);
        // An attack must also pass IsGenuineAttack before the mirror sees it. Events sent before a
        // bad record have already taken effect when this raises.
        if (!event || (event->Id == evAttack && !IsGenuineAttack(event->Attack()))) {
            throw platform::EReadError();
        }
        // The recorded mark becomes evMirrorTick: a turn followed by two marks sends evRotate and
        // two evMirrorTick, and returns 2. Events behind the last mark are sent but add no tick.
        if (event->Id == evStreamTick) {
            ++ticks;
            mirror.Send({evMirrorTick});
        } else {
            mirror.Send(*event);
        }
    }
    return ticks;
}

}  // namespace core
