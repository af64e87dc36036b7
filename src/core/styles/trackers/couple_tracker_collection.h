#pragma once

#include <memory>
#include <vector>

#include "core/styles/trackers/couple_remote_tracker.h"
#include "core/tables/style_layout.h"

namespace core {

// The row of trackers along the bottom of the main window.
class TCoupleTrackerCollection {
public:
    TCoupleTrackerCollection(const TTrackerContext& context, const TStyleLayout& layout)
        : Context_(context), Layout_(layout) {}

    // The earlier ones move to make room. There is room for kMaxTrackers.
    TCoupleRemoteTracker& Add();

    void Clear() { Items_.clear(); }

private:
    TTrackerContext Context_;
    const TStyleLayout& Layout_;
    std::vector<std::unique_ptr<TCoupleRemoteTracker>> Items_;
};

}  // namespace core
