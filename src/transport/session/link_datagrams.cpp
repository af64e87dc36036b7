/*
 * Checks the layout of raw ENet datagrams by walking their bytes, without changing any state. One
 * entry point takes datagrams for an existing link and the other a lone connect request, and the
 * peer number in the header decides which of them can accept. A read error in either is caught and
 * becomes a refusal.
 */
#include "transport/session/link_datagrams.h"

#include <cstddef>
#include <cstdint>

#include <enet/enet.h>

#include "platform/errors.h"

namespace transport {
namespace {

using platform::TByteReader;

// Twice what the longest packet takes on a link with the smallest datagrams.
constexpr uint32_t kMaxFragments = 16;

// ENet's numbers are big-endian.
uint16_t U16At(TByteReader command, size_t offset) {
    // The reader is a copy, so seeking here leaves the caller's position alone.
    command.Seek(offset);
    return __builtin_bswap16(command.ReadU16());
}

uint32_t U32At(TByteReader command, size_t offset) {
    command.Seek(offset);
    return __builtin_bswap32(command.ReadU32());
}

// Passes over the header, which holds the tag.
bool SkipHeader(TByteReader& datagram) {
    const uint16_t peer = U16At(datagram, 0);
    const bool timed = (peer & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0;
    // Without a sent time the header is just the peer field: 2 + 4 bytes are passed over with the
    // tag, against 4 + 4 with the time.
    datagram.Skip(timed ? sizeof(ENetProtocolHeader) : offsetof(ENetProtocolHeader, sentTime));
    datagram.Skip(sizeof(uint32_t));
    return (peer & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) == 0;
}

bool IsForNoLink(TByteReader datagram) {
    // The mask drops the flag and session bits that share the field with the peer number.
    return (U16At(datagram, 0) & ENET_PROTOCOL_MAXIMUM_PEER_ID) == ENET_PROTOCOL_MAXIMUM_PEER_ID;
}

// Passes over one command and its data.
bool SkipExpectedCommand(TByteReader& datagram) {
    const uint8_t kind = TByteReader(datagram).ReadU8() & ENET_PROTOCOL_COMMAND_MASK;
    // Kind 0 has size zero in ENet's table, so letting it through would leave the caller's loop on
    // the same byte for ever. Kinds from the count upwards have no entry in the table.
    if (kind == ENET_PROTOCOL_COMMAND_NONE || kind >= ENET_PROTOCOL_COMMAND_COUNT) {
        return false;
    }
    const TByteReader command(datagram.ReadBytes(enet_protocol_command_size(kind)));
    switch (kind) {
        case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
            datagram.Skip(U16At(command, offsetof(ENetProtocolSendReliable, dataLength)));
            return true;
        case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
            datagram.Skip(U16At(command, offsetof(ENetProtocolSendUnsequenced, dataLength)));
            return true;
        case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
            datagram.Skip(U16At(command, offsetof(ENetProtocolSendFragment, dataLength)));
            // The count is what the sender declares for the whole packet, so a fragment claiming
            // 17 is refused even if it is the first to come.
            return U32At(command, offsetof(ENetProtocolSendFragment, fragmentCount)) <=
                   kMaxFragments;
        default:
            return kind != ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE &&
                   kind != ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT;
    }
}

}  // namespace

bool IsExpectedLinkDatagram(platform::TByteView bytes) try {
    TByteReader datagram(bytes);
    if (IsForNoLink(datagram) || !SkipHeader(datagram)) {
        return false;
    }
    // A header with no commands after it passes, since the loop then has nothing to refuse.
    while (!datagram.AtEnd()) {
        if (!SkipExpectedCommand(datagram)) {
            return false;
        }
    }
    return true;
} catch (const platform::EReadError&) {
    return false;
}

std::optional<TConnectRequest> ConnectRequestIn(platform::TByteView bytes) try {
    TByteReader datagram(bytes);
    if (!IsForNoLink(datagram) || !SkipHeader(datagram) ||
        (TByteReader(datagram).ReadU8() & ENET_PROTOCOL_COMMAND_MASK) !=
            ENET_PROTOCOL_COMMAND_CONNECT) {
        return std::nullopt;
    }
    const TByteReader command(datagram.ReadBytes(sizeof(ENetProtocolConnect)));
    // A connect request must be the only command, so any bytes after it refuse the datagram.
    if (!datagram.AtEnd()) {
        return std::nullopt;
    }
    TByteReader connectId(command);
    connectId.Seek(offsetof(ENetProtocolConnect, connectID));
    return TConnectRequest{.ConnectId = connectId.ReadU32()};  // in the order of ENet's machine
} catch (const platform::EReadError&) {
    return std::nullopt;
}

}  // namespace transport
