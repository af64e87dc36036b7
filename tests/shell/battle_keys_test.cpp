/*
 * Sends keys through the game's commands during a network battle and checks the target, the
 * targeting strategy and that play goes on. The steps share one battle and run in order, so each
 * one starts from the target and strategy that the one before it left.
 */
#include <gtest/gtest.h>

#include "shell/commands/game_commands.h"
#include "shell/window/game_form.h"
#include "tests/support/core/test_core.h"

namespace shell {
namespace {

using core::TTargetingStrategy;
using platform::FunctionKey;

TEST(BattleKeysTest, FunctionKeysChooseTheTargetAndDigitsTheStrategy) {
    tests::TTestGame battle;
    core::TGame& game = battle.Game();
    game.SetMode(core::gmNetworkBattle);
    // The four mirrors become players 2 to 5 beside the local player, so function key n aims at
    // player n + 1.
    for (int peer = 0; peer < 4; ++peer) {
        game.AddPlayer(core::TFrameKind::Mirror, core::TPanelSide::Right);
    }
    battle.Local().SetTarget(&game.GetPlayer(2));
    battle.NewGame();
    TGameForm form(battle.Core);
    TGameCommands commands(battle.Core, form);

    struct TStep {
        platform::TVirtualKey Key;
        int Target;
        TTargetingStrategy Strategy;
    };
    // A digit changes only the strategy and leaves the target. Function key 10 would mean player
    // 11, so the target stays at 4.
    for (const TStep& step : {
             TStep{'3', 2, TTargetingStrategy::Strongest},
             TStep{FunctionKey(2), 3, TTargetingStrategy::Manual},   // no new game
             TStep{FunctionKey(3), 4, TTargetingStrategy::Manual},   // no pause
             TStep{FunctionKey(10), 4, TTargetingStrategy::Manual},  // nobody there
             TStep{'1', 4, TTargetingStrategy::Cycle},
             TStep{'5', 4, TTargetingStrategy::Cycle},
             TStep{FunctionKey(11), 4, TTargetingStrategy::Manual},  // all are equally strong
             TStep{FunctionKey(1), 2, TTargetingStrategy::Manual},
         }) {
        SCOPED_TRACE(step.Key);
        commands.GameKey(step.Key);
        EXPECT_EQ(game.IndexOfPlayer(*battle.Local().Target()), step.Target);
        EXPECT_EQ(battle.Settings().TargetingStrategy, step.Strategy);
        EXPECT_EQ(game.State(), core::gsPlaying);
    }

    // Losing the window's focus must not pause a battle, since the other peers play on.
    commands.Deactivate();
    EXPECT_EQ(game.State(), core::gsPlaying);
}

}  // namespace
}  // namespace shell
