/*
 * Turns any kind of TMessage into bytes and back by way of the generic record codec.
 */
#include "transport/session/messages.h"

#include "transport/wire/records.h"

namespace transport {

platform::TBytes EncodeMessage(const TMessage& message) {
    return Encode(message);
}

std::optional<TMessage> DecodeMessage(platform::TByteView bytes) {
    return Decode<TMessage>(bytes);
}

}  // namespace transport
