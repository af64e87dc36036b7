#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/bytes.h"
#include "transport/session/address.h"

// What stands between a session and the network.
namespace transport {

// A connection to one other endpoint. An id is never used twice.
enum class TLinkId : uint64_t { None = 0 };

enum class TLinkEnd : uint32_t {
    Broken = 0,   // nothing gets through
    Left = 1,     // the other side has left the session
    Dropped = 2,  // the other side wants no more of us
};

// No operation calls back, and one on a link that is not connected does nothing.
class DLinks {
public:
    virtual ~DLinks() = default;

    // Connected or Closed follows, unless nobody answers. None when there is no room for a link.
    virtual TLinkId Dial(TAddress address) = 0;

    // Arrives once and in order.
    virtual void Send(TLinkId link, platform::TByteView message) = 0;

    // May be lost, and waits for no other message.
    virtual void SendLossy(TLinkId link, platform::TByteView message) = 0;

    // Ends the link at once, also while it is being dialled. No event of it follows.
    virtual void Drop(TLinkId link, TLinkEnd reason) = 0;

    virtual void SendDatagram(TAddress to, platform::TByteView datagram) = 0;

    // Answers a datagram that came from the address, unless the answer is larger or the address
    // has had its share of answers.
    virtual void Answer(TAddress to, size_t askedWith, platform::TByteView datagram) = 0;

    // The caller on the link has become a member: its link no longer gives way to new callers.
    virtual void Admit(TLinkId link) = 0;
};

class DLinkEvents {
public:
    virtual ~DLinkEvents() = default;

    virtual void Connected(TLinkId link, TAddress address) = 0;
    virtual void Received(TLinkId link, platform::TByteView message) = 0;

    // Something from the other side has arrived on the link, though maybe no whole message yet.
    virtual void Heard(TLinkId /*link*/) {}
    virtual void Closed(TLinkId link, TLinkEnd reason) = 0;
    virtual void DatagramReceived(TAddress from, platform::TByteView datagram) = 0;

    // The system refused to send, for want of a network.
    virtual void SocketFailed() = 0;
};

}  // namespace transport
