#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/file_descriptor.h"
#include "tests/e2e/driver/process.h"
#include "tests/support/folders.h"

namespace tests {

// A network of its own for each of several members, all on one virtual switch, with a delay on the
// way out of each and a loss on the way in. A member's network is a network namespace with a tap
// device, which a switch of its own joins, through a wire filter that delays, to the common
// switch; a packet filter in the namespace drops what arrives, silently, as a real network loses
// it, so that no sender hears of it. All of it goes with this object, and what a test that crashed
// left behind goes with the next one. It needs root.
class TDelayedNetwork {
public:
    // The delay as the wire filter takes it, such as "150+50": milliseconds, and by how many they
    // vary at random. Members are numbered from 0.
    TDelayedNetwork(int members, const std::string& delay);
    ~TDelayedNetwork();

    TDelayedNetwork(const TDelayedNetwork&) = delete;
    TDelayedNetwork& operator=(const TDelayedNetwork&) = delete;

    // Null when it cannot be made here, or else why not.
    static const char* WhyNot();

    // The words that run a program in that member's network.
    std::vector<std::string> Launcher(int member) const;

    // Of every datagram that reaches a member.
    void SetLoss(int percent) const;

private:
    std::string Namespace(int member) const;
    std::string Hub() const;
    std::string Tap(int member) const;
    std::string Socket(const std::string& name) const;
    void StartInHub(std::vector<std::string> words);
    void Join(int member, const std::string& delay);
    void Remove() noexcept;

    int Members_;
    std::string Prefix_;
    TTemporaryFolder Sockets_;
    platform::TFileDescriptor ConsoleIn_;   // the switches end when it closes
    platform::TFileDescriptor ConsoleOut_;  // kept open
    std::deque<TProcess> Processes_;
};

}  // namespace tests
