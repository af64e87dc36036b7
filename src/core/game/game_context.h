#pragma once

#include "media/dispatch/dispatcher.h"
#include "media/helpers/random_generator.h"
#include "media/sound/sound_manager.h"
#include "media/timing/ticker_factory.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/main_thread.h"
#include "platform/message_boxes.h"
#include "platform/resource_library.h"
#include "platform/surface.h"
#include "platform/text_renderer.h"

namespace core {

class DGameWindow;
class DNetworkGame;
class DObservingTip;
class DProfileSaver;
class DReportDialog;
class DScoreDialogs;
class DScoreFiles;
class DStyleScreen;
class TCurrentConfig;
class TCurrentStyle;
class TWeaponStorage;
struct TBoardResources;

// What the core needs from the layers beneath it. All of it must outlive the core.
struct TCoreServices {
    const platform::TResourceFolder& Libraries;
    const platform::TDisplay& Display;
    platform::TMessageBoxes& Messages;
    platform::TMainThread& MainThread;
    platform::TKeyboard& Keyboard;
    const platform::TTextRenderer& TextRenderer;
    media::TTickerFactory& Tickers;
    media::TDispatcher& Dispatcher;
    media::TSoundManager& Sounds;
    media::TRandomGenerator& Random;  // the program-wide one
};

// What the game needs from the layers above it. All of it must outlive the game.
struct TShellServices {
    DGameWindow& Window;
    DStyleScreen& Screen;
    platform::TPaintBoxHost& PaintBoxes;
    DObservingTip& ObservingTip;
    DScoreDialogs& ScoreDialogs;
    DScoreFiles& ScoreFiles;
    DReportDialog& ReportDialog;
    DProfileSaver& Profile;
    DNetworkGame& Network;
};

}  // namespace core
