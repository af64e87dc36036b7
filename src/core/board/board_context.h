#pragma once

#include "core/board/battle.h"
#include "core/board/board_resources.h"
#include "media/dispatch/dispatcher.h"
#include "media/helpers/random_generator.h"
#include "media/timing/ticker_factory.h"
#include "platform/main_thread.h"

namespace core {

class TPipeFactory;
class TWeaponStorage;

// What a board uses of the game around it. The context and all that it names outlive the boards.
struct TBoardContext {
    int CellSize;  // pixels
    TBoardResources& Resources;
    TWeaponStorage& WeaponStorage;
    TBattle& Battle;
    TPipeFactory& Pipes;
    media::TDispatcher& Dispatcher;
    media::TTickerFactory& Tickers;
    const media::TRandomGenerator& Random;  // the program's; a new board starts from its seed
    platform::TMainThread& MainThread;
};

}  // namespace core
