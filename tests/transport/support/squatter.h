#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "transport/session/address.h"

struct _ENetHost;  // NOLINT(bugprone-reserved-identifier)

namespace transport {
class TEndpoint;
}

// A caller at a real address who fetches passes, finishes each link's handshake and then says
// nothing: it forgets its oldest links without a word to make room for new ones.
namespace tests {

class TSquatter {
public:
    TSquatter(transport::TAddress own, transport::TAddress callee);
    TSquatter(const TSquatter&) = delete;
    TSquatter& operator=(const TSquatter&) = delete;
    ~TSquatter();

    // Dials once and reads what has come.
    void Call();

    // Links that reached the other end.
    size_t Connected() const { return Connected_; }

    // From as many addresses of the strangers, each dialling as often as the rate asks, until the
    // stop. Gives the links that reached the callee.
    static size_t Flood(transport::TAddress callee, size_t addresses, double callsPerSecond,
                        const std::atomic<bool>& stop);

private:
    transport::TAddress Callee_;
    _ENetHost* Host_ = nullptr;
    std::unique_ptr<transport::TEndpoint> Endpoint_;
    std::vector<uint64_t> Dialled_;
    size_t Connected_ = 0;
};

}  // namespace tests
