#pragma once

#include <cstdint>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/weapons/weapon.h"
#include "tests/support/core/test_board.h"

namespace tests {

using Values = std::vector<int32_t>;

// Whatever a test has done, the board's books are in order and the panel shows it.
class TBoardTest : public testing::Test, public TTestBoard {
protected:
    using TTestBoard::TTestBoard;

    void TearDown() override {
        EXPECT_EQ(BoardFault(Arena), "");
        Arena.View().RedrawChanges();
        EXPECT_TRUE(PanelIsUpToDate());
    }

    core::TWeaponState WeaponState() const { return Manager.Weapon()->State(); }

    void DropAt(core::TStandardShape shape, int column) {
        Deal(shape);
        SteerTo(column);
        Press(core::evDrop);
    }

    void LetFallAt(core::TStandardShape shape, int column) {
        Deal(shape);
        SteerTo(column);
        TickUntilLanded();
    }
};

}  // namespace tests
