/*
 * Keeps values in a vector, taking them from the front and adding at the back; the circular form
 * reads in turn without removing.
 */
#include "media/containers/integer_queue.h"

#include <algorithm>

namespace media {

int32_t TIntegerQueue::operator[](int index) const {
    if (index < 0 || index >= Count()) {
        throw platform::EListError("List index out of bounds");
    }
    return Items_[index];
}

void TIntegerQueue::Add(int32_t value) {
    if (AllowDuplicates_ || std::ranges::find(Items_, value) == Items_.end()) {
        Items_.push_back(value);
    }
}

void TIntegerQueue::Remove(int32_t value) {
    if (const auto found = std::ranges::find(Items_, value); found != Items_.end()) {
        Items_.erase(found);
    }
}

int32_t TIntegerQueue::Pop() {
    if (IsEmpty()) {
        throw EIntegerListError("List Empty");
    }
    const int32_t front = Items_.front();
    Items_.erase(Items_.begin());
    return front;
}

int32_t TCircularIntegerQueue::Next() {
    // Removals may have left the cursor past the end. On an empty queue the index check raises
    // EListError before the modulo could divide by zero.
    const int turn = Cursor_ < Count() ? Cursor_ : 0;
    const int32_t value = (*this)[turn];
    Cursor_ = (turn + 1) % Count();
    return value;
}

}  // namespace media
