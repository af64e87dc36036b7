/*
 * Runs a queue of messages through one label, with time counted in calls of Tick. A call either
 * shows the next message or ages the one on show, so the label is blank for at least one tick
 * between two messages.
 */
#include "core/styles/message_ticker.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace core {

TMessageTicker::TMessageTicker(std::unique_ptr<DLabel> label, TTickerTiming timing)
    : Label_(std::move(label)), Timing_(timing) {}

void TMessageTicker::Add(media::TDispatchId kind, std::string text, platform::TColor colour) {
    const auto waiting = std::ranges::find(Queue_, kind, &TMessage::Kind);
    if (waiting == Queue_.end()) {
        Queue_.push_back({kind, std::move(text), colour});
    } else {
        // The waiting entry keeps its first colour.
        waiting->Text = std::move(text);
    }
}

void TMessageTicker::Tick() {
    if (!Showing_) {
        ShowNext();
    } else if (++Shown_ >= Duration_) {
        Label_->SetText("");
        Shown_ = 0;
        Showing_ = false;
    }
}

void TMessageTicker::Clear() {
    Label_->SetText("");
    Shown_ = 0;
    Queue_.clear();
}

void TMessageTicker::Reset() {
    Clear();
    Showing_ = false;
}

void TMessageTicker::ShowNext() {
    if (Queue_.empty()) {
        return;
    }
    const TMessage& message = Queue_.front();
    Label_->SetColour(message.Colour);
    Label_->SetText(message.Text);
    // With a timing of 40, 10 and -15, a text of 20 characters lasts 30 ticks and one of 50 lasts
    // 35.
    Duration_ = Timing_.Duration(static_cast<int>(platform::CharacterCount(message.Text)));
    Showing_ = true;
    // Popped last, since message refers to the front entry.
    Queue_.pop_front();
}

}  // namespace core
