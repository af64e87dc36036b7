#include "tests/transport/support/squatter.h"

#include <chrono>
#include <span>
#include <stdexcept>
#include <thread>
#include <utility>

#include <enet/enet.h>

#include "tests/transport/support/spoofer.h"
#include "transport/session/endpoint.h"

namespace tests {
namespace {

using namespace transport;

// Counts the links that connect, and ignores the rest.
class TSilence final : public DLinkEvents {
public:
    explicit TSilence(size_t& connected) : Connected_(connected) {}

    void Connected(TLinkId, TAddress) override { ++Connected_; }
    void Received(TLinkId, platform::TByteView) override {}
    void Closed(TLinkId, TLinkEnd) override {}
    void DatagramReceived(TAddress, platform::TByteView) override {}
    void SocketFailed() override {}

private:
    size_t& Connected_;
};

}  // namespace

TSquatter::TSquatter(TAddress own, TAddress callee) : Callee_(callee) {
    const ENetAddress address{.host = htonl(own.Ip), .port = own.Port};
    Host_ = enet_host_create(&address, 32, 1, 0, 0);
    if (Host_ == nullptr) {
        throw std::runtime_error("No socket for a squatter");
    }
    Endpoint_ = std::make_unique<TEndpoint>(*Host_);  // which destroys the host
}

TSquatter::~TSquatter() = default;

void TSquatter::Call() {
    TLinkId link = Endpoint_->Dial(Callee_);
    if (link == TLinkId::None) {
        // Forgets every link without a word, and drops the dials: nothing more goes out for them.
        for (ENetPeer& peer : std::span(Host_->peers, Host_->peerCount)) {
            enet_peer_reset(&peer);
        }
        for (const uint64_t old : std::exchange(Dialled_, {})) {
            Endpoint_->Drop(TLinkId{old}, TLinkEnd::Broken);
        }
        link = Endpoint_->Dial(Callee_);
    }
    Dialled_.push_back(static_cast<uint64_t>(link));
    TSilence events(Connected_);
    Endpoint_->Pump(events);
    Endpoint_->Flush();
}

size_t TSquatter::Flood(TAddress callee, size_t addresses, double callsPerSecond,
                        const std::atomic<bool>& stop) {
    std::vector<std::unique_ptr<TSquatter>> squatters;
    for (size_t address = 0; address < addresses; ++address) {
        squatters.push_back(std::make_unique<TSquatter>(
            TAddress{kStrangersNetwork + 1 + static_cast<uint32_t>(address), 0}, callee));
    }
    const auto start = std::chrono::steady_clock::now();
    for (size_t call = 0; !stop; ++call) {
        std::this_thread::sleep_until(
            start + std::chrono::duration<double>(static_cast<double>(call) / callsPerSecond));
        squatters[call % addresses]->Call();
    }
    size_t connected = 0;
    for (const auto& squatter : squatters) {
        connected += squatter->Connected();
    }
    return connected;
}

}  // namespace tests
