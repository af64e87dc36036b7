#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "netbattle/streaming/gravok_receiver.h"

namespace netbattle {
namespace {

// A mirror fed as the network feeds it: in each of its ticks, the peer's ticks that came since
// the last. Answers how many of the peer's ticks each of its own played.
std::vector<int> Play(const std::vector<int>& arriving) {
    std::vector<int> played;
    int waiting = 0;
    for (const int count : arriving) {
        waiting += count;
        const int now = std::min(TGravokReceiver::TicksToPlay(waiting), waiting);
        waiting -= now;
        played.push_back(now);
    }
    return played;
}

double ShareAlone(const std::vector<int>& played) {
    int alone = 0;
    int all = 0;
    for (const int count : played) {
        alone += count == 1 ? 1 : 0;
        all += count;
    }
    return double(alone) / all;
}

// Batches of two to four ticks, each as long after the last as it holds, and a fifth of them held
// back by the network's jitter until the next.
TEST(MirrorPacingTest, PlaysBatchesAndWhatTheJitterBunchesOneTickAtATime) {
    std::mt19937 random(26);
    std::uniform_int_distribution<int> size(2, 4);
    std::bernoulli_distribution held(0.2);
    std::vector<int> arriving;
    int heldBack = 0;
    while (arriving.size() < 10'000) {
        const int batch = size(random);
        const bool late = heldBack == 0 && held(random);
        arriving.push_back(late ? 0 : batch + std::exchange(heldBack, 0));
        heldBack = late ? batch : 0;
        arriving.insert(arriving.end(), batch - 1, 0);
    }
    EXPECT_GT(ShareAlone(Play(arriving)), 0.99);
}

TEST(MirrorPacingTest, MakesUpTwoSecondsThatCameAtOnceInLessThanOne) {
    std::vector<int> arriving(100, 1);
    arriving.front() = 66;
    const std::vector<int> played = Play(arriving);
    int behind = 66;
    int ticks = 0;
    for (; behind > TGravokReceiver::kSteadyMargin; ++ticks) {
        behind += 1 - played.at(ticks);
    }
    EXPECT_LE(ticks, 33);
    EXPECT_EQ(played.front(), TGravokReceiver::kMostTicksPerTick);
    EXPECT_EQ(played.back(), 1);
}

}  // namespace
}  // namespace netbattle
