#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/bytes.h"
#include "transport/api/transport_api.h"
#include "transport/session/messages.h"

// The datagrams by which sessions are found: see docs/protocol.md.
namespace transport {

// What a seeker must share with a session to find it.
struct TSessionKey {
    TGuid Provider;
    TGuid Application;
    std::string Password;
};

struct TQuery {
    TGuid Provider;
    TGuid Application;
    uint32_t PasswordTag = 0;

    bool operator==(const TQuery&) const = default;

    static void Fields(auto& io, auto& self) {
        io(self.Provider);
        io(self.Application);
        io(self.PasswordTag);
    }
};

struct TOffer {
    TGuid Instance;
    std::string Name;

    static void Fields(auto& io, auto& self) {
        io(self.Instance);
        io(self.Name, kMaxNameSize);
    }
};

// Asks an endpoint for a pass before dialling it, so that it sets aside no link for a caller who
// cannot hear its answers.
struct TKnock {
    uint64_t Nonce = 0;

    static void Fields(auto& io, auto& self) { io(self.Nonce); }
};

// The answer to a knock: what the caller's connect request must carry, for a few seconds.
struct TPass {
    uint64_t Nonce = 0;
    uint32_t Cookie = 0;

    static void Fields(auto& io, auto& self) {
        io(self.Nonce);
        io(self.Cookie);
    }
};

// A kind's position is its number on the wire.
using TDatagram = std::variant<TQuery, TOffer, TKnock, TPass>;

TQuery QueryFor(const TSessionKey& key);

// Tells a discovery datagram from one that belongs to a link.
bool IsDiscoveryDatagram(platform::TByteView bytes);

platform::TBytes EncodeDatagram(const TDatagram& datagram);
std::optional<TDatagram> DecodeDatagram(platform::TByteView bytes);

}  // namespace transport
