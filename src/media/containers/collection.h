#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "media/containers/list_index.h"

namespace media {

// A list of objects. It owns them, unless TReference is a plain pointer.
template <typename TItem, typename TReference = std::unique_ptr<TItem>>
class TCollection {
public:
    TCollection() = default;
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;
    ~TCollection() { DeleteAll(); }

    int Count() const { return static_cast<int>(Items_.size()); }
    TItem& operator[](int index) const { return *Items_[CheckedIndex(index, Items_.size())]; }
    auto begin() const { return Items_.begin(); }
    auto end() const { return Items_.end(); }

    // -1 when absent.
    int IndexOf(const TItem* item) const {
        const auto found = std::ranges::find_if(
            Items_, [&](const TReference& entry) { return std::to_address(entry) == item; });
        return found == Items_.end() ? -1 : static_cast<int>(found - Items_.begin());
    }

    TItem& Insert(TReference item) { return InsertAt(Count(), std::move(item)); }

    // An index past the end appends.
    TItem& InsertAt(int index, TReference item) {
        const size_t place = CheckedIndex(std::min(index, Count()), Items_.size() + 1);
        return **Items_.insert(Items_.begin() + place, std::move(item));
    }

    // Hands the former item back.
    TReference Replace(int index, TReference item) {
        return std::exchange(Items_[CheckedIndex(index, Items_.size())], std::move(item));
    }

    void Delete(const TItem* item) {
        if (const int index = IndexOf(item); index >= 0) {
            DeleteAt(index);
        }
    }

    // The item is freed after it has left the list, so its destructor may use the collection.
    void DeleteAt(int index) {
        [[maybe_unused]] const TReference removed = Replace(index, nullptr);
        std::erase(Items_, nullptr);
    }

    void DeleteAll() {
        while (!Items_.empty()) {
            DeleteAt(0);
        }
    }

private:
    std::vector<TReference> Items_;
};

}  // namespace media
