/*
 * Adds a tracker at the end of the row and respaces the earlier ones.
 */
#include "core/styles/trackers/couple_tracker_collection.h"

namespace core {

TCoupleRemoteTracker& TCoupleTrackerCollection::Add() {
    const TTrackerPositions& positions = Layout_.Layout.Trackers;
    const size_t last = Items_.size();
    Items_.push_back(std::make_unique<TCoupleRemoteTracker>(
        Context_, Layout_.Tracker, TrackerPosition(positions, last + 1, last)));
    // On the large Mystic layout, a third tracker lands at column 484 and the first two move from
    // 249 and 406 to 170 and 327.
    for (size_t i = 0; i < last; ++i) {
        Items_[i]->MoveTo(TrackerPosition(positions, last + 1, i));
    }
    return *Items_.back();
}

}  // namespace core
