/*
 * Keeps the nodes sorted by falling key in a vector and turns positions counted from 1 into vector
 * indexes.
 */
#include "media/containers/integer_pool.h"

#include <algorithm>

namespace media {

int TIntegerPool::Add(int32_t value, int32_t key) {
    // Stops at the first key that is not greater, so a new value goes before its equals: adding
    // key 5 to 9, 5, 2 answers position 2.
    const auto next = std::ranges::find_if(Nodes_, [&](TNode node) { return node.Key <= key; });
    const int position = static_cast<int>(next - Nodes_.begin()) + 1;
    Nodes_.insert(next, {value, key});
    return position;
}

void TIntegerPool::InsertAt(int position, int32_t value) {
    if (position >= 1 && position <= Count() + 1) {
        // Takes the key of the node now at this place, or of the last node when appending; an
        // empty pool gives 0.
        Nodes_.insert(Nodes_.begin() + position - 1, {value, GetKey(std::min(position, Count()))});
    }
}

int32_t TIntegerPool::GetValue(int position) const {
    return Holds(position) ? Nodes_[position - 1].Value : -1;
}

int32_t TIntegerPool::GetKey(int position) const {
    if (Nodes_.empty()) {
        return 0;
    }
    return Holds(position) ? Nodes_[position - 1].Key : -1;
}

int TIntegerPool::IndexOf(int32_t value) const {
    const auto found = std::ranges::find(Nodes_, value, &TNode::Value);
    return found == Nodes_.end() ? -1 : static_cast<int>(found - Nodes_.begin()) + 1;
}

int32_t TIntegerPool::PopLast() {
    const int32_t value = GetValue(Count());
    DeleteAt(Count());
    return value;
}

bool TIntegerPool::DeleteAt(int position) {
    if (!Holds(position)) {
        return false;
    }
    Nodes_.erase(Nodes_.begin() + position - 1);
    return true;
}

}  // namespace media
