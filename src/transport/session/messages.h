#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/bytes.h"
#include "transport/api/transport_api.h"
#include "transport/session/address.h"

// What travels over a link: see docs/protocol.md.
namespace transport {

constexpr size_t kMaxNameSize = kNameBufferSize - 1;
constexpr size_t kMaxPasswordSize = 2048;

// Newcomer to host.
struct TJoinMessage {
    TGuid Application;
    TGuid Instance;
    std::string Password;

    static void Fields(auto& io, auto& self) {
        io(self.Application);
        io(self.Instance);
        io(self.Password, kMaxPasswordSize);
    }
};

// A newcomer's id, and the random number that proves it to the other members.
struct TTicket {
    TPlayerId Id = 0;
    uint64_t Secret = 0;

    bool operator==(const TTicket&) const = default;

    static void Fields(auto& io, auto& self) {
        io(self.Id);
        io(self.Secret);
    }
};

struct TMemberAddress {
    TPlayerId Id = 0;
    TAddress Address;

    static void Fields(auto& io, auto& self) {
        io(self.Id);
        io(self.Address);
    }
};

// Host to newcomer.
struct TWelcomeMessage {
    TTicket Ticket;
    TPlayerId HostId = 0;
    int32_t MaxPlayers = 0;
    std::string SessionName;
    std::vector<TMemberAddress> Others;

    static void Fields(auto& io, auto& self) {
        io(self.Ticket);
        io(self.HostId);
        io(self.MaxPlayers);
        io(self.SessionName, kMaxNameSize);
        io(self.Others, kMaxPlayers - 2);
    }
};

// Host to members.
struct TAdmitMessage {
    TTicket Ticket;

    static void Fields(auto& io, auto& self) { io(self.Ticket); }
};

// Host to members.
struct TDepartedMessage {
    TPlayerId Id = 0;
    bool Expelled = false;

    static void Fields(auto& io, auto& self) {
        io(self.Id);
        io(self.Expelled);
    }
};

// Newcomer to member.
struct THelloMessage {
    TTicket Ticket;

    static void Fields(auto& io, auto& self) { io(self.Ticket); }
};

// Member to newcomer: it now knows all about the sender's player.
struct TGreetedMessage {};

struct TKeepAliveMessage {};

// The rest are about the sender's own player.
struct TPlayerCreatedMessage {};

struct TPlayerDestroyedMessage {};

struct TPlayerNameMessage {
    std::string ShortName;
    std::string LongName;

    static void Fields(auto& io, auto& self) {
        io(self.ShortName, kMaxNameSize);
        io(self.LongName, kMaxNameSize);
    }
};

struct TPlayerDataMessage {
    platform::TBytes Data;

    static void Fields(auto& io, auto& self) { io(self.Data, kMaxPlayerDataSize); }
};

struct TGameMessage {
    platform::TBytes Data;

    static void Fields(auto& io, auto& self) { io(self.Data, kMaxMessageSize); }
};

// A kind's position is its number on the wire.
using TMessage =
    std::variant<TJoinMessage, TWelcomeMessage, TAdmitMessage, TDepartedMessage, THelloMessage,
                 TGreetedMessage, TKeepAliveMessage, TPlayerCreatedMessage, TPlayerDestroyedMessage,
                 TPlayerNameMessage, TPlayerDataMessage, TGameMessage>;

platform::TBytes EncodeMessage(const TMessage& message);
std::optional<TMessage> DecodeMessage(platform::TByteView bytes);

}  // namespace transport
