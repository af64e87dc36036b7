#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/folders.h"
#include "tests/transport/support/isolated_transport.h"
#include "tests/transport/support/test_peer.h"

namespace tests {

// A copy of the library on ports of its own.
class TLibraryFixture : public testing::Test {
protected:
    std::unique_ptr<TTestPeer> MakePeer(TPeerAnswers answers = {}) const {
        return std::make_unique<TTestPeer>(Folder.Path(), std::move(answers));
    }

    // Raises when the peer does not get in.
    std::unique_ptr<TTestPeer> Enter(TPeerAnswers answers, const std::string& data = "") const {
        auto peer = MakePeer(std::move(answers));
        if (!peer->Enter(data)) {
            throw std::runtime_error("A peer could not enter the session");
        }
        return peer;
    }

    std::unique_ptr<TTestPeer> Host(TPeerAnswers answers = {}) const {
        answers.Choice = transport::TSessionChoice::Create;
        return Enter(std::move(answers), "host");
    }

    TTemporaryFolder Folder;
    TIsolatedTransport Transport{Folder.Path()};
};

// "0", "1", ... of many lengths up to the longest.
inline std::vector<std::string> NumberedMessages(size_t count) {
    std::vector<std::string> messages;
    for (size_t number = 0; number < count; ++number) {
        messages.push_back(std::to_string(number));
        messages.back().resize(transport::kMaxMessageSize - number * 7 % 250, '.');
    }
    return messages;
}

inline void SendAll(TTestPeer& peer, const std::vector<std::string>& messages) {
    for (const std::string& message : messages) {
        ASSERT_TRUE(peer.Send(message));
    }
}

}  // namespace tests
