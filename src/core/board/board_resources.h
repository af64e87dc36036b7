#pragma once

#include "core/board/board_style.h"
#include "core/board/pieces/block.h"
#include "core/board/pieces/piece_type.h"
#include "core/board/pieces/unit.h"
#include "core/board/resource_manager.h"

namespace core {

// What the boards of a game are made of. The weapons fill the lists when they are installed.
struct TBoardResources {
    explicit TBoardResources(TBoardStyle& style)
        : UnitList(style), ResourceManager(style, UnitList, BlockList) {}
    TBoardResources(const TBoardResources&) = delete;
    TBoardResources& operator=(const TBoardResources&) = delete;

    // Only while no board holds a cell or a piece.
    void ClearLists() {
        PieceTypeList.Clear();
        BlockList.Clear();
        UnitList.Clear();
    }

    TUnitList UnitList;
    TBlockList BlockList{UnitList};
    TPieceTypeList PieceTypeList{BlockList};
    TResourceManager ResourceManager;
};

}  // namespace core
