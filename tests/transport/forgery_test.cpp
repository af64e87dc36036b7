#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include <netinet/ip.h>
#include <netinet/udp.h>

#include <enet/enet.h>
#include <fmt/format.h>

#include "tests/transport/library_fixture.h"
#include "tests/transport/support/spoofer.h"
#include "transport/session/link_tags.h"
#include "transport/session/links.h"

namespace transport {
namespace {

using namespace std::chrono_literals;
using tests::kEnetPeerIds;
using tests::kEnetSessionIds;
using tests::kLayouts;
using tests::TEnetDatagram;
using tests::TPeerLog;

constexpr size_t kRounds = 20;

using TForger = std::function<void(TEnetDatagram&)>;

// Three members on loopback, and a stranger who sends to the first guest as the host.
class ThreeMembersTest : public tests::TLibraryFixture {
protected:
    // Each binds the first free port: the host the first of the range, the guests the next two.
    void StartBattle(const std::string& mark) {
        Peers.clear();
        Heard = 0;
        Peers.push_back(Host());
        Peers.push_back(Enter({}, "guest"));
        Peers.push_back(Enter({}, "guest"));
        for (const auto& listener : Peers) {
            for (const auto& other : Peers) {
                ASSERT_TRUE(listener->Await([&](TPeerLog& log) {
                    return std::ranges::count(log.Created, other->Id()) > 0 || other == listener;
                })) << listener->Id()
                    << " knows nothing of " << other->Id();
            }
        }
        Trade(mark);
    }

    uint16_t PortOf(size_t peer) const {
        return static_cast<uint16_t>(Transport.FirstPort() + peer);
    }

    // Everyone says something to everyone, and hears it.
    void Trade(const std::string& mark, size_t rounds = kRounds) {
        for (size_t round = 0; round < rounds; ++round) {
            for (const auto& peer : Peers) {
                ASSERT_TRUE(peer->Send(fmt::format("{} {}", mark, round)));
            }
        }
        Heard += rounds;
        for (const auto& listener : Peers) {
            for (const auto& speaker : Peers) {
                if (speaker != listener) {
                    ASSERT_TRUE(listener->AwaitMessages(speaker->Id(), Heard));
                }
            }
        }
    }

    // Nothing but what the members said has reached them, and that once, and nobody has gone.
    void ExpectUntouched(const std::string& mark) {
        std::this_thread::sleep_for(1s);  // what got through would have arrived by now
        Trade(mark);
        for (const auto& peer : Peers) {
            const TPeerLog log = peer->Log();
            EXPECT_EQ(log.SessionLost, 0);
            EXPECT_THAT(log.Destroyed, testing::IsEmpty());
            for (const auto& [from, messages] : log.Messages) {
                EXPECT_EQ(messages.size(), Heard) << "from " << from;
                for (const std::string& message : messages) {
                    EXPECT_TRUE(message.starts_with(mark)) << '"' << message << "\" from " << from;
                }
            }
        }
    }

    std::vector<std::unique_ptr<tests::TTestPeer>> Peers;
    size_t Heard = 0;
};

void HangUp(const TForger& forger) {
    for (const tests::TLayout layout : kLayouts) {
        for (int peer = 0; peer < kEnetPeerIds; ++peer) {
            for (int session = 0; session < kEnetSessionIds; ++session) {
                forger(TEnetDatagram(layout, peer, session)
                           .Command(ENET_PROTOCOL_COMMAND_DISCONNECT,
                                    ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED, 0, 0xFF)
                           .U32(static_cast<uint32_t>(TLinkEnd::Dropped)));
            }
        }
    }
}

void SlipInAMessage(const TForger& forger) {
    for (const tests::TLayout layout : kLayouts) {
        for (int peer = 0; peer < kEnetPeerIds; ++peer) {
            for (int session = 0; session < kEnetSessionIds; ++session) {
                for (uint16_t group = 1; group <= 4; ++group) {
                    forger(TEnetDatagram(layout, peer, session)
                               .Command(ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED,
                                        ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED, 0)
                               .U16(group * 97)
                               .Message(TGameMessage{{'f', 'o', 'r', 'g', 'e', 'd'}}));
                }
            }
        }
    }
}

// Unsequenced, and as the host's next reliable message whatever its number, on the first links.
void ReportADeparture(const TForger& forger) {
    const TDepartedMessage departure{.Id = 3, .Expelled = true};
    for (const tests::TLayout layout : kLayouts) {
        for (int peer = 0; peer < 4; ++peer) {
            for (int session = 0; session < kEnetSessionIds; ++session) {
                forger(TEnetDatagram(layout, peer, session)
                           .Command(ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED,
                                    ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED, 0)
                           .U16(1)
                           .Message(departure));
                for (uint16_t sequence = 1; sequence <= 256; ++sequence) {
                    forger(TEnetDatagram(layout, peer, session)
                               .Command(ENET_PROTOCOL_COMMAND_SEND_RELIABLE,
                                        ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE, sequence)
                               .Message(departure));
                }
            }
            std::this_thread::sleep_for(5ms);
        }
    }
}

struct TAttack {
    const char* Name;
    void (*Forge)(const TForger& forger);
};

class ForgeryTest : public ThreeMembersTest, public testing::WithParamInterface<TAttack> {};

TEST_P(ForgeryTest, NeitherReachesABattleNorEndsALink) {
    tests::InOwnNetwork([&] {
        const tests::TSpoofer spoofer;
        StartBattle("now");
        GetParam().Forge(
            [&](TEnetDatagram& datagram) { spoofer.Send(PortOf(0), PortOf(1), datagram.Take()); });
        ExpectUntouched("now");
    });
}

INSTANTIATE_TEST_SUITE_P(Attacks, ForgeryTest,
                         testing::Values(TAttack{"HangUp", HangUp},
                                         TAttack{"SlipInAMessage", SlipInAMessage},
                                         TAttack{"ReportADeparture", ReportADeparture}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ThreeMembersTest, AnEarlierBattleReplayedFromItsAddressesReachesNobody) {
    tests::InOwnNetwork([&] {
        tests::TSpoofer spoofer;
        std::atomic<bool> ended = false;
        std::thread recorder([&] {
            spoofer.Record(Transport.FirstPort(), tests::TIsolatedTransport::kPortCount, ended);
        });
        // Longer than the battle that it meets, whose numbers it therefore overtakes.
        StartBattle("earlier");
        Trade("earlier");
        Trade("earlier");
        Peers.clear();
        ended = true;
        recorder.join();
        ASSERT_GT(spoofer.Recorded.size(), 100U);

        StartBattle("now");
        for (const auto& packet : spoofer.Recorded) {
            spoofer.Replay(packet);
        }
        ExpectUntouched("now");
    });
}

// The datagram as its receiver would have sent it to its sender.
tests::TSpoofer::TPacket Reflected(tests::TSpoofer::TPacket packet) {
    auto* udp = reinterpret_cast<udphdr*>(packet.data() + sizeof(iphdr));
    std::swap(udp->source, udp->dest);
    return packet;
}

// With one byte of ENet's changed, or a number beyond those sent yet.
std::vector<tests::TSpoofer::TPacket> Altered(const tests::TSpoofer::TPacket& packet) {
    const size_t start = sizeof(iphdr) + sizeof(udphdr);
    const size_t tag = packet.size() - kTagSize;
    tests::TSpoofer::TPacket changed = packet;
    changed[start + (tag - start) / 2 + 1] ^= 0x20;
    tests::TSpoofer::TPacket renumbered = packet;
    const bool timed = (packet[start] & (ENET_PROTOCOL_HEADER_FLAG_SENT_TIME >> 8)) != 0;
    const size_t number = start + (timed ? sizeof(ENetProtocolHeader) : sizeof(uint16_t));
    renumbered[number + 3] ^= 0x40;  // the low 32 bits of the number, in little-endian order
    return {changed, renumbered};
}

// A reader of the wire records a battle, waits until ENet's 16-bit numbers have come round to half
// of what it saw, and sends everything as it was, back to its senders, and changed.
TEST_F(ThreeMembersTest, WhatAReaderOfTheWireSawReachesNobodyAgain) {
    tests::InOwnNetwork([&] {
        constexpr size_t kBatch = 2000;
        constexpr size_t kRecorded = 1000;
        constexpr size_t kUntilHalfOfIt = 65536 - kRecorded / 2;
        StartBattle("now");
        Trade("now", kBatch);
        tests::TSpoofer spoofer;
        std::atomic<bool> ended = false;
        std::thread recorder([&] {
            spoofer.Record(Transport.FirstPort(), tests::TIsolatedTransport::kPortCount, ended);
        });
        Trade("now", kRecorded);
        ended = true;
        recorder.join();
        ASSERT_GT(spoofer.Recorded.size(), kRecorded);

        for (size_t sent = 0; sent < kUntilHalfOfIt; sent += kBatch) {
            Trade("now", std::min(kBatch, kUntilHalfOfIt - sent));
        }
        for (const auto& packet : spoofer.Recorded) {
            if (packet.size() < sizeof(iphdr) + sizeof(udphdr) + kTagSize + 8) {
                continue;
            }
            spoofer.Replay(packet);
            spoofer.Replay(Reflected(packet));
            for (const auto& altered : Altered(packet)) {
                spoofer.Replay(altered);
            }
        }
        ExpectUntouched("now");
    });
}

}  // namespace
}  // namespace transport
