#include <malloc.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include <gtest/gtest.h>

#include "core/players/remote_player.h"
#include "core/weapons/weapon_config.h"
#include "tests/support/core/test_core.h"

// Present under a sanitizer, whose heap the C library knows nothing of.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace core {
namespace {

int64_t HeapInUse() {
    if (&__sanitizer_get_current_allocated_bytes != nullptr) {
        return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
    }
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

class MemoryTest : public testing::Test, public tests::TTestGame {
protected:
    static constexpr std::array kModes{gmTraining, gmSelfAttack, gmHandToHand, gmNetworkBattle,
                                       gmSelfAttack};
    static constexpr int kGamesPerRound = kModes.size() * kStyleIds.size();

    // Every mode in every style, so each round ends as the one before did.
    void PlayRound() {
        for (const TStyleId style : kStyleIds) {
            Core.CurrentStyle().SelectStyle(style);
            Game().RecreateStylist();
            for (const TGameMode mode : kModes) {
                Play(mode);
            }
        }
    }

private:
    static constexpr int kPeers = 3;

    void Play(TGameMode mode) {
        Game().SetMode(mode);
        if (mode == gmNetworkBattle) {
            for (int peer = 0; peer < kPeers; ++peer) {
                Local().SetTarget(&Game().AddPlayer(TFrameKind::Mirror, TPanelSide::Right));
            }
        }
        NewGame();
        FireEverything();
        PlayToTheEnd();
        Shell.WinnerNames = {"Anna"};
        Time.ProcessMessages();
        ForgetRecords();
    }

    // Each game begins with another weapon, since a board is full before all have had their turn.
    void FireEverything() {
        ++Games_;
        Local().Send({evAcidKey});
        for (int turn = 0; turn < kWeaponIdCount; ++turn) {
            if (const auto weapon =
                    GetWeaponClass((Games_ + turn) % kWeaponIdCount)->NewWeaponConfig()) {
                Local().Send({evAttack, weapon->Use()});
            }
        }
    }

    void PlayToTheEnd() {
        while (Game().State() == gsPlaying && !Game().Observing()) {
            Local().Send({evDrop});
            Tick();
        }
        Game().Send({evUserAbort});
    }

    // What the fakes have noted is the test's memory, not the game's.
    void ForgetRecords() {
        Shell.WinnerRequests.clear();
        Shell.ShownScores.clear();
        Shell.Reports.clear();
        TextRenderer.Renderings.clear();
        Network.Log.clear();
        Network.Published.clear();
        for (tests::TFakePaintBox* box : Shell.PaintBoxes.Boxes) {
            box->Presentations.clear();
            box->Presentations.shrink_to_fit();
        }
    }

    int Games_ = 0;
};

TEST_F(MemoryTest, DoesNotGrowOverTwoHundredGames) {
    constexpr int kGames = 200;
    // The C library counts the freed blocks that it keeps at hand as being in use.
    constexpr int64_t kSlack = 16 * 1024;

    PlayRound();
    PlayRound();
    const int64_t before = HeapInUse();
    for (int games = 0; games < kGames; games += kGamesPerRound) {
        PlayRound();
    }
    const int64_t growth = HeapInUse() - before;
    RecordProperty("BytesInUse", static_cast<int>(before));
    RecordProperty("BytesGrown", static_cast<int>(growth));
    EXPECT_LT(growth, kSlack);
}

}  // namespace
}  // namespace core
