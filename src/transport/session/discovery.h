#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/bytes.h"
#include "transport/api/transport_api.h"
#include "transport/session/link_tags.h"
#include "transport/session/messages.h"

// The datagrams by which sessions are found: see docs/protocol.md.
namespace transport {

// What a seeker must share with a session to find it.
struct TSessionKey {
    TGuid Provider;
    TGuid Application;
    std::string Password;
};

// Answers are never larger than what asked for them, so that nobody can aim more traffic than he
// sends at an address that he claims: a seeker pads its query to the size of the largest offer,
// and a caller its knock to that of a pass.
constexpr size_t kMaxPadding = 512;

struct TQuery {
    TGuid Provider;
    TGuid Application;
    uint32_t PasswordTag = 0;
    std::vector<uint8_t> Padding;

    bool Matches(const TQuery& other) const {
        return Provider == other.Provider && Application == other.Application &&
               PasswordTag == other.PasswordTag;
    }

    static void Fields(auto& io, auto& self) {
        io(self.Provider);
        io(self.Application);
        io(self.PasswordTag);
        io(self.Padding, kMaxPadding);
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
// cannot hear its answers. The key is the caller's half of the link's key exchange, new for each
// call.
struct TKnock {
    uint64_t Nonce = 0;
    TPublicKey Caller{};
    std::vector<uint8_t> Padding;

    static void Fields(auto& io, auto& self) {
        io(self.Nonce);
        io(self.Caller);
        io(self.Padding, kMaxPadding);
    }
};

// The answer to a knock: the callee's half of the key exchange, and a proof that binds the caller's
// address to its key, good for a few seconds.
struct TPass {
    uint64_t Nonce = 0;
    TProof Proof{};
    TPublicKey Callee{};

    static void Fields(auto& io, auto& self) {
        io(self.Nonce);
        io(self.Proof);
        io(self.Callee);
    }
};

// Sent by the caller beside its connect request, which is tagged with the keys that it has agreed:
// the callee learns them from this. Never answered.
struct TShowPass {
    TPublicKey Caller{};
    TProof Proof{};

    static void Fields(auto& io, auto& self) {
        io(self.Caller);
        io(self.Proof);
    }
};

// A kind's position is its number on the wire.
using TDatagram = std::variant<TQuery, TOffer, TKnock, TPass, TShowPass>;

// The size of the largest answer that the datagram may draw.
size_t AnswerSizeFor(const TDatagram& datagram);

// Padded as an answer requires.
TKnock KnockFor(uint64_t nonce, const TPublicKey& caller);

// Padded as an answer requires.
TQuery QueryFor(const TSessionKey& key);

// Tells a discovery datagram from one that belongs to a link.
bool IsDiscoveryDatagram(platform::TByteView bytes);

platform::TBytes EncodeDatagram(const TDatagram& datagram);
std::optional<TDatagram> DecodeDatagram(platform::TByteView bytes);

}  // namespace transport
