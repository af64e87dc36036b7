/*
 * Translates between TNetMessage and the bytes that travel. A table gives each kind its fields,
 * and the same table drives writing and reading, so the two cannot drift apart. TM_GameEvents goes
 * round the table with a short kind, a stream record and a pad byte. Decoding yields nothing for a
 * kind without a layout, and raises an error for malformed contents of a known one.
 */
#include "netbattle/messages/net_message.h"

#include <algorithm>
#include <array>

#include "platform/errors.h"
#include "platform/read_check.h"
#include "platform/text.h"

namespace netbattle {
namespace {

using platform::TByteReader;
using platform::TByteWriter;

// None has to stay the first value. Layouts that list fewer than two fields leave the rest of
// their array zero-initialised, and zero must mean that no field follows.
enum class TField { None, Unused, Tick, Seed, Attack, Text };

struct TLayout {
    TNetKind Kind;
    std::array<TField, 2> Fields;
};

// What follows the int32 kind. TM_GameEvents, with its short kind, has a layout of its own.
constexpr auto kLayouts = std::to_array<TLayout>({
    {TM_Attack, {TField::Attack}},
    {TM_TargetOn, {}},
    {TM_TargetOff, {}},
    {TM_PlayerDied, {TField::Tick}},
    {TM_PlayerQuit, {}},
    {TM_EchoRequest, {TField::Unused, TField::Unused}},
    {TM_EchoResponse, {TField::Unused, TField::Tick}},
    {TM_SlaveReady, {}},
    {TM_StartNetGame, {TField::Tick, TField::Seed}},
    {TM_GameStarted, {TField::Unused, TField::Tick}},
    {TM_Admitted, {}},
    {TM_HostLost, {}},
    {TM_NetEnterSync, {}},
    {TM_Chat, {TField::Text}},
});

constexpr size_t kPadBytes = 1;

// Returns null for a kind that is not in the table, such as TM_SessionLost, which is made locally.
const TLayout* FindLayout(TNetKind kind) {
    const auto layout = std::ranges::find(kLayouts, kind, &TLayout::Kind);
    return layout == kLayouts.end() ? nullptr : &*layout;
}

// The field has a fixed length, so a chat message is always 4 + 46 = 50 bytes. At most 45 bytes of
// text go in, which leaves room for at least one zero: "hello" is followed by 41 of them.
void WriteText(TByteWriter& writer, const std::string& text) {
    const std::string_view fitting = platform::CutToBytes(text, kChatFieldBytes - 1);
    writer.WriteBytes(platform::AsBytes(fitting));
    writer.WriteZeros(kChatFieldBytes - fitting.size());
}

void WriteField(TByteWriter& writer, TField field, const TNetMessage& message) {
    switch (field) {
        case TField::None:
            return;
        case TField::Unused:
            return writer.WriteI32(0);
        case TField::Tick:
            return writer.WriteI32(message.Tick);
        case TField::Seed:
            return writer.WriteI32(message.Seed);
        case TField::Attack:
            return core::WriteEvent(writer, message.Event);
        case TField::Text:
            return WriteText(writer, message.Text);
    }
}

core::THandlerEvent ReadStreamedEvent(TByteReader& reader) {
    const auto event = core::ReadEvent(reader);
    platform::RequireValid(event.has_value());
    return *event;
}

void ReadField(TByteReader& reader, TField field, TNetMessage& message) {
    switch (field) {
        case TField::None:
            break;
        case TField::Unused:
            reader.ReadI32();
            break;
        case TField::Tick:
            message.Tick = reader.ReadI32();
            break;
        case TField::Seed:
            message.Seed = reader.ReadI32();
            break;
        case TField::Attack:
            message.Event = ReadStreamedEvent(reader);
            // An event that could be replayed is still refused here unless it is an attack.
            platform::RequireValid(message.Event.Id == core::evAttack);
            break;
        case TField::Text:
            message.Text = platform::UpToZero(platform::AsText(reader.ReadBytes(kChatFieldBytes)));
            break;
    }
}

std::optional<TNetMessage> ReadMessage(TByteReader& reader) {
    // The short kind is tried first, because it alone tells whether the stream layout applies. For
    // any other value the reader goes back to the start and takes the kind as an int32.
    if (static_cast<TNetKind>(reader.ReadI16()) == TM_GameEvents) {
        TNetMessage message = ReadStreamRecord(reader);
        // The pad must be consumed, or DecodeMessage would find a byte left over and refuse the
        // message.
        reader.Skip(kPadBytes);
        return message;
    }
    reader.Seek(0);
    TNetMessage message{.Kind = static_cast<TNetKind>(reader.ReadI32())};
    const TLayout* layout = FindLayout(message.Kind);
    if (layout == nullptr) {
        return std::nullopt;
    }
    for (const TField field : layout->Fields) {
        ReadField(reader, field, message);
    }
    return message;
}

}  // namespace

platform::TBytes EncodeMessage(const TNetMessage& message) {
    TByteWriter writer;
    if (message.Kind == TM_GameEvents) {
        writer.WriteI16(static_cast<int16_t>(message.Kind));
        WriteStreamRecord(writer, message);
        writer.WriteZeros(kPadBytes);
        return writer.Take();
    }
    const TLayout* layout = FindLayout(message.Kind);
    // Sending a kind that has no layout is a mistake of the caller, not a condition to recover
    // from.
    platform::Assert(layout != nullptr, "Message does not travel", "NetworkInterface");
    writer.WriteI32(static_cast<int32_t>(message.Kind));
    for (const TField field : layout->Fields) {
        WriteField(writer, field, message);
    }
    return writer.Take();
}

std::optional<TNetMessage> DecodeMessage(platform::TByteView bytes) {
    TByteReader reader(bytes);
    auto message = ReadMessage(reader);
    // Leftover bytes make a known kind invalid. For an unknown kind the length is not judged,
    // since there is no layout to compare it with.
    platform::RequireValid(!message || reader.AtEnd());
    return message;
}

TNetMessage ReadStreamRecord(TByteReader& reader) {
    // Initialisers in braces are evaluated from left to right, so the tick is read before the
    // event, as WriteStreamRecord wrote them.
    return {.Kind = TM_GameEvents, .Tick = reader.ReadI32(), .Event = ReadStreamedEvent(reader)};
}

void WriteStreamRecord(TByteWriter& writer, const TNetMessage& message) {
    writer.WriteI32(message.Tick);
    core::WriteEvent(writer, message.Event);
}

}  // namespace netbattle
