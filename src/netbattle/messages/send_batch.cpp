/*
 * Packs frames into one transport message and unpacks them again. An ordinary frame is stored
 * whole behind its length, while consecutive tick markers share one item that holds the first
 * tick, the first sequence number and a count. The batch remembers its fill before the latest
 * addition, so that a caller can take back a frame. Unpacking expands a run into the separate
 * frames it stands for.
 */
#include "netbattle/messages/send_batch.h"

#include <limits>

#include "netbattle/messages/net_message.h"

namespace netbattle {
namespace {

using platform::TByteReader;

// The top two bits of an item's header. The others hold a length, or an event id.
enum class TItemKind : uint16_t { Frame = 0, SingleEvent = 1, TickRun = 2, Empty = 3 };

constexpr int kItemKindShift = 14;
constexpr uint16_t kItemValueMask = 0x3FFF;
// The top two bits hold TickRun, 2, and the others hold 9, the length of the body: four bytes of
// tick, four of sequence and one of count.
constexpr uint16_t kTickRunHeader = 0x8009;
constexpr size_t kBatchCapacity = 10240;

// The payload of a frame that carries an event without arguments.
constexpr size_t kPlainEventBytes = 11;

// Gives the tick if the frame can join a run. Kind, addressee and payload size must match exactly,
// because a run does not store them and PlainEventFrame puts the same values back.
std::optional<int32_t> TickOfMarker(const TPipedFrame& frame) {
    if (frame.Kind != pmSequenced || frame.Addressee != kEveryPlayer ||
        frame.Payload.size() != kPlainEventBytes) {
        return std::nullopt;
    }
    TByteReader reader(frame.Payload);
    const auto kind = static_cast<TNetKind>(reader.ReadI16());
    const int32_t tick = reader.ReadI32();
    const auto event = static_cast<core::TEventId>(reader.ReadI32());
    return kind == TM_GameEvents && event == core::evStreamTick ? std::optional(tick)
                                                                : std::nullopt;
}

// The id is a peer's and may be any number; it is judged when the message is decoded.
TPipedFrame PlainEventFrame(int32_t eventId, int32_t tick, int32_t sequence) {
    platform::TByteWriter payload;
    payload.WriteI16(static_cast<int16_t>(TM_GameEvents));
    payload.WriteI32(tick);
    payload.WriteI32(eventId);
    payload.WriteZeros(kPlainEventBytes - payload.Size());
    return {.Sequence = sequence, .Payload = payload.Take()};
}

void UnpackItem(TByteReader& reader, std::vector<TPipedFrame>& frames) {
    const uint16_t header = reader.ReadU16();
    const auto kind = static_cast<TItemKind>(header >> kItemKindShift);
    const uint16_t value = header & kItemValueMask;
    if (kind == TItemKind::Frame) {
        frames.push_back(ReadFrame(reader.ReadBytes(value)));
    } else if (kind != TItemKind::Empty) {
        const bool run = kind == TItemKind::TickRun;
        // A single event keeps its id in the header's value bits. A run always means evStreamTick,
        // and its length in the header is not needed for reading.
        const int32_t eventId = run ? static_cast<int32_t>(core::evStreamTick) : value;
        const int32_t tick = reader.ReadI32();
        const int32_t sequence = reader.ReadI32();
        const int count = run ? reader.ReadU8() : 1;
        // A run with tick 100, sequence 40 and count 3 becomes the pairs 100/40, 101/41 and
        // 102/42. A count of zero yields no frames.
        for (int i = 0; i < count; ++i) {
            frames.push_back(PlainEventFrame(eventId, CountOn(tick, i), CountOn(sequence, i)));
        }
    }
}

}  // namespace

TSendBatch::TSendBatch() {
    Writer_.Bytes().reserve(kBatchCapacity);
}

void TSendBatch::Add(const TPipedFrame& frame) {
    Before_ = Now_;
    if (const auto tick = TickOfMarker(frame)) {
        AddTickMarker(*tick, frame.Sequence);
    } else {
        // The size alone serves as the header, since Frame is 0. It must stay below 16384 to leave
        // the two kind bits clear.
        Writer_.WriteU16(static_cast<uint16_t>(frame.Size()));
        WriteFrame(Writer_, frame);
        // Bytes now follow the run, so its count is no longer the last byte and it cannot grow
        // further.
        Now_.OpenRun.reset();
        ++Now_.Items;
    }
    Now_.Bytes = Writer_.Size();
}

void TSendBatch::AddTickMarker(int32_t tick, int32_t sequence) {
    auto& run = Now_.OpenRun;
    // A marker joins the run only if both its numbers come next and the one-byte count has room.
    // After 255 markers a new run begins.
    const bool extends = run && run->Count < std::numeric_limits<uint8_t>::max() &&
                         tick == CountOn(run->Tick, run->Count) &&
                         sequence == CountOn(run->Sequence, run->Count);
    if (!extends) {
        run = TRun{.Tick = tick, .Sequence = sequence, .Count = 0};
        Writer_.WriteU16(kTickRunHeader);
        Writer_.WriteI32(tick);
        Writer_.WriteI32(sequence);
        Writer_.WriteU8(0);
        ++Now_.Items;
    }
    ++run->Count;
    StoreRunCount();
}

void TSendBatch::StoreRunCount() {
    if (Now_.OpenRun) {
        // An open run is the last item and its count the last byte of that item, so the count can
        // be updated in place.
        Writer_.Bytes().back() = Now_.OpenRun->Count;
    }
}

void TSendBatch::TakeBack() {
    Now_ = Before_;
    Writer_.Bytes().resize(Now_.Bytes);
    // Cutting the length is not enough when the frame taken back had extended a run. Going from 5
    // markers to 4 leaves the size the same, and only the count byte has to change.
    StoreRunCount();
}

void TSendBatch::Clear() {
    Writer_.Clear();
    Now_ = Before_ = {};
}

std::vector<TPipedFrame> UnpackBatch(platform::TByteView batch) {
    std::vector<TPipedFrame> frames;
    for (TByteReader reader(batch); !reader.AtEnd();) {
        UnpackItem(reader, frames);
    }
    return frames;
}

}  // namespace netbattle
