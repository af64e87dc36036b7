/*
 * Shows that questions asked on a worker thread are answered on the thread that processes
 * messages, and that an answer that throws there comes back as a refusal. The worker waits inside
 * questions while the test's own loop keeps the messages going, so both must run at the same time.
 */
#include "netbattle/connection/asked_on_main_thread.h"

#include <future>
#include <stdexcept>
#include <thread>
#include <tuple>

#include <gtest/gtest.h>

#include "tests/support/manual_time.h"

namespace netbattle {
namespace {

using transport::TBool;
using transport::TChoiceEntry;
using transport::TSessionChoice;

// Notes on which thread it was asked; the provider question fails.
struct TThreadNoting final : transport::DUserInterface {
    TBool ChooseProvider(int32_t, const TChoiceEntry*, int32_t&) override {
        throw std::runtime_error("the wizard is gone");
    }
    TSessionChoice ChooseSession(int32_t, const TChoiceEntry*, int32_t& index) override {
        AskedOn = std::this_thread::get_id();
        index = 4;
        return TSessionChoice::Join;
    }
    TBool ChooseSessionName(char*) override { return 1; }
    TBool AskPassword(char*) override { return 1; }
    int32_t ChooseMaxPlayers() override { return 5; }
    TBool AcceptLobbySettings(const transport::TLobbySettings*) override { return 1; }

    std::thread::id AskedOn;
};

TEST(AskedOnMainThreadTest, PutsTheQuestionToTheMainThreadAndRefusesWhatFailsThere) {
    tests::TManualTime mainThread;
    TThreadNoting wizard;
    TAskedOnMainThread questions(wizard, mainThread);
    std::future answers = std::async(std::launch::async, [&] {
        int32_t session = 0;
        int32_t provider = 0;
        // A statement of its own, so that session is set before the tuple copies it; arguments are
        // evaluated in no fixed order.
        const TSessionChoice choice = questions.ChooseSession(0, nullptr, session);
        return std::tuple(choice, session, questions.ChooseProvider(0, nullptr, provider));
    });
    // A plain wait would block both threads, each waiting for the other.
    while (answers.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        mainThread.ProcessMessages();
    }

    EXPECT_EQ(answers.get(), std::tuple(TSessionChoice::Join, 4, TBool{0}));
    EXPECT_EQ(wizard.AskedOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace netbattle
