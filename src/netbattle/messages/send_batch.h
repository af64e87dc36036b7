#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "netbattle/messages/piped_frame.h"
#include "platform/bytes.h"

namespace netbattle {

// The bytes of one transport message: a sequence of items, each a uint16 header and a body. A body
// is a frame, or a run of the tick markers that make up most of a board's stream.
class TSendBatch {
public:
    TSendBatch();

    void Add(const TPipedFrame& frame);

    // Takes back the frame added last. Once only between two additions.
    void TakeBack();

    void Clear();

    int Items() const { return Now_.Items; }
    platform::TByteView Bytes() const { return Writer_.Bytes(); }

private:
    struct TRun {
        int32_t Tick;
        int32_t Sequence;
        uint8_t Count;
    };

    struct TFill {
        size_t Bytes = 0;
        int Items = 0;
        std::optional<TRun> OpenRun;  // always the last item
    };

    void AddTickMarker(int32_t tick, int32_t sequence);
    void StoreRunCount();

    platform::TByteWriter Writer_;
    TFill Now_;
    TFill Before_;
};

// The frames of a received batch. Raises EReadError when an item does not fit its length.
std::vector<TPipedFrame> UnpackBatch(platform::TByteView batch);

}  // namespace netbattle
