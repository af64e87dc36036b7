#include "transport/session/discovery.h"

#include <string_view>

#include "transport/wire/records.h"

namespace transport {
namespace {

// To ENet the first byte would mean a compressed datagram, which no link sends.
constexpr std::string_view kSignature = "GFS2";

// A 32-bit FNV-1a checksum. It keeps the password out of broadcasts and proves nothing: the host
// checks the password itself when the seeker joins.
uint32_t TagOf(std::string_view password) {
    uint32_t tag = 2166136261U;
    for (const uint8_t byte : platform::AsBytes(password)) {
        tag = (tag ^ byte) * 16777619U;
    }
    return tag;
}

size_t SizeOf(const TDatagram& datagram) {
    return kSignature.size() + Encode(datagram).size();
}

}  // namespace

size_t AnswerSizeFor(const TDatagram& datagram) {
    if (std::holds_alternative<TQuery>(datagram)) {
        return SizeOf(TOffer{.Name = std::string(kMaxNameSize, ' ')});
    }
    return std::holds_alternative<TKnock>(datagram) ? SizeOf(TPass{}) : 0;
}

TQuery QueryFor(const TSessionKey& key) {
    TQuery query{.Provider = key.Provider,
                 .Application = key.Application,
                 .PasswordTag = TagOf(key.Password)};
    query.Padding.resize(AnswerSizeFor(query) - SizeOf(query));
    return query;
}

TKnock KnockFor(uint64_t nonce, const TPublicKey& caller) {
    TKnock knock{.Nonce = nonce, .Caller = caller};
    knock.Padding.resize(AnswerSizeFor(knock) - SizeOf(knock));
    return knock;
}

bool IsDiscoveryDatagram(platform::TByteView bytes) {
    return platform::AsText(bytes).starts_with(kSignature);
}

platform::TBytes EncodeDatagram(const TDatagram& datagram) {
    platform::TByteWriter writer;
    writer.WriteBytes(platform::AsBytes(kSignature));
    writer.WriteBytes(Encode(datagram));
    return writer.Take();
}

std::optional<TDatagram> DecodeDatagram(platform::TByteView bytes) {
    if (!IsDiscoveryDatagram(bytes)) {
        return std::nullopt;
    }
    return Decode<TDatagram>(bytes.subspan(kSignature.size()));
}

}  // namespace transport
