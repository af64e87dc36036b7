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

using TDatagram = std::variant<TQuery, TOffer>;

TQuery QueryFor(const TSessionKey& key);

// Tells a discovery datagram from one that belongs to a link.
bool IsDiscoveryDatagram(platform::TByteView bytes);

platform::TBytes EncodeDatagram(const TDatagram& datagram);
std::optional<TDatagram> DecodeDatagram(platform::TByteView bytes);

}  // namespace transport
