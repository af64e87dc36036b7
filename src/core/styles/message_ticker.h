#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/styles/style.h"
#include "core/styles/style_screen.h"
#include "media/dispatch/dispatch_message.h"

namespace core {

// A label that shows queued messages one after another, each for a time that suits its length.
class TMessageTicker {
public:
    TMessageTicker(std::unique_ptr<DLabel> label, TTickerTiming timing);

    // A message of the same kind that is still waiting keeps its turn and takes the new text.
    void Add(media::TDispatchId kind, std::string text, platform::TColor colour);

    void Tick();

    // Empties the label and the queue. The time of a message that was showing starts over.
    void Clear();

    // As Clear, and the next message shows at once.
    void Reset();

    void BringToFront() { Label_->BringToFront(); }

private:
    struct TMessage {
        media::TDispatchId Kind;
        std::string Text;
        platform::TColor Colour;
    };

    void ShowNext();

    std::unique_ptr<DLabel> Label_;
    TTickerTiming Timing_;
    std::deque<TMessage> Queue_;
    bool Showing_ = false;
    int Shown_ = 0;     // ticks
    int Duration_ = 0;  // ticks
};

}  // namespace core
