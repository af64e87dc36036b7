/*
 * Keeps items in the order of a caller's comparison, finding places by binary search. Add does the
 * ordering, and items are handed out as const so that a caller cannot disturb it.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "media/containers/list_index.h"

namespace media {

enum class TDuplicates { Refuse, Accept };

template <typename TItem>
class TSortedList {
public:
    // Negative when `existing` sorts before `added`, 0 when they are equal, positive after.
    using TCompare = std::function<int(const TItem& existing, const TItem& added)>;

    TSortedList(TDuplicates duplicates, TCompare compare)
        : Duplicates_(duplicates), Compare_(std::move(compare)) {}

    // An accepted duplicate goes before its equals; a refused one answers false.
    bool Add(TItem item) {
        // Finds the first item that does not sort before the new one; this works only while Items_
        // is in Compare_ order.
        const auto place = std::ranges::partition_point(
            Items_, [&](const TItem& existing) { return Compare_(existing, item) < 0; });
        // Equal items lie together from this place on, so one comparison settles whether there is
        // a duplicate.
        if (Duplicates_ == TDuplicates::Refuse && place != Items_.end() &&
            Compare_(*place, item) == 0) {
            return false;
        }
        Items_.insert(place, std::move(item));
        return true;
    }

    int Count() const { return static_cast<int>(Items_.size()); }
    const TItem& operator[](int index) const { return Items_[CheckedIndex(index, Items_.size())]; }
    auto begin() const { return Items_.begin(); }
    auto end() const { return Items_.end(); }

    void DeleteAt(int index) { Items_.erase(Items_.begin() + CheckedIndex(index, Items_.size())); }
    void Clear() { Items_.clear(); }

private:
    TDuplicates Duplicates_;
    TCompare Compare_;
    std::vector<TItem> Items_;
};

}  // namespace media
